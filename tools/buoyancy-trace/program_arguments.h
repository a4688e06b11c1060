#pragma once

#include <string>
#include <vector>

namespace buoyancy::trace {

// The command line's arguments in UTF-8, argv[0] first. POSIX passes argv on as given; Windows
// reads its wide command line, since its argv is in the ANSI code page, which cannot hold every
// decimal separator.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Pointers into arguments, as ParseTraceOptions takes them; valid while arguments lives.
std::vector<const char*> ArgumentPointers(const std::vector<std::string>& arguments);

}  // namespace buoyancy::trace
