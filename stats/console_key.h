#pragma once
// The key that ends a pause of the report.

#include <cstdio>

// Standard input and output carry bytes as they are, as on Linux: Windows
// would turn "\n" into "\r\n" on the way out and stop reading at Ctrl-Z.
void KeepStandardStreamsBinary();

// True when `stream` goes to a terminal, where someone reads it as it comes
// and a pause makes sense; false for a file or a pipe.
bool IsTerminal(std::FILE* stream);

// Waits for one key on the user's terminal and does not echo it. The terminal
// itself is read, not standard input, so the pause works while the board
// lists come from a file or a pipe. Returns false at once, without waiting,
// when the program has no terminal.
bool WaitForConsoleKey();
