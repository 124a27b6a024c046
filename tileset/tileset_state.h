#pragma once
// Names and counts kept by the tile set commands.

#include <string>

struct TileSetState {
  std::string currentSetName;    // default name offered by the set dialogs
  std::string loadedSetName;     // the file whose tiles the panel shows
  bool loadedSetErased = false;  // that file was deleted since (its tiles stay on the panel)
  std::string selectedFileName;  // last chosen in a dialog or on the command line
  int tileCount = 0;             // whole records of the loaded file, at most 42
  int lastTileNumber = 0;        // slot the working tile came from or went to
};

extern TileSetState tileSet;

// No set read, no names chosen.
void ResetTileSetState();
