#pragma once
// The key that ends a pause of the report.

#include <cstdio>

// True when `stream` goes to a terminal, where someone reads it as it comes
// and a pause makes sense; false for a file or a pipe.
bool IsTerminal(std::FILE* stream);

// Waits for one key on the user's terminal and does not echo it. The terminal
// itself is read, not standard input, so the pause works while the board
// lists come from a file or a pipe. Returns false at once, without waiting,
// when the program has no terminal.
bool WaitForConsoleKey();
