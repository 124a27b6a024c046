// The scripted-run contract: lazy delivery of steps, flushes that cannot eat
// untyped keys, one read per mouse change, the end of a script, snapshots.

#include <gtest/gtest.h>

#include "platform/graphics/graphics.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/session/session.h"
#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"

namespace {

using testsupport::TempDir;

// Starts a scripted session in this process with the given script text.
void BeginScript(const TempDir& dir, const std::string& text, bool noMouse = false) {
  testsupport::WriteWholeFile(dir.file("s.script"), text);
  session::Options options;
  options.scriptPath = dir.file("s.script");
  options.noMouse = noMouse;
  session::Begin(options);
  mouse::Reset();
}

TEST(ScriptedSession, FlushNeverEatsAKeyNotYetDelivered) {
  TempDir dir;
  BeginScript(dir, "key a\nkey b\n");
  keyboard::Flush();
  ASSERT_TRUE(keyboard::KeyPressed());
  EXPECT_EQ(keyboard::ReadKey(), 'a');
  keyboard::Flush();
  EXPECT_EQ(keyboard::ReadKey(), 'b');
}

TEST(ScriptedSession, ExtendedKeysReadAsZeroThenScanCode) {
  TempDir dir;
  BeginScript(dir, "key F1\nkey x\n");
  EXPECT_EQ(keyboard::ReadKey(), 0);
  // The second code is there at once, and the next step waits for it.
  EXPECT_TRUE(keyboard::KeyPressed());
  EXPECT_EQ(keyboard::ReadKey(), 59);
  EXPECT_EQ(keyboard::ReadKey(), 'x');
}

TEST(ScriptedSession, AMouseChangeIsSeenByExactlyOneRead) {
  TempDir dir;
  BeginScript(dir, "move 10 20\npress left\nkey x\n");
  // The move is applied at the first poll but only taken up by a read, so
  // the key behind it waits however often the keyboard is polled.
  EXPECT_FALSE(keyboard::KeyPressed());
  EXPECT_FALSE(keyboard::KeyPressed());
  int buttons = -1, x = -1, y = -1;
  mouse::Read(buttons, x, y);
  EXPECT_EQ(buttons, 0);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  mouse::Read(buttons, x, y);
  EXPECT_EQ(buttons, 1);
  EXPECT_TRUE(keyboard::KeyPressed());
  EXPECT_EQ(keyboard::ReadKey(), 'x');
}

TEST(ScriptedSession, MovesStayWithinTheDriverLimits) {
  TempDir dir;
  BeginScript(dir, "move 700 -5\nmove 100 100\n");
  mouse::SetHorizontalLimits(0, 624);
  mouse::SetVerticalLimits(0, 334);
  int buttons, x, y;
  mouse::Read(buttons, x, y);
  EXPECT_EQ(x, 624);
  EXPECT_EQ(y, 0);
}

TEST(ScriptedSession, WaitHoldsBackTheNextSteps) {
  TempDir dir;
  BeginScript(dir, "wait 3\nkey z\n");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(keyboard::KeyPressed()) << i;
  EXPECT_TRUE(keyboard::KeyPressed());
}

TEST(ScriptedSession, WithoutAMouseMouseStepsPassUnseen) {
  TempDir dir;
  BeginScript(dir, "click 10 10\nkey k\n", /*noMouse=*/true);
  EXPECT_EQ(mouse::Reset(), 0);
  EXPECT_TRUE(keyboard::KeyPressed());
  EXPECT_EQ(keyboard::ReadKey(), 'k');
}

TEST(ScriptedSessionDeathTest, RunningOutWritesTheSnapshotAndExitsTwo) {
  TempDir dir;
  const std::string snapshotPath = dir.file("end.png");
  EXPECT_EXIT(
      {
        testsupport::WriteWholeFile(dir.file("s.script"), "key a\n");
        session::Options options;
        options.scriptPath = dir.file("s.script");
        options.snapshotPath = snapshotPath;
        session::Begin(options);
        gfx::InitGraphics();
        for (int c = 0; c < 16; ++c) gfx::PutPixel(c, 0, c);
        gfx::SetPalette(3, 63);
        keyboard::ReadKey();
        keyboard::ReadKey();  // nothing left: the run ends here
      },
      ::testing::ExitedWithCode(2), "");
  const testsupport::Snapshot shot = testsupport::ReadSnapshot(snapshotPath);
  ASSERT_TRUE(shot.valid());
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 350);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(shot.at(c, 0), c);
  ASSERT_EQ(shot.palette.size(), 16u);
  EXPECT_EQ(shot.palette[3], 0xFFFFFFu);  // register 3 was set to white
  EXPECT_EQ(shot.palette[1], 0x0000AAu);  // the default blue
}

TEST(ScriptedSessionDeathTest, SnapStepWritesTheChosenPage) {
  TempDir dir;
  const std::string pagePath = dir.file("page1.png");
  EXPECT_EXIT(
      {
        testsupport::WriteWholeFile(dir.file("s.script"), "snap " + pagePath + " 1\nkey q\n");
        session::Options options;
        options.scriptPath = dir.file("s.script");
        session::Begin(options);
        gfx::InitGraphics();
        gfx::SetActivePage(1);
        gfx::PutPixel(5, 6, 9);
        keyboard::ReadKey();
        session::Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  const testsupport::Snapshot shot = testsupport::ReadSnapshot(pagePath);
  ASSERT_TRUE(shot.valid());
  EXPECT_EQ(shot.at(5, 6), 9);
  EXPECT_EQ(shot.at(0, 0), 0);
}

TEST(ScriptedSessionDeathTest, UnwritableSnapshotIsReportedAndTheRunStillEnds) {
  TempDir dir;
  EXPECT_EXIT(
      {
        session::Options options;
        options.snapshotPath = dir.file("no/such/dir/x.png");
        session::Begin(options);
        session::Exit(0);
      },
      ::testing::ExitedWithCode(0), "cannot write the snapshot");
}

}  // namespace
