#include "platform/input/mouse.h"

#include <algorithm>

#include "platform/base/host_link.h"

namespace mouse {

namespace {

struct DriverState {
  bool installed = true;
  int x = 320;
  int y = 175;
  int buttons = 0;
  int minX = 0;
  int maxX = 639;
  int minY = 0;
  int maxY = 349;
  bool changeUnread = false;
  // While a repeated press waits to be read: the host's state meanwhile.
  bool repeating = false;
  int liveX = 0;
  int liveY = 0;
  int liveButtons = 0;
  // What the previous Read returned, to tell an idle poll from a busy one.
  int lastReadX = -1;
  int lastReadY = -1;
  int lastReadButtons = -1;
};

DriverState driver;

void ClampToLimits() {
  driver.x = std::clamp(driver.x, driver.minX, driver.maxX);
  driver.y = std::clamp(driver.y, driver.minY, driver.maxY);
}

}  // namespace

int Reset() {
  if (!driver.installed) return 0;
  driver.buttons = 0;
  driver.minX = 0;
  driver.maxX = 639;
  driver.minY = 0;
  driver.maxY = 349;
  driver.x = 320;
  driver.y = 175;
  return -1;
}

bool Installed() { return driver.installed; }

void Read(int& buttons, int& x, int& y) {
  hostlink::Poll();
  buttons = driver.buttons;
  x = driver.x;
  y = driver.y;
  const bool same =
      !driver.changeUnread && x == driver.lastReadX && y == driver.lastReadY && buttons == driver.lastReadButtons;
  driver.changeUnread = false;
  driver.lastReadX = x;
  driver.lastReadY = y;
  driver.lastReadButtons = buttons;
  if (driver.repeating) {
    driver.repeating = false;
    driver.x = driver.liveX;
    driver.y = driver.liveY;
    driver.buttons = driver.liveButtons;
    driver.changeUnread = driver.x != x || driver.y != y || driver.buttons != buttons;
  }
  if (same) hostlink::Idle();
}

void SetPosition(int x, int y) {
  if (!driver.installed) return;
  driver.x = x;
  driver.y = y;
  ClampToLimits();
  driver.liveX = driver.x;
  driver.liveY = driver.y;
  hostlink::WarpPointer(driver.x, driver.y);
}

void RepeatLastPress() {
  if (!driver.installed || driver.lastReadButtons <= 0) return;
  if (!driver.repeating) {
    driver.liveX = driver.x;
    driver.liveY = driver.y;
    driver.liveButtons = driver.buttons;
  }
  driver.repeating = true;
  driver.x = driver.lastReadX;
  driver.y = driver.lastReadY;
  driver.buttons = driver.lastReadButtons;
  driver.changeUnread = true;
}

void SetHorizontalLimits(int minX, int maxX) {
  if (!driver.installed) return;
  driver.minX = std::min(minX, maxX);
  driver.maxX = std::max(minX, maxX);
  ClampToLimits();
}

void SetVerticalLimits(int minY, int maxY) {
  if (!driver.installed) return;
  driver.minY = std::min(minY, maxY);
  driver.maxY = std::max(minY, maxY);
  ClampToLimits();
}

void SetInstalled(bool installed) { driver.installed = installed; }

void HostMoved(int x, int y) {
  if (!driver.installed) return;
  if (driver.repeating) {
    driver.liveX = std::clamp(x, driver.minX, driver.maxX);
    driver.liveY = std::clamp(y, driver.minY, driver.maxY);
    return;
  }
  const int oldX = driver.x, oldY = driver.y;
  driver.x = x;
  driver.y = y;
  ClampToLimits();
  if (driver.x != oldX || driver.y != oldY) driver.changeUnread = true;
}

void HostButtons(int buttons) {
  if (!driver.installed) return;
  if (driver.repeating) {
    driver.liveButtons = buttons;
    return;
  }
  if (buttons != driver.buttons) driver.changeUnread = true;
  driver.buttons = buttons;
}

int CurrentButtons() { return driver.buttons; }

void CurrentPosition(int& x, int& y) {
  x = driver.x;
  y = driver.y;
}

bool ChangeUnread() { return driver.changeUnread; }

void ResetState() {
  const bool installed = driver.installed;
  driver = DriverState{};
  driver.installed = installed;
}

}  // namespace mouse
