// The program's state from start to exit: one reset reaches every owner,
// and the exit action makes the start directory current again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_state.h"
#include "app/startup.h"
#include "editor/editor_state.h"
#include "help/help_viewer.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "tests/support/run_program.h"
#include "tileset/tileset_state.h"
#include "tools/text_menu.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/window.h"

namespace {

class ProgramState : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetGraphics();
    ResetProgramState();
  }
};

// A test, like start-up, begins from one reset: whatever an earlier run
// left in any owner's state is gone afterwards.
TEST_F(ProgramState, ResetProgramStateReachesEveryOwner) {
  // A window left open: its saved area must not come back after the reset.
  gfx::SetColour(8);
  OpenWindow(commandSlot, 100, 100, 140, 140, 7);
  gfx::PutPixel(120, 120, 12);
  editor.currentColour = 9;
  editor.tileModified = true;
  editor.snapCursor = false;
  pointer.pointerForced = true;
  pointer.mousePresent = true;
  pointer.previousPointer = PointerState{1, 50, 60};
  clickSoundEnabled = false;
  textOptions = TextOptions{JustifyCentred, LargeFont, 0};
  tileSet.loadedSetName = "OLD.TIL";
  tileSet.tileCount = 7;
  tileSet.lastTileNumber = 3;
  helpFileName = "";

  ResetProgramState();
  CloseWindow(commandSlot, 100, 100, 140, 140);
  EXPECT_EQ(gfx::GetPixel(120, 120), 12);
  EXPECT_EQ(editor.currentColour, 0);
  EXPECT_FALSE(editor.tileModified);
  EXPECT_TRUE(editor.snapCursor);
  EXPECT_EQ(editor.previousColour, 15);
  EXPECT_FALSE(pointer.pointerForced);
  EXPECT_FALSE(pointer.mousePresent);
  EXPECT_EQ(pointer.previousPointer.x, 0);
  EXPECT_TRUE(clickSoundEnabled);
  EXPECT_EQ(textOptions.textJustify, JustifyLeft);
  EXPECT_EQ(textOptions.textFont, SmallFont);
  EXPECT_EQ(textOptions.textBorder, 1);
  EXPECT_EQ(tileSet.loadedSetName, "");
  EXPECT_EQ(tileSet.tileCount, 0);
  EXPECT_EQ(tileSet.lastTileNumber, 0);
  EXPECT_EQ(helpFileName, "orvale.hlp");
}

// The file dialogs change the current directory as the user browses; the
// exit action puts the start directory back.
TEST(ShutDown, MakesTheStartDirectoryCurrentAgain) {
  const std::filesystem::path hostStart = std::filesystem::current_path();
  testsupport::TempDir elsewhere;
  RecordStartDirectory();
  const std::string start = dos::CurrentDosDirectory();
  ASSERT_EQ(dos::ChangeDirectory(elsewhere.path()), 0);
  ASSERT_NE(dos::CurrentDosDirectory(), start);
  ShutDown();
  EXPECT_EQ(dos::CurrentDosDirectory(), start);
  EXPECT_EQ(std::filesystem::current_path(), hostStart);
}

}  // namespace
