// The browser: the disk is brought up to date with what other tabs stored
// before the program looks at it, a finished write waits until the page has
// stored it, and a sleep gives the browser control.

#include "platform/host/shared/host.h"
#include "platform/host/web/web_browser.h"

namespace host {

int RefreshFiles() { return orvale_browser_refresh(); }

int PersistFiles() { return orvale_browser_persist(); }

void Sleep(int milliseconds) {
  if (milliseconds > 0) orvale_browser_sleep(milliseconds);
}

void ConnectConsole() {}

std::vector<std::string> CommandLineWords(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

// The page brings its own sound and canvas (web_display.cpp).
bool SoundDeviceMayExist() { return true; }
bool GraphicsDeviceMayExist() { return true; }

}  // namespace host
