#pragma once
// The few services below the DOS layer and the delays that differ between a
// desktop and a browser tab: how a finished write is made to last, and how
// the program sleeps.

namespace host {

// Called before the DOS layer looks at the disk for a file or a folder
// listing: a host whose files other programs may change behind this one's
// back (another tab of the page, sharing its storage) brings them up to
// date now. Returns 0 or a DOS error code.
int RefreshFiles();

// Called when a file opened for writing has been closed, or a file erased:
// makes what was written so far survive the end of the program. Returns 0
// or a DOS error code (101 when the storage cannot take it).
int PersistFiles();

// Sleeps without using the processor.
void Sleep(int milliseconds);

}  // namespace host
