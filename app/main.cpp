// Entry point of orvale: the port's own options first, then the editor.

#include <cstdio>

#include "app/startup.h"
#include "app/window_icon.h"
#include "platform/session/session.h"

namespace {

void PrintUsage() {
  std::puts(
      "Usage: orvale [options] [tileset]\n"
      "\n"
      "  tileset            a tile set file to read at start (\".TIL\" is added\n"
      "                     when the name has no \".\")\n"
      "\n"
      "Options:\n"
      "  --no-mouse         work as if no mouse were installed (keyboard only)\n"
      "  --no-aspect        show square pixels instead of the 4:3 screen shape\n"
      "  --integer-scale    show every screen pixel as the same whole number of\n"
      "                     window pixels (in a window and full screen)\n"
      "  --script FILE      no window: take input from FILE (see docs/MANUAL.md)\n"
      "  --snapshot FILE    write the screen as an indexed PNG when the run ends\n"
      "  --sound-log FILE   write one line per speaker event\n"
      "  --title-log FILE   write every title the window gets, one a line\n"
      "  -h, -?, --help     show this text\n"
      "  --version          show the version\n"
      "  --                 end of the options (for a tile set whose name starts with -)");
}

}  // namespace

int main(int argc, char** argv) {
  session::ConnectConsole();
  session::Options options = session::ParseOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "orvale: %s\nTry 'orvale --help'.\n", options.error.c_str());
    return 64;
  }
  if (options.showHelp) {
    PrintUsage();
    return 0;
  }
  if (options.showVersion) {
    std::puts("Orvale 2.1 (SDL2 build " ORVALE_BUILD_ID ")");
    return 0;
  }
  options.windowIcon = WindowIconPixels();
  options.windowIconSide = TileSide;
  session::Begin(options);
  RunEditor(options.arguments);
}
