// What a new press does in each region of the main screen.

#include "app/region_commands.h"

#include "app/main_loop.h"
#include "app/menus.h"
#include "editor/canvas.h"
#include "editor/colours.h"
#include "editor/editor_state.h"
#include "editor/region_table.h"
#include "editor/screen_layout.h"
#include "editor/undo.h"
#include "help/help_viewer.h"
#include "help/info_box.h"
#include "platform/sound/speaker.h"
#include "tileset/move_tile.h"
#include "tools/text_menu.h"
#include "tools/tool_panel.h"
#include "tools/tool_table.h"
#include "ui/pointer.h"

void DispatchCanvasClick() {
  const int column = CanvasColumnAt(pointer.previousPointer.x);
  const int row = CanvasRowAt(pointer.previousPointer.y);
  if (pointer.previousPointer.buttons >= 3) {
    // Both buttons together (or the middle one) only move the cursor.
    ToggleCursorMark();
    editor.cursorCell = {column, row};
    ToggleCursorMark();
    return;
  }
  PressWithCurrentTool();
}

void DispatchRegionClick() {
  switch (MainRegionAt(pointer.previousPointer.x, pointer.previousPointer.y)) {
    case RegionPalette: PickPaletteColour(); break;
    case RegionCanvas: DispatchCanvasClick(); break;
    case RegionHelpTitle: ShowHelp(); break;
    case RegionInfoTitle: ShowInfo(); break;
    case RegionFileTitle: FileMenu(); break;
    case RegionEditTitle: EditMenu(); break;
    case RegionOptionsTitle: OptionsMenu(); break;
    case RegionQuitTitle:
      if (ConfirmQuit()) QuitEditor();
      break;
    case RegionToolButtons: ChooseToolButton(ToolButtonAt(pointer.previousPointer.x)); break;
    case RegionUndoSlot1: RestoreUndoSlot(1); break;
    case RegionUndoSlot2: RestoreUndoSlot(2); break;
    case RegionUndoSlot3: RestoreUndoSlot(3); break;
    case RegionTileSetPanel: ClickTileSetPanel(); break;
    case RegionTextTitle: TextMenu(); break;
    case NoRegion:
      speaker::Delay(1);  // nothing lies here
      break;
  }
}
