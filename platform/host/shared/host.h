#pragma once
// The few services below the DOS layer and the delays that differ between a
// desktop and a browser tab: how a finished write is made to last, and how
// the program sleeps.

namespace host {

// Called when a file opened for writing has been closed, or a file erased:
// makes what was written so far survive the end of the program. Returns 0
// or a DOS error code (101 when the storage cannot take it).
int PersistFiles();

// Sleeps without using the processor.
void Sleep(int milliseconds);

}  // namespace host
