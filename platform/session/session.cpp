#include "platform/session/session.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/host_link.h"
#include "platform/graphics/graphics.h"
#include "platform/host/script/script.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/host.h"
#include "platform/host/shared/snapshot.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/sound/sound_log.h"

namespace session {

namespace {

Options current;
void (*exitAction)() = nullptr;
int typedPrompts = 0;  // open, one inside the other

bool TakesValue(const std::string& option) {
  return option == "--script" || option == "--snapshot" || option == "--sound-log";
}

// The machine's host in a window (or a browser page): input is pumped
// from the host's events, and idle polls wait for the next one.
int OpenWindow() {
  display::Settings settings;
  settings.squarePixels = current.noAspect;
  if (!current.windowIcon.empty()) {
    settings.icon = current.windowIcon.data();
    settings.iconSide = current.windowIconSide;
  }
  return display::Open(settings);
}

void CloseWindow() {
  if (display::IsOpen()) display::Close();
}

void PumpWindow() {
  if (display::IsOpen()) display::Pump();
}

void WaitInWindow() {
  if (display::IsOpen()) display::WaitBriefly();
}

void PresentWindow() {
  if (display::IsOpen()) display::Present();
}

void WarpWindowPointer(int x, int y) {
  if (display::IsOpen()) display::WarpPointer(x, y);
}

void ToneOn(int hertz) {
  if (display::IsOpen()) display::ToneOn(hertz);
}

void ToneOff() {
  if (display::IsOpen()) display::ToneOff();
}

void Click() {
  if (display::IsOpen()) display::Click();
}

hostlink::Services WindowHost() {
  hostlink::Services host;
  host.poll = PumpWindow;
  host.idle = WaitInWindow;
  host.presentNow = PresentWindow;
  host.sleep = host::Sleep;
  host.openDisplay = OpenWindow;
  host.closeDisplay = CloseWindow;
  host.warpPointer = WarpWindowPointer;
  host.toneOn = ToneOn;
  host.toneOff = ToneOff;
  host.click = Click;
  host.refreshFiles = host::RefreshFiles;
  host.persistFiles = host::PersistFiles;
  return host;
}

// A script opens no window and plays no sound; its delays take no time,
// and each poll may apply the next step.
hostlink::Services ScriptHost() {
  hostlink::Services host;
  host.poll = script::OnPoll;
  host.refreshFiles = host::RefreshFiles;
  host.persistFiles = host::PersistFiles;
  return host;
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options options;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (optionsEnded || word.empty() || word[0] != '-') {
      options.arguments.push_back(word);
      continue;
    }
    // "--" ends the options: a tile set whose name starts with "-" follows it.
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (word == "-h" || word == "-?") {
      options.showHelp = true;
      continue;
    }
    if (TakesValue(word)) {
      if (i + 1 >= argc) {
        options.error = "option " + word + " needs a file name";
        return options;
      }
      const std::string value = argv[++i];
      if (word == "--script")
        options.scriptPath = value;
      else if (word == "--snapshot")
        options.snapshotPath = value;
      else
        options.soundLogPath = value;
    } else if (word == "--no-mouse") {
      options.noMouse = true;
    } else if (word == "--no-aspect") {
      options.noAspect = true;
    } else if (word == "--help") {
      options.showHelp = true;
    } else if (word == "--version") {
      options.showVersion = true;
    } else {
      options.error = "unknown option " + word;
      return options;
    }
  }
  return options;
}

void Begin(const Options& options) {
  current = options;
  mouse::SetInstalled(!options.noMouse);
  mouse::ResetState();
  keyboard::Reset();
  if (!options.soundLogPath.empty() && !soundlog::Open(options.soundLogPath))
    std::fprintf(stderr, "orvale: cannot write the sound log %s\n", options.soundLogPath.c_str());
  if (!options.scriptPath.empty()) script::Load(options.scriptPath, {Exit, WriteSnapshot});
  hostlink::Install(ScriptMode() ? ScriptHost() : WindowHost());
}

const Options& Current() { return current; }

bool ScriptMode() { return !current.scriptPath.empty(); }

void SetExitAction(void (*action)()) { exitAction = action; }

void Exit(int code) {
  // The snapshot shows the screen as the user last saw it, so it is taken
  // before the exit action closes graphics.
  if (!current.snapshotPath.empty()) WriteSnapshot(current.snapshotPath);
  if (void (*action)() = exitAction) {
    exitAction = nullptr;
    action();
  }
  soundlog::Close();
  std::fflush(stdout);
  std::exit(code);
}

void ShowUnsavedChanges(bool unsaved) {
  if (display::IsOpen()) display::ShowUnsavedChanges(unsaved);
}

void BeginTypedPrompt() {
  if (typedPrompts++ == 0 && display::IsOpen()) display::ExpectTyping(true);
}

void EndTypedPrompt() {
  if (typedPrompts > 0 && --typedPrompts == 0 && display::IsOpen()) display::ExpectTyping(false);
}

bool WriteSnapshot(const std::string& path, int page) {
  const int shown = page < 0 ? gfx::VisualPage() : page;
  std::string reason = "there is no page " + std::to_string(shown);
  const std::uint8_t* pixels = gfx::PagePixels(shown);
  if (pixels && snapshot::WritePng(path, pixels, reason)) return true;
  std::fprintf(stderr, "orvale: cannot write the snapshot %s: %s\n", path.c_str(), reason.c_str());
  return false;
}

}  // namespace session
