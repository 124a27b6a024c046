// TEMPORARY: commands the main loop calls whose subsystems are still being
// written. Each block goes away when its subsystem lands; none of this may
// remain when the editor is complete.

#include "editor/main_loop.h"
#include "help/help_viewer.h"
#include "help/info_box.h"
#include "tileset/author_delete.h"
#include "tileset/move_tile.h"
#include "tileset/panel.h"
#include "tileset/save_tile.h"
#include "tileset/swap_tiles.h"
#include "tileset/tileset_state.h"
#include "tools/fill.h"
#include "tools/shapes.h"
#include "tools/text_stamp.h"

// --- drawing tools ---
TextOptions textOptions;
void LineDrag() {}
void BoxDrag(BoxMode) {}
void EllipseDrag(bool) {}
void FillAt(bool) {}
void TextMenu() {}
void StampText(bool) {}
// --- end drawing tools ---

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

// --- help and information ---
std::string helpFileName = "orvale.hlp";
void ShowHelp() {}
void ShowInfo() {}
// --- end help and information ---
