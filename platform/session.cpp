#include "platform/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/codepage437.h"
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
// The window's title as the program last set it; the window opens with it.
const char* const FirstTitle = "Orvale";
std::string title = FirstTitle;

bool TakesValue(const std::string& option) {
  return option == "--script" || option == "--snapshot" || option == "--sound-log" || option == "--title-log";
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
      else if (word == "--sound-log")
        options.soundLogPath = value;
      else
        options.titleLogPath = value;
    } else if (word == "--no-mouse") {
      options.noMouse = true;
    } else if (word == "--no-aspect") {
      options.noAspect = true;
    } else if (word == "--integer-scale") {
      options.integerScale = true;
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

std::string FromStartFolder(const std::string& path) {
  if (path.empty()) return path;
  std::error_code failed;
  const std::filesystem::path whole = std::filesystem::absolute(path, failed);
  return failed ? path : whole.string();
}

void Begin(const Options& options) {
  current = options;
  // The files the options name are written when the program may be
  // elsewhere: at its end, or while it works in a set's folder.
  current.snapshotPath = FromStartFolder(current.snapshotPath);
  current.soundLogPath = FromStartFolder(current.soundLogPath);
  current.titleLogPath = FromStartFolder(current.titleLogPath);
  title = FirstTitle;
  if (!current.titleLogPath.empty()) {
    // A new log each run; a file that cannot be written is said once here.
    if (std::FILE* log = std::fopen(current.titleLogPath.c_str(), "w"))
      std::fclose(log);
    else
      std::fprintf(stderr, "orvale: cannot write the title log %s\n", current.titleLogPath.c_str());
  }
  mouse::SetInstalled(!options.noMouse);
  mouse::ResetState();
  keyboard::Reset();
  if (!current.soundLogPath.empty() && !soundlog::Open(current.soundLogPath))
    std::fprintf(stderr, "orvale: cannot write the sound log %s\n", current.soundLogPath.c_str());
  if (!options.scriptPath.empty()) script::Load(options.scriptPath);
}

const Options& Current() { return current; }

bool ScriptMode() { return !current.scriptPath.empty(); }

int OpenDisplay() {
  if (ScriptMode()) return 0;
  display::Settings settings;
  settings.squarePixels = current.noAspect;
  settings.integerScale = current.integerScale;
  settings.title = title;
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

void SetWindowTitle(const std::string& text) {
  if (text == title) return;
  title = text;
  if (display::IsOpen()) display::SetTitle(title);
  if (current.titleLogPath.empty()) return;
  if (std::FILE* log = std::fopen(current.titleLogPath.c_str(), "a")) {
    std::fprintf(log, "%s\n", display::CodePage437ToUtf8(title).c_str());
    std::fclose(log);
  }
}

const std::string& WindowTitle() { return title; }

void PresentNow() {
  if (display::IsOpen()) display::Present();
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
