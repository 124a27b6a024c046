#pragma once
// tilset's standard input and output carry PNG pictures: they must pass
// bytes as they are.

// Makes standard input and output binary where the host has a text mode
// (Windows turns "\n" into "\r\n" on the way out and stops reading at
// Ctrl-Z); nothing to do elsewhere.
void KeepStandardStreamsBinary();
