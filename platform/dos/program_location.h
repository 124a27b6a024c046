#pragma once
// Where the running program lives on the host, so that files shipped beside
// it (the help file) can be found however the program was started.

#include <string>

namespace program_location {

// The host directory of the running executable, without a trailing "/";
// empty when the host cannot tell.
std::string ProgramDirectory();

}  // namespace program_location
