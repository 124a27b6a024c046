#include "tileset/tileset_state.h"

TileSetState tileSet;
