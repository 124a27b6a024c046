// Pieces of the editor core that are checked best in-process: the pointer's
// snapping over the canvas, the readout's cache, the key maps, and the
// start directory coming back at exit.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "editor/colours.h"
#include "editor/editor_state.h"
#include "app/key_tables.h"
#include "app/program_state.h"
#include "ui/pointer.h"
#include "app/startup.h"
#include "editor/tile.h"
#include "help/help_viewer.h"
#include "platform/ascii.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "tests/support/run_program.h"
#include "tileset/tileset_state.h"
#include "tools/text_stamp.h"
#include "ui/feedback.h"
#include "ui/window.h"

namespace {

class EditorCore : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::ResetGraphics();
    ResetProgramState();
  }
};

TEST_F(EditorCore, SnappingPutsThePointerTipInsideItsCell) {
  struct Case {
    int rawX, rawY, x, y;
  };
  std::vector<Case> cases;
  for (int x = 51; x <= 59; ++x) cases.push_back({x, 100, 53, 98});
  for (int x = 60; x <= 64; ++x) cases.push_back({x, 100, 58, 98});
  for (int y = 22; y <= 29; ++y) cases.push_back({100, y, 98, 23});
  for (int y = 30; y <= 34; ++y) cases.push_back({100, y, 98, 28});
  cases.push_back({251, 221, 248, 218});
  cases.push_back({250, 220, 248, 218});
  for (const Case& c : cases) {
    int x = c.rawX, y = c.rawY;
    TrackPointerOnCanvas(ArrowPointer, x, y);
    EXPECT_EQ(x, c.x) << "raw " << c.rawX << "," << c.rawY;
    EXPECT_EQ(y, c.y) << "raw " << c.rawX << "," << c.rawY;
    // The tip lands in column (raw x div 5) - 11, row (raw y div 5) - 5, at least 0.
    EXPECT_EQ(editor.readoutColumn, std::max(c.rawX / 5 - 11, 0)) << c.rawX;
    EXPECT_EQ(editor.readoutRow, std::max(c.rawY / 5 - 5, 0)) << c.rawY;
  }
  editor.snapCursor = false;
  int x = 57, y = 29;
  TrackPointerOnCanvas(ArrowPointer, x, y);
  EXPECT_EQ(x, 57);
  EXPECT_EQ(y, 29);
  EXPECT_EQ(editor.readoutColumn, 1);
  EXPECT_EQ(editor.readoutRow, 1);
}

// The readout's numbers are written only when they change: paint over
// them, and a redraw of the mark for the same cell leaves the paint.
TEST_F(EditorCore, ReadoutIsWrittenOnlyWhenANumberChanges) {
  auto paintOver = [] {
    gfx::SetFillStyle(gfx::FillPattern::Solid, 5);
    gfx::Bar(283, 270, 306, 278);
    gfx::Bar(323, 270, 340, 278);
  };
  auto xPainted = [] { return gfx::GetPixel(283, 270) == 5 && gfx::GetPixel(306, 278) == 5; };
  auto yPainted = [] { return gfx::GetPixel(323, 270) == 5 && gfx::GetPixel(340, 278) == 5; };

  ToggleCursorMark();  // the first position writes both (the caches start at 40)
  EXPECT_EQ(editor.readoutColumn, 0);
  EXPECT_EQ(editor.readoutRow, 0);
  EXPECT_FALSE(gfx::GetPixel(283, 270) == 5);
  paintOver();
  ToggleCursorMark();
  ToggleCursorMark();
  EXPECT_TRUE(xPainted());
  EXPECT_TRUE(yPainted());
  MoveCursor(77);  // Right: only the X number changes
  EXPECT_FALSE(xPainted());
  EXPECT_TRUE(yPainted());
  EXPECT_EQ(editor.readoutColumn, 1);
  paintOver();
  int x = 61, y = 36;  // over cell (1, 2): only the Y number changes
  TrackPointerOnCanvas(ArrowPointer, x, y);
  EXPECT_TRUE(xPainted());
  EXPECT_FALSE(yPainted());
  EXPECT_EQ(editor.readoutRow, 2);
}

TEST(KeyTables, EveryKeyInATableOrBeeping) {
  // Plain keys as the loop sees them: upper-cased, colour keys first.
  const std::string commandKeys = " #MT<>@-+^|UXQSRNPLZ";
  for (int code = 1; code < 256; ++code) {
    const auto key = static_cast<std::uint8_t>(code);
    const std::uint8_t upper = UpperAscii(key);
    const bool colour = ColourKeyValue(upper) >= 0;
    const bool command = FindPlainKeyCommand(upper) != nullptr;
    const bool expected = commandKeys.find(static_cast<char>(upper)) != std::string::npos;
    EXPECT_EQ(command, expected) << "plain " << code;
    EXPECT_FALSE(colour && command) << "plain " << code;
  }
  const std::set<int> extended = {59, 35, 60, 23, 61, 33, 62, 18, 63, 24, 64, 20, 68, 16, 38, 31, 32, 50,
                                  71, 72, 73, 75, 76, 77, 79, 80, 81, 115, 116, 117, 118, 119, 132};
  const std::set<int> cursor = {71, 72, 73, 75, 76, 77, 79, 80, 81, 115, 116, 117, 118, 119, 132};
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(FindExtendedKeyCommand(static_cast<std::uint8_t>(code)) != nullptr, extended.count(code) == 1)
        << "extended " << code;
    EXPECT_EQ(IsCursorKey(code), cursor.count(code) == 1) << "extended " << code;
  }
}

TEST(KeyTables, ColourKeysInEitherCase) {
  struct Case {
    int key, value;
  };
  const Case cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'a', 10}, {'F', 15}, {'f', 15},
                        {'G', -1}, {'g', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}};
  for (const Case& c : cases) EXPECT_EQ(ColourKeyValue(c.key), c.value) << static_cast<char>(c.key);
  EXPECT_EQ(UpperAscii('q'), 'Q');
  EXPECT_EQ(UpperAscii('{'), '{');
  EXPECT_EQ(UpperAscii(0xE4), 0xE4);
}

// A test, like start-up, begins from one reset: whatever an earlier run
// left in any owner's state is gone afterwards.
TEST_F(EditorCore, ResetProgramStateReachesEveryOwner) {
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
