// The browser: drive C: is the folder where the page mounted the browser's
// storage (the page names it in ORVALE_DRIVE_ROOT), a finished write waits
// until the page has stored it, and a sleep gives the browser control.

#include <cstdlib>

#include "platform/host.h"
#include "platform/web_browser.h"

namespace host {

std::string DriveRoot() {
  const char* root = std::getenv("ORVALE_DRIVE_ROOT");
  return root && *root ? root : "/";
}

int PersistFiles() { return orvale_browser_persist(); }

void Sleep(int milliseconds) {
  if (milliseconds > 0) orvale_browser_sleep(milliseconds);
}

}  // namespace host
