#pragma once
// Reading the user's answers and board numbers: words separated by white
// space, as typed at the console or fed from a file or a pipe.

#include <cstdio>
#include <string>

// Skips white space and reads the word that follows, however long it is.
// Returns false at the end of input with no word left.
bool ReadWord(std::FILE* in, std::string& word);
