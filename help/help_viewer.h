#pragma once
// The help viewer over the help file orvale.hlp.

#include <string>

extern std::string helpFileName;

void ShowHelp();
