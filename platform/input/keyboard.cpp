#include "platform/input/keyboard.h"

#include <deque>

#include "platform/base/host_link.h"

namespace keyboard {

namespace {

struct BufferedKey {
  std::uint8_t character;
  std::uint8_t scan;
};

std::deque<BufferedKey> buffer;
// An extended key whose 0 has been read: its scan code comes next.
bool scanPending = false;
std::uint8_t pendingScan = 0;

bool AnythingWaiting() { return scanPending || !buffer.empty(); }

}  // namespace

bool KeyPressed() {
  hostlink::Poll();
  if (AnythingWaiting()) return true;
  hostlink::Idle();
  return false;
}

std::uint8_t ReadKey() {
  if (scanPending) {
    scanPending = false;
    return pendingScan;
  }
  while (buffer.empty()) {
    hostlink::Poll();
    if (buffer.empty()) hostlink::Idle();
  }
  const BufferedKey key = buffer.front();
  buffer.pop_front();
  if (key.character == 0) {
    scanPending = true;
    pendingScan = key.scan;
  }
  return key.character;
}

void Flush() {
  buffer.clear();
  scanPending = false;
}

void PushKey(std::uint8_t character, std::uint8_t scan) {
  if (static_cast<int>(buffer.size()) >= BufferSize) return;
  buffer.push_back({character, scan});
}

int WaitingCount() { return static_cast<int>(buffer.size()) + (scanPending ? 1 : 0); }

void Reset() {
  buffer.clear();
  scanPending = false;
  pendingScan = 0;
}

}  // namespace keyboard
