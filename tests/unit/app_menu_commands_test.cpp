// The Options menu's commands: its check marks follow the modes and its
// items toggle them.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "editor/editor_state.h"
#include "tests/unit/ui_session.h"
#include "ui/pointer.h"

namespace {

using testsupport::Snapshot;
using uitest::PaintPattern;
using uitest::UiSession;

TEST(OptionsMenuCommands, CheckMarksFollowTheModes) {
  // The check mark of item k: after its text and a space, 23 characters in
  // for item 1, on the item's text row.
  UiSession session("snap @/snap-only.png\nkey Esc\nsnap @/all.png\nkey Esc\n", true);
  PaintPattern();
  ResetEditorState();
  editor.snapCursor = true;
  editor.mirrorLeftRight = false;
  editor.mirrorTopBottom = false;
  OptionsMenu();
  editor.mirrorLeftRight = true;
  editor.mirrorTopBottom = true;
  OptionsMenu();

  const Snapshot first = session.Snap("snap-only.png");
  const Snapshot all = session.Snap("all.png");
  const int markX = 220 + 34 + 8 * 23;
  EXPECT_GT(testsupport::CountColour(first, markX, 46, markX + 7, 53, 1), 0);
  EXPECT_EQ(testsupport::CountColour(first, 220 + 34 + 8 * 29, 66, 220 + 34 + 8 * 29 + 7, 73, 1), 0);
  EXPECT_GT(testsupport::CountColour(all, 220 + 34 + 8 * 29, 66, 220 + 34 + 8 * 29 + 7, 73, 1), 0);
  // Widest item "Mirror top/bottom on/off (Alt-M)": 32 characters, 34 marked.
  EXPECT_EQ(first.at(220 + 12 + 8 * 36, 12), 8);
  EXPECT_EQ(all.at(220 + 12 + 8 * 38, 12), 8);
  EXPECT_EQ(all.at(220 + 12 + 8 * 36, 30), 7);
  EXPECT_NE(first.at(220 + 12 + 8 * 36 + 1, 30), 7);
  // Esc is "Abort": nothing changed.
  EXPECT_TRUE(editor.snapCursor);
  EXPECT_TRUE(editor.mirrorTopBottom);
}

TEST(OptionsMenuCommands, ItemsToggleTheModes) {
  UiSession session("key 1\nkey 2\nkey 3\nkey 3\nkey 7\n", true);
  ResetEditorState();
  editor.snapCursor = true;
  editor.mirrorLeftRight = false;
  editor.mirrorTopBottom = false;
  OptionsMenu();
  EXPECT_FALSE(editor.snapCursor);
  OptionsMenu();
  EXPECT_TRUE(editor.mirrorLeftRight);
  OptionsMenu();
  EXPECT_TRUE(editor.mirrorTopBottom);
  OptionsMenu();
  EXPECT_FALSE(editor.mirrorTopBottom);
  OptionsMenu();  // no such item: nothing
  EXPECT_FALSE(editor.snapCursor);
  EXPECT_TRUE(editor.mirrorLeftRight);
  EXPECT_FALSE(editor.mirrorTopBottom);
  // Without a mouse the forced pointer goes away with the menu.
  EXPECT_FALSE(pointer.pointerForced);
  EXPECT_FALSE(pointer.pointerVisible);
}

}  // namespace
