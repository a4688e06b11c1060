#pragma once

namespace buoyancy::trace {

// Keeps descriptors 0, 1 and 2 taken for the whole run. Where one was closed, the null device
// opened the other way round stands in: writes to a closed standard output still fail, and no
// file the program opens (the chart) can take its number and receive the rows meant for it.
void ReserveStandardStreams();

// Makes standard output and standard error write each byte as given: Windows' text mode would
// turn every '\n' into "\r\n", and the output is to be the same on every system. A no-op
// elsewhere.
void WriteStandardStreamsAsBytes();

// Whether standard error is a terminal (where the progress meter is shown).
bool StandardErrorIsTerminal();

}  // namespace buoyancy::trace
