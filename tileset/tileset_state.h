#pragma once
// Names and counts kept by the tile set commands.

#include <cstdint>
#include <string>

// What a set file held when it was read: enough to tell whether another
// program has written it since.
struct SetVersion {
  bool known = false;  // false: nothing read, or the file may hold anything now
  std::int64_t size = 0;
  std::uint64_t checksum = 0;  // of the first 33,600 bytes, the ones the editor reads
  bool operator==(const SetVersion&) const = default;
};

struct TileSetState {
  std::string currentSetName;    // default name offered by the set dialogs
  std::string loadedSetName;     // the file whose tiles the panel shows
  bool loadedSetErased = false;  // that file was deleted since (its tiles stay on the panel)
  std::string selectedFileName;  // last chosen in a dialog or on the command line
  int tileCount = 0;             // whole records of the loaded file, at most 42
  int lastTileNumber = 0;        // slot the working tile came from or went to
  SetVersion shownVersion;       // of loadedSetName, as the panel shows it
};

extern TileSetState tileSet;

// No set read, no names chosen.
void ResetTileSetState();
