// From the command line to the editing screen, and back out at exit.

#include <cstdio>
#include <string>
#include <vector>

#include "app/startup.h"

#include "app/main_loop.h"
#include "app/program_state.h"
#include "app/title_screen.h"
#include "editor/colours.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/tile.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/session/session.h"
#include "tileset/panel.h"
#include "tools/tool_panel.h"
#include "ui/pointer.h"

namespace {

// The console lines of a failed graphics start go to standard output, where
// they always were, and to standard error, where a modern user or script
// looks for failures.
void ReportStartFailure(const std::string& lines) {
  std::fputs(lines.c_str(), stdout);
  std::fflush(stdout);
  std::fputs(lines.c_str(), stderr);
}

[[noreturn]] void FailRegistration(const char* what) {
  ReportStartFailure(std::string(what) + ": " + gfx::GraphicsErrorMessage(gfx::GraphicsResult()) + "\n");
  session::Exit(1);
}

}  // namespace

// The file dialogs wander off from the drive and directory current at
// start, and the user expects to be back there after quitting.
void RecordStartDirectory() {
  editor.startDrive = dos::GetCurrentDrive();
  editor.startDirectory = dos::MarkCurrentDirectory();
}

void StartGraphics() {
  session::SetExitAction(ShutDown);
  const int result = gfx::InitGraphics();
  if (result != gfx::GrOk) {
    char first[64];
    std::snprintf(first, sizeof first, "Cannot initialize graphics, error #%2d\n", result);
    ReportStartFailure(std::string(first) + gfx::GraphicsErrorMessage(result) + "\n");
    session::Exit(1);
  }
  editor.screenMaxX = gfx::MaxX();
  editor.screenMaxY = gfx::MaxY();
  gfx::GetAspectRatio(editor.aspectX, editor.aspectY);
  // Every text of the program is placed by its bottom-left corner unless
  // an operation says otherwise and sets this back afterwards.
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
}

void ShutDown() {
  gfx::CloseGraphics();
  dos::SelectDrive(editor.startDrive);
  // On the way out there is no screen left to report on: a start folder
  // that has gone stays gone, and the process ends where it is.
  static_cast<void>(dos::ReturnToDirectory(editor.startDirectory));
}

void ShowEditorScreen() {
  DrawEditorScreen();
  DrawToolPanel();

  pointer.previousPointer = PointerState{0, 290, 125};
  pointer.pointerState = pointer.previousPointer;
  SetMousePosition(290, 125);
  ReservePointerBackground();
  ShowPointer(290, 125, HandPointer);

  NewTile();
  SelectTool(Tool::Pencil);
  editor.currentColour = Black;
  ShowColourReadout();
}

void StartUp(const std::vector<std::string>& arguments) {
  ResetProgramState();
  RecordStartDirectory();

  if (gfx::RegisterDisplayDriver() < 0) FailRegistration("EGA/VGA");
  if (gfx::RegisterTriplexFont() < 0) FailRegistration("Triplex");
  StartGraphics();
  InstallPalette();
  DrawTitleScreen();
  ShowEditorScreen();

  if (arguments.size() == 1) {
    LoadTileSetFromCommandLine(arguments.front());
    HidePointer();
    ShowPointerForRegion();
  }
}

void RunEditor(const std::vector<std::string>& arguments) {
  StartUp(arguments);
  MainLoop();
}
