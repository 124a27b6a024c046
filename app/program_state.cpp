// The one reset of all program-wide state.

#include "app/program_state.h"

#include "editor/editor_state.h"
#include "help/help_viewer.h"
#include "tileset/tileset_state.h"
#include "tools/text_menu.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/window.h"

void ResetProgramState() {
  ResetPointerState();
  ResetFeedbackState();
  ResetWindowSlots();
  ResetEditorState();
  ResetTextOptions();
  ResetTileSetState();
  ResetHelpState();
}
