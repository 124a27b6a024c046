#include "platform/dos/program_location.h"

#include "hostfile/folders.h"

namespace program_location {

std::string ProgramDirectory() { return hostfile::ProgramDirectory(); }

}  // namespace program_location
