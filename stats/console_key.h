#pragma once
// The key that ends a pause of the report.

// Waits for one key on the user's terminal and does not echo it. The terminal
// itself is read, not standard input, so the pause works while the board
// lists come from a file or a pipe. Returns false at once, without waiting,
// when the program has no terminal.
bool WaitForConsoleKey();
