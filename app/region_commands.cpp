// What a new press does in each region of the main screen.

#include "app/main_loop.h"
#include "editor/colours.h"
#include "editor/region_table.h"
#include "editor/tile.h"
#include "editor/tool_buttons.h"
#include "editor/undo.h"
#include "help/help_viewer.h"
#include "help/info_box.h"
#include "platform/sound/speaker.h"
#include "tileset/move_tile.h"
#include "tools/fill.h"
#include "tools/shapes.h"
#include "tools/text_stamp.h"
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
    case RegionPencilButton:
      // The Pencil's button is the undo step of freehand drawing, which
      // takes no snapshot per pixel.
      HidePointer();
      TakeUndoSnapshot();
      SelectTool(Tool::Pencil);
      break;
    case RegionLineButton: SelectTool(Tool::Line); break;
    case RegionEllipseButton: SelectTool(Tool::Ellipse); break;
    case RegionBoxButton: SelectTool(Tool::Box); break;
    case RegionFilledEllipseButton: SelectTool(Tool::FilledEllipse); break;
    case RegionFilledBoxButton: SelectTool(Tool::FilledBox); break;
    case RegionRecolourButton: SelectTool(Tool::Recolour); break;
    case RegionFillButton: SelectTool(Tool::Fill); break;
    case RegionTextButton: SelectTool(Tool::Text); break;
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
