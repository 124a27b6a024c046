#pragma once
// Within hostfile/: makes what was written to a descriptor (a file or a
// folder) durable; 0 or the error.
//
// In the browser the files live in memory, and they are made to last when
// the program closes one (the page stores them then, a pause the program is
// built to take at that call only): there, this does nothing.

namespace hostfile {

int SyncDescriptor(int fd);

}  // namespace hostfile
