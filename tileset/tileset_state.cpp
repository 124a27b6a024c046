#include "tileset/tileset_state.h"

TileSetState tileSet;

void ResetTileSetState() { tileSet = TileSetState{}; }
