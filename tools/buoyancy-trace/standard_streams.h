#pragma once

namespace buoyancy::trace {

// Keeps descriptors 0, 1 and 2 taken for the whole run. Where one was closed, /dev/null opened
// the other way round stands in: writes to a closed standard output still fail, and no file
// the program opens (the chart) can take its number and receive the rows meant for it.
void ReserveStandardStreams();

}  // namespace buoyancy::trace
