// What a new press does in each region of the main screen.

#include "editor/colours.h"
#include "app/main_loop.h"
#include "editor/tool_buttons.h"
#include "ui/pointer.h"
#include "editor/region_table.h"
#include "editor/tile.h"
#include "editor/undo.h"
#include "help/help_viewer.h"
#include "help/info_box.h"
#include "platform/speaker.h"
#include "tileset/move_tile.h"
#include "tools/fill.h"
#include "tools/shapes.h"
#include "tools/text_stamp.h"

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
  switch (editor.currentTool) {
    case Tool::Pencil: PencilPlot(); break;
    case Tool::Line: LineDrag(); break;
    case Tool::Ellipse: EllipseDrag(false); break;
    case Tool::Box: BoxDrag(BoxMode::Outline); break;
    case Tool::FilledEllipse: EllipseDrag(true); break;
    case Tool::FilledBox: BoxDrag(BoxMode::Filled); break;
    case Tool::Recolour: BoxDrag(BoxMode::Recolour); break;
    case Tool::Fill: FillAt(false); break;
    case Tool::Text: StampText(false); break;
  }
}

void DispatchRegionClick() {
  const int region = HitRegion(pointer.previousPointer.x, pointer.previousPointer.y, MainRegionCount, MainRegionTable);
  switch (region) {
    case 1: PickPaletteColour(); break;
    case 2: DispatchCanvasClick(); break;
    case 3: ShowHelp(); break;
    case 4: ShowInfo(); break;
    case 5: FileMenu(); break;
    case 6: EditMenu(); break;
    case 7: OptionsMenu(); break;
    case 8:
      if (ConfirmQuit()) QuitEditor();
      break;
    case 9:
      // The Pencil's button is the undo step of freehand drawing, which
      // takes no snapshot per pixel.
      HidePointer();
      TakeUndoSnapshot();
      SelectTool(Tool::Pencil);
      break;
    case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17:
      SelectTool(static_cast<Tool>(region - 8));
      break;
    case 18: case 19: case 20:
      RestoreUndoSlot(region - 17);
      break;
    case 21: ClickTileSetPanel(); break;
    case 22: TextMenu(); break;
    default:
      speaker::Delay(1);  // nothing lies here
      break;
  }
}
