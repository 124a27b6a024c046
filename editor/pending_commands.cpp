// TEMPORARY: commands the main loop calls whose subsystems are still being
// written. Each block goes away when its subsystem lands; none of this may
// remain when the editor is complete.

#include "editor/main_loop.h"
#include "import/import_picture.h"
#include "tileset/author_delete.h"
#include "tileset/move_tile.h"
#include "tileset/panel.h"
#include "tileset/save_tile.h"
#include "tileset/swap_tiles.h"
#include "tileset/tileset_state.h"

// --- tile sets ---
TileSetState tileSet;
void ShowImageLabel(const std::string&, int) {}
void LoadTileSetFromCommandLine(const std::string&) {}
void ReadTileSetCommand() {}
void SaveTileIntoSet() {}
void ClickTileSetPanel() {}
void LoadTileCommand() {}
void SwapTwoTiles() {}
void AddAuthorName() {}
void DeleteTileSet() {}
// --- end tile sets ---

// --- picture import ---
void ImportPicture() {}
// --- end picture import ---
