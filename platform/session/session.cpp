#include "platform/session/session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "hostfile/terminal_text.h"
#include "platform/base/host_link.h"
#include "platform/graphics/graphics.h"
#include "platform/host/script/script.h"
#include "platform/host/shared/display.h"
#include "platform/host/shared/host.h"
#include "platform/host/shared/snapshot.h"
#include "platform/input/codepage437.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/sound/sound_log.h"

namespace session {

namespace {

Options current;
void (*exitAction)() = nullptr;
int typedPrompts = 0;  // open, one inside the other
// Where the run started: files the options and the script name without a
// folder go there, wherever the program has gone meanwhile.
std::filesystem::path startFolder;
// The window's title as the program last set it; the window opens with it.
const char* const FirstTitle = "Orvale";
std::string title = FirstTitle;

bool TakesValue(const std::string& option) {
  return option == "--script" || option == "--snapshot" || option == "--sound-log" || option == "--title-log";
}

// The machine's host in a window (or a browser page): input is pumped
// from the host's events, and idle polls wait for the next one.
int OpenWindow() {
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

void ConnectConsole() { host::ConnectConsole(); }

Options ParseOptions(int argc, char** argv) {
  Options options;
  bool optionsEnded = false;
  const std::vector<std::string> words = host::CommandLineWords(argc, argv);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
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
      if (i + 1 >= words.size()) {
        options.error = "option " + word + " needs a file name";
        return options;
      }
      const std::string value = words[++i];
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
  if (path.empty() || startFolder.empty() || std::filesystem::path(path).is_absolute()) return path;
  return (startFolder / path).string();
}

void Begin(const Options& options) {
  current = options;
  std::error_code unknown;
  startFolder = std::filesystem::current_path(unknown);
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
  if (std::string reason; !current.soundLogPath.empty() && !soundlog::Open(current.soundLogPath, reason))
    std::fprintf(stderr, "orvale: cannot write the sound log %s: %s\n",
                 hostfile::ForTerminal(current.soundLogPath).c_str(), hostfile::ForTerminal(reason).c_str());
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

bool WriteSnapshot(const std::string& path, int page) {
  const int shown = page < 0 ? gfx::VisualPage() : page;
  std::string reason = "there is no page " + std::to_string(shown);
  const std::uint8_t* pixels = gfx::PagePixels(shown);
  if (pixels && snapshot::WritePng(FromStartFolder(path), pixels, reason)) return true;
  std::fprintf(stderr, "orvale: cannot write the snapshot %s: %s\n", hostfile::ForTerminal(path).c_str(),
               hostfile::ForTerminal(reason).c_str());
  return false;
}

}  // namespace session
