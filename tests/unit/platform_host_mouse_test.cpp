// The host pointer's events on their way into the mouse driver: the click
// that brings the page forward is dropped, and a button change waits for
// the program to read the one before it (but not for ever).

#include <gtest/gtest.h>

#include "platform/input/host_mouse.h"
#include "platform/input/mouse.h"

namespace {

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
  hostmouse::Arrive(Down(1, 10, 20, 1000), 1000);
  hostmouse::Arrive(Up(1, 1001), 1001);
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
  hostmouse::Arrive(Down(1, 10, 20, 1000), 1000);
  hostmouse::Arrive(Up(1, 1010), 1010);
  hostmouse::DeliverDue(1010 + hostmouse::ButtonHoldMilliseconds - 1);
  EXPECT_TRUE(hostmouse::HasDeferred());
  hostmouse::DeliverDue(1010 + hostmouse::ButtonHoldMilliseconds);
  EXPECT_FALSE(hostmouse::HasDeferred());
  EXPECT_EQ(Read().buttons, 0);
}

TEST_F(PlatformHostMouse, MovesBehindAHeldChangeKeepOnlyTheLatest) {
  hostmouse::Arrive(Down(1, 10, 20, 1000), 1000);
  hostmouse::Arrive(Up(1, 1001), 1001);
  hostmouse::Arrive(Move(30, 40, 1002), 1002);
  hostmouse::Arrive(Move(50, 60, 1003), 1003);
  Read();
  hostmouse::DeliverDue(1004);
  Reading r = Read();
  EXPECT_EQ(r.buttons, 0);
  EXPECT_EQ(r.x, 50);
  EXPECT_EQ(r.y, 60);
}

TEST_F(PlatformHostMouse, TheClickThatBringsTheFocusIsDropped) {
  hostmouse::Reset(false);
  hostmouse::Arrive(Down(1, 10, 20, 1000), 1000);  // the page had no focus
  hostmouse::Arrive(Up(1, 1050), 1050);
  EXPECT_EQ(Read().buttons, 0);
  hostmouse::FocusGained(2000);
  hostmouse::Arrive(Down(2, 10, 20, 2000 + hostmouse::FocusClickMilliseconds - 1), 2099);
  hostmouse::Arrive(Up(2, 2150), 2150);
  EXPECT_EQ(Read().buttons, 0);
  hostmouse::Arrive(Down(1, 10, 20, 2300), 2300);
  EXPECT_EQ(Read().buttons, 1);
}

TEST_F(PlatformHostMouse, BothButtonsAndLosingTheFocus) {
  hostmouse::Arrive(Down(1, 10, 20, 1000), 1000);
  EXPECT_EQ(Read().buttons, 1);
  hostmouse::Arrive(Down(2, 10, 20, 1010), 1010);
  EXPECT_EQ(Read().buttons, 3);
  // Held buttons are let go when the focus goes; their releases, arriving
  // later, change nothing.
  hostmouse::FocusLost();
  EXPECT_EQ(Read().buttons, 0);
  hostmouse::FocusGained(1100);
  hostmouse::Arrive(Up(1, 1300), 1300);
  hostmouse::Arrive(Up(2, 1301), 1301);
  EXPECT_EQ(Read().buttons, 0);
}

TEST_F(PlatformHostMouse, APointerPutByTheProgramDropsOlderMoves) {
  hostmouse::Arrive(Down(1, 10, 20, 1000), 1000);
  hostmouse::Arrive(Up(1, 1001), 1001);         // waits for the press to be read
  hostmouse::Arrive(Move(30, 40, 1002), 1002);  // and this behind it
  hostmouse::DropMoves();
  mouse::SetPosition(100, 100);
  EXPECT_EQ(Read().buttons, 1);
  hostmouse::DeliverDue(1003);
  Reading r = Read();
  EXPECT_EQ(r.buttons, 0);
  EXPECT_EQ(r.x, 100);
  EXPECT_EQ(r.y, 100);
}

}  // namespace
