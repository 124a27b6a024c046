// The help viewer and the information box, driven through the real editor.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/script.h"
#include "tests/support/short_named_dir.h"
#include "tests/support/snapshot.h"

namespace {

using testsupport::CountColour;
using testsupport::ReadSnapshot;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::ScriptOptions;
using testsupport::ScriptRun;
using testsupport::Snapshot;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

// A wait for a key or click reads the pointer once before it watches for
// presses, so the scripts move the mouse first and click on the next poll.

// Three pages told apart by their title colours: red 4, green 2, magenta 5.
const char* const ThreePages =
    "3\n"
    "2\n!DFirst page\nThe first page.\n"
    "2\n!BSecond page\nThe second page.\n"
    "2\n!EThird page\nThe third page.\n";

// The page box always starts at (164, 42); its corner is dark grey.
bool PageBoxOpen(const Snapshot& s) { return s.at(164, 42) == 8 && s.at(470, 42) == 8; }

// Which page of ThreePages is shown: 1, 2, 3, or 0 when no page box is open
// (-1 for a page of some other file). Each of its pages is a title and one
// line, so the box ends at 96.
int ShownPage(const Snapshot& s) {
  if (!PageBoxOpen(s)) return 0;
  if (CountColour(s, 164, 96, 470, 96, 8) != 307 || s.at(300, 97) == 8) return -1;
  if (CountColour(s, 174, 50, 300, 58, 4) > 0) return 1;
  if (CountColour(s, 174, 50, 300, 58, 2) > 0) return 2;
  if (CountColour(s, 174, 50, 300, 58, 5) > 0) return 3;
  return -1;
}

struct HelpSession {
  TempDir dir;
  ScriptRun run;
  Snapshot snap(const std::string& name) const { return ReadSnapshot(dir.file(name)); }
};

// Runs the editor in a directory holding `helpFile` as orvale.hlp (unless it
// is null), with PATH pointing at an empty directory.
void RunHelp(HelpSession& session, const char* helpFile, const std::string& script,
             std::vector<std::string> extra = {}) {
  if (helpFile) WriteWholeFile(session.dir.file("orvale.hlp"), helpFile);
  std::filesystem::create_directory(session.dir.file("empty"));
  ScriptOptions options;
  options.workingDirectory = session.dir.path();
  options.extraArguments = std::move(extra);
  options.environment = {"PATH=" + session.dir.file("empty")};
  session.run = RunScript(Script().LeaveTitle().Then(script), options);
  ASSERT_EQ(session.run.result.exitCode, 2) << "the script should run out inside the editor\n"
                                            << session.run.result.err;
}

// Pixels of a rectangle that differ between two snapshots (-1 when one is
// missing).
int Differences(const Snapshot& a, const Snapshot& b, int x1, int y1, int x2, int y2) {
  if (!a.valid() || !b.valid()) return -1;
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a.at(x, y) != b.at(x, y)) ++count;
  return count;
}

// The damaged-file message box: centred on the page box, red text.
bool DamagedBoxShown(const Snapshot& s) {
  return s.valid() && s.at(179, 94) == 8 && s.at(455, 149) == 8 && CountColour(s, 190, 110, 445, 118, 4) > 50;
}

TEST(HelpViewer, OneSentencePageIsDrawnPlainly) {
  // Two file lines, the first without a trailing space, make one paragraph
  // that fits on one screen line.
  HelpSession plain;
  RunHelp(plain, "1\n2\nA short\nsentence.\n", "key F1\nsnap page.png\n", {"--no-mouse"});
  const Snapshot s = plain.snap("page.png");
  ASSERT_TRUE(s.valid());
  EXPECT_EQ(CountColour(s, 164, 84, 470, 84, 8), 307) << "box bottom at 84";
  EXPECT_EQ(s.at(460, 85), 0) << "nothing of the box below 84";
  // Body line: blue, from x 174, bottom at 58, plain 8-pixel cells; the
  // full stop of "A short sentence." is the 17th character, ending by x 309.
  EXPECT_GT(CountColour(s, 174, 51, 309, 58, 1), 40);
  EXPECT_EQ(CountColour(s, 310, 51, 465, 58, 1), 0) << "a last line is not spread";
  // NEXT from (175, 64) to (212, 76): dark outline, white right and bottom.
  EXPECT_EQ(s.at(180, 64), 8);
  EXPECT_EQ(s.at(175, 70), 8);
  EXPECT_EQ(s.at(212, 70), 15);
  EXPECT_EQ(s.at(190, 76), 15);
  EXPECT_EQ(s.at(317, 76), 15) << "QUIT on the same row";
  EXPECT_EQ(s.at(459, 70), 15) << "PREV ends at 459";
  EXPECT_GT(CountColour(s, 178, 68, 185, 75, 4), 0) << "the red N of NEXT";
  EXPECT_GT(CountColour(s, 186, 68, 209, 75, 1), 0) << "the blue EXT";

  HelpSession titled;
  RunHelp(titled, "1\n2\n!DHeading\nA short sentence.\n", "key F1\nsnap page.png\n", {"--no-mouse"});
  const Snapshot t = titled.snap("page.png");
  ASSERT_TRUE(t.valid());
  EXPECT_EQ(CountColour(t, 164, 96, 470, 96, 8), 307) << "box bottom at 96 with a title";
  EXPECT_EQ(t.at(180, 76), 8) << "buttons from 76";
  EXPECT_EQ(t.at(190, 88), 15) << "to 88";
  // The heading in red with a dark grey shadow one pixel right and down.
  const int red = CountColour(t, 174, 51, 240, 58, 4);
  EXPECT_GT(red, 20);
  int unshadowed = 0;
  for (int y = 51; y <= 58; ++y)
    for (int x = 174; x <= 240; ++x)
      if (t.at(x, y) == 4 && t.at(x + 1, y + 1) != 4 && t.at(x + 1, y + 1) != 8) ++unshadowed;
  EXPECT_EQ(unshadowed, 0);
  EXPECT_GT(CountColour(t, 175, 52, 241, 59, 8), 0);
  EXPECT_GT(CountColour(t, 174, 63, 309, 70, 1), 40) << "the body starts 12 pixels lower";
}

TEST(HelpViewer, TitlesOfAnyWidthAreShownAndCutAtTheBoxsInnerFrame) {
  // 36 characters fit the box (x 174 to 461, the shadow to 462); 40 run
  // past its inner frame at 466 and are cut there, leaving the frame and
  // the screen beside the box as they were.
  for (int length : {36, 40}) {
    HelpSession session;
    const std::string file = "1\n2\n!D" + std::string(static_cast<std::size_t>(length), 'M') + "\nA short sentence.\n";
    RunHelp(session, file.c_str(), "snap before.png\nkey F1\nsnap page.png\n", {"--no-mouse"});
    const Snapshot s = session.snap("page.png");
    ASSERT_TRUE(PageBoxOpen(s)) << length;
    EXPECT_FALSE(DamagedBoxShown(s)) << length;
    EXPECT_GT(CountColour(s, 454, 51, 461, 58, 4), 0) << length << ": the 36th letter";
    if (length == 40) {
      EXPECT_GT(CountColour(s, 462, 51, 465, 58, 4), 0) << "up to the inner frame";
    }
    for (int y = 50; y <= 60; ++y) {
      EXPECT_EQ(s.at(466, y), 8) << length << ": inner frame at y " << y;
      EXPECT_EQ(s.at(467, y), 7) << length << ": y " << y;
      EXPECT_EQ(s.at(468, y), 7) << length << ": y " << y;
      EXPECT_EQ(s.at(469, y), 8) << length << ": y " << y;
      EXPECT_EQ(s.at(470, y), 8) << length << ": y " << y;
    }
    EXPECT_EQ(Differences(s, session.snap("before.png"), 471, 42, 639, 100), 0) << length;
    EXPECT_GT(CountColour(s, 174, 63, 309, 70, 1), 40) << length << ": the body under the title";
  }
}

TEST(HelpViewer, LongParagraphIsJustified) {
  // Two screen lines: the first spread to the full width, the last plain.
  HelpSession session;
  RunHelp(session, "1\n1\nThese words make a paragraph long enough to wrap onto a second line.\n",
          "key F1\nsnap page.png\n", {"--no-mouse"});
  const Snapshot s = session.snap("page.png");
  ASSERT_TRUE(s.valid());
  EXPECT_EQ(CountColour(s, 164, 94, 470, 94, 8), 307) << "two lines: bottom 42 + 20 + 32";
  EXPECT_GT(CountColour(s, 440, 51, 460, 58, 1), 0) << "the first line reaches the right margin";
}

TEST(HelpViewer, PagingKeys) {
  struct Case {
    const char* keys;
    int page;  // 0: the viewer has closed
  };
  const Case cases[] = {
      {"", 1},
      {"key n\n", 2},
      {"key N\nkey n\n", 3},
      {"key n\nkey n\nkey p\n", 2},  // PREV on page 3 shows page 2
      {"key p\n", 1},                // PREV on page 1 shows page 1
      {"key P\nkey n\n", 2},
      {"key n\nkey n\nkey n\n", 0},  // NEXT on the last page closes
      {"key q\n", 0},
      {"key Q\n", 0},
      {"key Esc\n", 0},
      {"key n\nkey x\nkey 5\n", 2},  // other keys wait
      // The default button: NEXT on page 1, else the button just chosen.
      {"key n\nkey n\nkey p\nkey Enter\n", 1},
      {"key n\nkey n\nkey p\nkey Enter\nkey Enter\n", 2},
      // Arrows move the pointer between the buttons (no mouse needed).
      {"key Right\nkey Enter\n", 0},                        // NEXT -> QUIT
      {"key Right\nkey Right\nkey Space\n", 1},             // -> PREV
      {"key Right\nkey Right\nkey Right\nkey Enter\n", 1},  // stays on PREV
      {"key Left\nkey Enter\n", 2},                         // stays on NEXT
      {"key Right\nkey Left\nkey Enter\n", 2},
      {"key n\nkey Left\nkey Enter\n", 3},          // page 2's default is NEXT again
      {"key n\nkey p\nkey Right\nkey Enter\n", 0},  // page 1 after PREV: default NEXT, Right to QUIT
  };
  for (const Case& c : cases) {
    for (const char* mouse : {"--no-mouse", ""}) {
      HelpSession session;
      std::vector<std::string> extra;
      if (*mouse) extra.push_back(mouse);
      RunHelp(session, ThreePages, std::string("key F1\n") + c.keys + "snap end.png\n", extra);
      const Snapshot s = session.snap("end.png");
      ASSERT_TRUE(s.valid()) << c.keys;
      EXPECT_EQ(ShownPage(s), c.page) << c.keys << (*mouse ? " without a mouse" : " with a mouse");
    }
  }
}

TEST(HelpViewer, ClosingRestoresTheScreen) {
  HelpSession session;
  RunHelp(session, ThreePages, "snap before.png\nkey F1\nkey n\nkey Esc\nsnap after.png\n", {"--no-mouse"});
  const Snapshot before = session.snap("before.png");
  const Snapshot after = session.snap("after.png");
  ASSERT_TRUE(before.valid() && after.valid());
  EXPECT_EQ(Differences(before, after, 0, 0, 639, 349), 0);
}

TEST(HelpViewer, OpenedByKeysAndTheMenuBar) {
  for (const char* open : {"key F1\n", "key Alt-H\n", "click 20 6\n"}) {
    HelpSession session;
    RunHelp(session, ThreePages, std::string(open) + "snap page.png\n");
    EXPECT_EQ(ShownPage(session.snap("page.png")), 1) << open;
  }
}

TEST(HelpViewer, ClickBesideTheButtonsPutsThePointerBackOnTheDefault) {
  HelpSession session;
  RunHelp(session, "1\n1\nA short sentence.\n", "key F1\nmove 250 70\nclick 250 70\nsnap page.png\n");
  const Snapshot s = session.snap("page.png");
  ASSERT_TRUE(s.valid());
  EXPECT_TRUE(PageBoxOpen(s)) << "a click on no button leaves the page open";
  // PointingPointer's white pixel of row 1, column 1, at NEXT's pointer spot
  // (193, 69); nothing of the pointer where the click was.
  EXPECT_EQ(s.at(194, 70), 15);
  EXPECT_EQ(s.at(193, 69), 8);
  EXPECT_NE(s.at(251, 71), 15);
  EXPECT_NE(session.run.soundLog.find("click"), std::string::npos);
}

TEST(HelpViewer, ClickOnAButtonChoosesIt) {
  HelpSession session;
  RunHelp(session, ThreePages,
          "key F1\nmove 190 82\nclick 190 82\nsnap two.png\nmove 440 82\nclick 440 82\nsnap one.png\n"
          "move 317 82\nclick 317 82\nsnap end.png\n");
  EXPECT_EQ(ShownPage(session.snap("two.png")), 2);
  EXPECT_EQ(ShownPage(session.snap("one.png")), 1);
  EXPECT_EQ(ShownPage(session.snap("end.png")), 0);
}

TEST(HelpViewer, FoundAlongPath) {
  // Nothing in the working directory; the help file in a PATH directory
  // whose DOS name is far longer than the old 79-character limit (ten levels
  // of at least nine characters each, even as 8.3 names).
  helptest::ShortNamedDir dir;
  std::string deep = dir.path();
  for (int level = 0; level < 10; ++level) deep += "/directory" + std::to_string(level);
  std::filesystem::create_directories(deep);
  WriteWholeFile(deep + "/orvale.hlp", ThreePages);
  std::filesystem::create_directory(dir.file("work"));
  ScriptOptions options;
  options.workingDirectory = dir.file("work");
  options.environment = {"PATH=" + dir.file("nothing-here") + ":" + deep};
  const ScriptRun run = RunScript(
      std::string(testsupport::LeaveTitle) + "key F1\nkey n\nsnap two.png\nkey Esc\nkey F1\nsnap again.png\n", options);
  EXPECT_EQ(run.result.exitCode, 2) << run.result.err;
  EXPECT_EQ(ShownPage(ReadSnapshot(dir.file("work/two.png"))), 2);
  EXPECT_EQ(ShownPage(ReadSnapshot(dir.file("work/again.png"))), 1);
}

// The missing-file box: window (168, 142)-(463, 225) with a light red inner
// frame, its red heading and the OK button centred on 307.
bool MissingBoxShown(const Snapshot& s) {
  return s.valid() && s.at(168, 142) == 8 && s.at(300, 145) == 12 && s.at(172, 200) == 12 &&
         CountColour(s, 180, 158, 380, 165, 4) > 30 && CountColour(s, 180, 173, 440, 200, 1) > 100 &&
         s.at(296, 204) == 8 && s.at(318, 210) == 15;
}

TEST(HelpViewer, MissingFileBoxTwice) {
  // The build puts orvale.hlp beside the program, so run a copy of the
  // program from a directory without one.
  TempDir dir;
  std::filesystem::create_directory(dir.file("bin"));
  std::filesystem::create_directory(dir.file("empty"));
  const std::string program = dir.file("bin/orvale");
  std::filesystem::copy_file(ORVALE_BINARY, program);
  WriteWholeFile(dir.file("session.script"), std::string(testsupport::LeaveTitle) +
                                                 "snap before.png\nkey F1\nsnap first.png\nkey Space\n"
                                                 "snap closed.png\nkey F1\nsnap second.png\nkey Enter\n"
                                                 "snap end.png\n");
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  options.environment = {"PATH=" + dir.file("empty")};
  const testsupport::RunResult result = testsupport::RunProgram(
      program, {"--script", dir.file("session.script"), "--snapshot", dir.file("exit.png"), "--no-mouse"}, options);
  ASSERT_EQ(result.exitCode, 2) << result.err;
  const Snapshot first = ReadSnapshot(dir.file("first.png"));
  if (!MissingBoxShown(first) && PageBoxOpen(first))
    GTEST_SKIP() << "an installed help file was found in the data directory";
  EXPECT_TRUE(MissingBoxShown(first));
  EXPECT_EQ(Differences(ReadSnapshot(dir.file("before.png")), ReadSnapshot(dir.file("closed.png")), 0, 0, 639, 349), 0);
  EXPECT_TRUE(MissingBoxShown(ReadSnapshot(dir.file("second.png"))));
  EXPECT_FALSE(MissingBoxShown(ReadSnapshot(dir.file("end.png"))));
}

TEST(HelpViewer, DamagedFiles) {
  // Sixteen screen lines of 35-character words: one too many.
  std::string sixteenLines = "1\n16\n";
  for (int i = 0; i < 16; ++i) sixteenLines += std::string(35, 'a' + i) + "\n";
  struct Case {
    const char* what;
    std::string file;
    const char* keys;  // typed after F1
  };
  const Case cases[] = {
      {"empty file", "", ""},
      {"page count not a number", "three\n1\nText.\n", ""},
      {"line count not a number", "1\none\nText.\n", ""},
      {"ends before the counted lines", "1\n4\n!DTitle\nText.\n", ""},
      {"ends before the counted pages", "2\n1\nText.\n", "key n\n"},
      {"a word too wide", "1\n1\nabcdefghijabcdefghijabcdefghijabcdefghij\n", ""},
      {"no body text", "1\n1\n!DTitle only\n", ""},
      {"too many lines", sixteenLines, ""},
      {"bad colour letter", "1\n2\n!ZTitle\nText.\n", ""},
  };
  for (const Case& c : cases) {
    HelpSession session;
    RunHelp(session, c.file.c_str(),
            std::string("snap before.png\nkey F1\n") + c.keys + "snap box.png\nkey Space\nsnap after.png\n",
            {"--no-mouse"});
    EXPECT_TRUE(DamagedBoxShown(session.snap("box.png"))) << c.what;
    EXPECT_FALSE(PageBoxOpen(session.snap("box.png"))) << c.what;
    EXPECT_EQ(Differences(session.snap("before.png"), session.snap("after.png"), 0, 0, 639, 349), 0) << c.what;
  }
}

// The information box: window (100, 42)-(394, 200), brown "Written by:",
// the OK button at (236, 180)-(258, 192).
bool InfoBoxShown(const Snapshot& s) {
  return s.valid() && s.at(100, 42) == 8 && s.at(394, 200) == 8 && CountColour(s, 115, 58, 379, 95, 5) > 200 &&
         CountColour(s, 120, 108, 207, 115, 6) > 20 && CountColour(s, 140, 128, 355, 155, 1) > 100 &&
         CountColour(s, 111, 168, 380, 175, 2) > 50 && s.at(236, 180) == 8 && s.at(258, 186) == 15;
}

TEST(InfoBox, OpensAndClosesOnAnyKeyOrClick) {
  struct Case {
    const char* open;
    const char* close;
    bool mouse;
  };
  // Keys are tried without a mouse, so no pointer is left in the box's area;
  // with a mouse the closing click leaves the pointer outside it.
  const Case cases[] = {
      {"key F2\n", "key Space\n", false},
      {"key Alt-I\n", "key x\n", false},
      {"key F2\n", "key F1\n", false},
      {"key F2\n", "key Left\n", false},
      {"key F2\n", "move 600 300\nclick 600 300\n", true},
      {"click 70 6\n", "move 20 330\nclick 20 330 right\n", true},
      {"key Alt-I\n", "move 247 186\nclick 247 186\n", true},  // on OK, then away
  };
  for (const Case& c : cases) {
    HelpSession session;
    std::vector<std::string> extra;
    if (!c.mouse) extra.push_back("--no-mouse");
    Script script;
    if (c.mouse) script.Move(600, 300);
    script.Snap("before.png").Then(c.open).Snap("box.png").Then(c.close);
    if (c.mouse) script.Move(600, 300);
    RunHelp(session, ThreePages, script.Snap("after.png").Text(), extra);
    EXPECT_TRUE(InfoBoxShown(session.snap("box.png"))) << c.open;
    EXPECT_EQ(Differences(session.snap("before.png"), session.snap("after.png"), 100, 42, 394, 200), 0)
        << c.open << c.close;
    EXPECT_EQ(ShownPage(session.snap("after.png")), 0) << "the key that closes the box does nothing else";
  }
}

}  // namespace
