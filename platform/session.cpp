#include "platform/session.h"

#include <cstdio>
#include <cstdlib>

#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/script.h"
#include "platform/snapshot.h"
#include "platform/sound_log.h"

namespace session {

namespace {

Options current;
void (*exitAction)() = nullptr;
int typedPrompts = 0;  // open, one inside the other

bool TakesValue(const std::string& option) {
  return option == "--script" || option == "--snapshot" || option == "--sound-log";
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
  if (!options.scriptPath.empty()) script::Load(options.scriptPath);
}

const Options& Current() { return current; }

bool ScriptMode() { return !current.scriptPath.empty(); }

int OpenDisplay() {
  if (ScriptMode()) return 0;
  display::Settings settings;
  settings.squarePixels = current.noAspect;
  if (!current.windowIcon.empty()) {
    settings.icon = current.windowIcon.data();
    settings.iconSide = current.windowIconSide;
  }
  return display::Open(settings);
}

void CloseDisplay() {
  if (display::IsOpen()) display::Close();
}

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

void Poll() {
  if (ScriptMode()) {
    script::OnPoll();
    return;
  }
  if (display::IsOpen()) display::Pump();
}

void Idle() {
  if (display::IsOpen()) display::WaitBriefly();
}

void PresentNow() {
  if (display::IsOpen()) display::Present();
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

void SleepMilliseconds(int milliseconds) {
  if (ScriptMode() || milliseconds <= 0) return;
  host::Sleep(milliseconds);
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
