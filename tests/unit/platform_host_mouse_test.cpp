// The host pointer's events on their way into the mouse driver: the click
// that brings the page forward is dropped, a button change waits for the
// program to read the one before it (but not for ever), left and right
// pressed together are one change, and a press read once can be handed on
// to the next read.

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/host_mouse.h"
#include "platform/input/mouse.h"

namespace {

using hostmouse::ChordMilliseconds;
using hostmouse::Event;

Event Move(int x, int y, double time) { return {Event::Kind::Move, x, y, 0, time}; }
Event Down(int bit, int x, int y, double time) { return {Event::Kind::ButtonDown, x, y, bit, time}; }
Event Up(int bit, double time) { return {Event::Kind::ButtonUp, 0, 0, bit, time}; }

struct Reading {
  int buttons, x, y;
};

Reading Read() {
  Reading r{};
  mouse::Read(r.buttons, r.x, r.y);
  return r;
}

// Events arrive as a back-end takes them, in one batch, and it then hands
// over what is due: the way a window or page pumps its events.
void Batch(const std::vector<Event>& events, double now) {
  for (const Event& e : events) hostmouse::Arrive(e, now);
  hostmouse::DeliverDue(now);
}

class PlatformHostMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    mouse::SetInstalled(true);
    mouse::ResetState();
    mouse::Reset();
    hostmouse::Reset(true);
    Read();  // nothing unread
  }
};

TEST_F(PlatformHostMouse, PressAndReleaseInOneGoAreBothSeen) {
  Batch({Down(1, 10, 20, 1000), Up(1, 1001)}, 1001);
  EXPECT_TRUE(hostmouse::HasDeferred());
  Reading r = Read();
  EXPECT_EQ(r.buttons, 1);
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  hostmouse::DeliverDue(1002);
  EXPECT_FALSE(hostmouse::HasDeferred());
  EXPECT_EQ(Read().buttons, 0);
}

TEST_F(PlatformHostMouse, AChangeNobodyReadsGivesWayAfterAWhile) {
  Batch({Down(1, 10, 20, 1000), Up(1, 1010)}, 1010);
  EXPECT_EQ(hostmouse::MillisecondsUntilDue(1010), hostmouse::ButtonHoldMilliseconds);
  hostmouse::DeliverDue(1010 + hostmouse::ButtonHoldMilliseconds - 1);
  EXPECT_TRUE(hostmouse::HasDeferred());
  hostmouse::DeliverDue(1010 + hostmouse::ButtonHoldMilliseconds);
  EXPECT_FALSE(hostmouse::HasDeferred());
  EXPECT_EQ(hostmouse::MillisecondsUntilDue(2000), -1);
  EXPECT_EQ(Read().buttons, 0);
}

TEST_F(PlatformHostMouse, MovesBehindAHeldChangeKeepOnlyTheLatest) {
  Batch({Down(1, 10, 20, 1000), Up(1, 1001), Move(30, 40, 1002), Move(50, 60, 1003)}, 1003);
  Read();
  hostmouse::DeliverDue(1004);
  Reading r = Read();
  EXPECT_EQ(r.buttons, 0);
  EXPECT_EQ(r.x, 50);
  EXPECT_EQ(r.y, 60);
}

TEST_F(PlatformHostMouse, TheClickThatBringsTheFocusIsDropped) {
  hostmouse::Reset(false);
  Batch({Down(1, 10, 20, 1000), Up(1, 1050)}, 1050);  // the page had no focus
  EXPECT_EQ(Read().buttons, 0);
  hostmouse::FocusGained(2000);
  Batch({Down(2, 10, 20, 2000 + hostmouse::FocusClickMilliseconds - 1), Up(2, 2150)}, 2150);
  EXPECT_EQ(Read().buttons, 0);
  Batch({Down(1, 10, 20, 2300)}, 2300 + ChordMilliseconds);
  EXPECT_EQ(Read().buttons, 1);
}

TEST_F(PlatformHostMouse, LosingTheFocusLetsHeldButtonsGo) {
  Batch({Down(1, 10, 20, 1000), Down(2, 10, 20, 1010)}, 1010);
  EXPECT_EQ(Read().buttons, 3);
  // Held buttons are let go when the focus goes; their releases, arriving
  // later, change nothing.
  hostmouse::FocusLost();
  EXPECT_EQ(Read().buttons, 0);
  hostmouse::FocusGained(1100);
  Batch({Up(1, 1300), Up(2, 1301)}, 1301 + ChordMilliseconds);
  EXPECT_EQ(Read().buttons, 0);
}

// Left and right pressed a few milliseconds apart, in either order, reach
// the driver as one change to both (the main loop would plot with the left
// alone, and swap the colours with the right alone); so do their releases.
// A button alone goes through once the chord's time is up, or at once when
// it is let go or another button comes.
TEST_F(PlatformHostMouse, LeftAndRightTogetherAreOneChange) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    double now;
    std::vector<int> reads;  // what successive reads return
  };
  const Case cases[] = {
      {"left then right", {Down(1, 5, 5, 1000), Down(2, 5, 5, 1012)}, 1012, {3, 3}},
      {"right then left", {Down(2, 5, 5, 1000), Down(1, 5, 5, 1030)}, 1030, {3, 3}},
      {"both taken late in one batch", {Down(1, 5, 5, 1000), Down(2, 5, 5, 1020)}, 1500, {3, 3}},
      {"the right too late", {Down(1, 5, 5, 1000), Down(2, 5, 5, 1000 + ChordMilliseconds + 1)}, 1100, {1, 3}},
      {"a left click alone", {Down(1, 5, 5, 1000), Up(1, 1008)}, 1008, {1, 0}},
      {"the middle ends the wait", {Down(1, 5, 5, 1000), Down(4, 5, 5, 1005)}, 1005, {1, 5}},
      {"both let go together", {Down(1, 5, 5, 1000), Down(2, 5, 5, 1005), Up(2, 1200), Up(1, 1210)}, 1210, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Batch(c.events, c.now);
    for (int expected : c.reads) {
      EXPECT_EQ(Read().buttons, expected);
      hostmouse::DeliverDue(c.now + hostmouse::ButtonHoldMilliseconds);
    }
  }
}

TEST_F(PlatformHostMouse, ALonePressWaitsOnlyForTheChord) {
  hostmouse::Arrive(Down(1, 5, 5, 1000), 1000);
  hostmouse::DeliverDue(1000);
  EXPECT_EQ(Read().buttons, 0);
  EXPECT_EQ(hostmouse::MillisecondsUntilDue(1010), ChordMilliseconds - 10);
  hostmouse::DeliverDue(1000 + ChordMilliseconds - 1);
  EXPECT_EQ(Read().buttons, 0);
  hostmouse::DeliverDue(1000 + ChordMilliseconds);
  EXPECT_EQ(Read().buttons, 1);
  // Held, the left is no chord's first half: the right adds to it at once.
  Batch({Down(2, 5, 5, 1100)}, 1100);
  EXPECT_EQ(Read().buttons, 3);
}

TEST_F(PlatformHostMouse, APointerPutByTheProgramDropsOlderMoves) {
  Batch({Down(1, 10, 20, 1000), Up(1, 1001), Move(30, 40, 1002)}, 1002);  // the release waits for the press
  hostmouse::DropMoves();
  mouse::SetPosition(100, 100);
  EXPECT_EQ(Read().buttons, 1);
  hostmouse::DeliverDue(1003);
  Reading r = Read();
  EXPECT_EQ(r.buttons, 0);
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 100);
}

// A menu closed by a press outside it hands the same press on to the main
// loop: the next read returns it again, at the spot it was made, however
// short the click was; only then come the release and later moves.
TEST_F(PlatformHostMouse, ARepeatedPressComesBeforeWhatFollowedIt) {
  Batch({Down(1, 185, 5, 1000), Up(1, 1001)}, 1001);
  EXPECT_EQ(Read().buttons, 1);
  // The release and a move arrive before the main loop reads again.
  hostmouse::DeliverDue(1002);
  Batch({Move(300, 200, 1003)}, 1003);
  mouse::RepeatLastPress();
  Reading again = Read();
  EXPECT_EQ(again.buttons, 1);
  EXPECT_EQ(again.x, 185);
  EXPECT_EQ(again.y, 5);
  Reading after = Read();
  EXPECT_EQ(after.buttons, 0);
  EXPECT_EQ(after.x, 300);
  EXPECT_EQ(after.y, 200);
  // Nothing to repeat once the last read saw no button.
  mouse::RepeatLastPress();
  EXPECT_FALSE(mouse::ChangeUnread());
  EXPECT_EQ(Read().buttons, 0);
}

TEST_F(PlatformHostMouse, ARepeatedPressHoldsBackTheReleaseBehindIt) {
  Batch({Down(1, 185, 5, 1000)}, 1000 + ChordMilliseconds);
  EXPECT_EQ(Read().buttons, 1);
  mouse::RepeatLastPress();
  // Let go now: the release waits until the repeated press has been read.
  Batch({Up(1, 1050)}, 1050);
  EXPECT_TRUE(hostmouse::HasDeferred());
  EXPECT_EQ(Read().buttons, 1);
  hostmouse::DeliverDue(1051);
  EXPECT_EQ(Read().buttons, 0);
}

}  // namespace
