#pragma once
// What the user asks tilset to do:
//
//   tilset info SET.TIL
//   tilset export SET.TIL SHEET.png [--columns N] [--scale N] [--gap N] [--force]
//   tilset import SHEET.png SET.TIL [--columns N] [--scale N] [--gap N] [--nearest] [--force]
//   tilset get SET.TIL N TILE.png [--scale N] [--force]
//   tilset put SET.TIL N TILE.png [--scale N] [--nearest]
//
// Options may stand anywhere after the command; "--" ends them, and any
// other argument starting with "-" is one. "-" alone names standard input
// or output for a PNG file.

#include <string>
#include <vector>

#include "tilset/sheet_layout.h"

enum class TilsetCommand { Info, Export, Import, Get, Put, Help, Version };

struct TilsetRequest {
  TilsetCommand command = TilsetCommand::Help;
  std::string setPath;
  std::string pngPath;
  int tile = 0;  // get, put: 1..42
  SheetLayout layout;
  bool nearest = false;
  bool force = false;  // replace an existing file of another kind
};

// The request, or "" in `error` and a message when the command line cannot
// be used.
TilsetRequest ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// The --help text.
const char* UsageText();
