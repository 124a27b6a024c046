// Snapshots are files for tests and scripts of the desktop program; a page
// has no command line to ask for one.

#include "platform/host/shared/snapshot.h"

namespace snapshot {

bool WritePng(const std::string&, const std::uint8_t*, std::string& reason) {
  reason = "the web edition writes no snapshots";
  return false;
}

}  // namespace snapshot
