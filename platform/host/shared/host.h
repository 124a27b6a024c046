#pragma once
// The few services below the DOS layer and the delays that differ between a
// desktop, Windows and a browser tab: how a finished write is made to last,
// how the program sleeps, where its messages go, the words of its command
// line, and whether a sound or graphics device is worth asking for.

#include <string>
#include <vector>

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

// Called first thing: connects the standard streams to where the user can
// read them. A Windows program with a window has no console of its own; one
// started from a console writes its messages (usage, errors) there.
void ConnectConsole();

// The words of the command line after the program's name, in UTF-8 (argv
// as it comes, where the host passes UTF-8 already).
std::vector<std::string> CommandLineWords(int argc, char** argv);

// Whether a sound device or a graphics device could be there at all.
// Without one, asking the libraries for it only fills the terminal with
// complaints, or starts a slow software stand-in.
bool SoundDeviceMayExist();
bool GraphicsDeviceMayExist();

}  // namespace host
