// The click regions of the main screen, in the order HitRegion tries them
// (the first that holds the point wins).

#include "editor/region_table.h"

#include "editor/screen_layout.h"
#include "setformat/palette.h"

namespace {

constexpr Region Title(MenuBarTitle title) { return {title.left, title.right, 0, MenuBarBottom}; }

}  // namespace

const Region MainRegionTable[MainRegionCount] = {
    {SwatchLeft, SwatchRight, SwatchTop(0), SwatchTop(TileColourCount) - 1},  //  1 palette swatches
    {CanvasGridLeft, CanvasGridRight, CanvasCellTop, CanvasGridBottom},       //  2 canvas
    Title(MenuBarHelp),                                                       //  3
    Title(MenuBarInfo),                                                       //  4
    Title(MenuBarFile),                                                       //  5
    Title(MenuBarEdit),                                                       //  6
    Title(MenuBarOptions),                                                    //  7
    Title(MenuBarQuit),                                                       //  8
    // 9 the tool buttons, each reaching to the next one's left edge
    {ToolButtonLeft(0), ToolButtonLeft(ToolCount) - 1, ToolButtonTop, ToolButtonBottom},
    {PreviewLeft, PreviewLeft + TileSize - 1, UndoSlotTop(1), UndoSlotTop(1) + TileSize - 1},  // 10 undo slot 1
    {PreviewLeft, PreviewLeft + TileSize - 1, UndoSlotTop(2), UndoSlotTop(2) + TileSize - 1},  // 11 undo slot 2
    {PreviewLeft, PreviewLeft + TileSize - 1, UndoSlotTop(3), UndoSlotTop(3) + TileSize - 1},  // 12 undo slot 3
    {PanelLeft, 639, PanelTop, 325},                                                           // 13 tile set panel
    Title(MenuBarText),                                                                        // 14
};

MainRegion MainRegionAt(int x, int y) {
  return static_cast<MainRegion>(HitRegion(x, y, MainRegionCount, MainRegionTable));
}

Tool ToolButtonAt(int x) { return static_cast<Tool>((x - ToolButtonLeft(0)) / ToolButtonPitch); }
