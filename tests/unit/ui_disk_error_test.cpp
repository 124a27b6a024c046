// The disk error box.

#include <gtest/gtest.h>

#include "platform/input/keyboard.h"
#include "tests/unit/ui_session.h"
#include "ui/disk_error.h"

namespace {

using testsupport::Snapshot;
using uitest::PageCopy;
using uitest::PaintPattern;
using uitest::ShowsText;
using uitest::UiSession;

TEST(UiDiskError, TextsOfTheTable) {
  EXPECT_EQ(DiskErrorText(2), "File not found");
  EXPECT_EQ(DiskErrorText(3), "Path not found");
  EXPECT_EQ(DiskErrorText(5), "File access denied");
  EXPECT_EQ(DiskErrorText(15), "Invalid drive number");
  EXPECT_EQ(DiskErrorText(101), "Disk write error");
  EXPECT_EQ(DiskErrorText(156), "Disk seek");
  EXPECT_EQ(DiskErrorText(162), "Hardware failure");
  for (std::uint16_t unknown : {0, 7, 18, 155, 163, 65535}) EXPECT_EQ(DiskErrorText(unknown), "Unknown");
}

TEST(UiDiskError, BoxForCodesTwoAndSeven) {
  struct Case {
    std::uint16_t code;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{2, "Error 2.", "File not found."}, {7, "Error 7.", "Unknown."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UiSession session("snap @/error.png\nkey F3\n");
    PaintPattern();
    const auto before = PageCopy();
    DiskErrorBox(c.code);
    // The box is gone, and so is the whole extended key that closed it.
    EXPECT_EQ(PageCopy(), before);
    EXPECT_EQ(keyboard::WaitingCount(), 0);

    const Snapshot s = session.Snap("error.png");
    EXPECT_EQ(s.at(100, 100), 8);
    EXPECT_EQ(s.at(326, 143), 8);
    EXPECT_EQ(s.at(104, 103), 14);  // the yellow inner frame
    EXPECT_EQ(s.at(322, 140), 14);
    EXPECT_EQ(s.at(102, 120), 7);
    EXPECT_TRUE(ShowsText(s, 110, 115, c.first, 4));
    EXPECT_TRUE(ShowsText(s, 110, 126, c.second, 4));
    EXPECT_TRUE(ShowsText(s, 110, 137, "Hit any key to continue...", 1));
  }
}

}  // namespace
