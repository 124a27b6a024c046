#pragma once
// In-process sessions for the toolkit's tests: graphics up, the pointer and
// mouse as the editor sets them, input from a script. Every "@" in the
// script stands for the session's own scratch directory, so "snap @/a.png"
// writes a snapshot there while a box is waiting.
//
// A script must hold exactly the input the operation reads: a poll after
// the last step ends the process (status 2), which fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "platform/graphics/graphics.h"
#include "platform/session/session.h"
#include "tests/support/run_program.h"
#include "tests/support/snapshot.h"
#include "ui/feedback.h"
#include "ui/pointer.h"

namespace uitest {

class UiSession {
 public:
  explicit UiSession(const std::string& script, bool noMouse = false) {
    std::string text = script;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir_.path().size()))
      text.replace(at, 1, dir_.path());
    testsupport::WriteWholeFile(dir_.file("input.script"), text);
    session::Options options;
    options.scriptPath = dir_.file("input.script");
    options.soundLogPath = dir_.file("sound.log");
    options.noMouse = noMouse;
    session::Begin(options);
    gfx::InitGraphics();
    gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
    ResetProgramState();
    ReservePointerBackground();
    ResetMouse();
    SetMouseLimits(0, 624, 0, 334);
  }

  std::string SoundLog() const { return testsupport::ReadWholeFile(dir_.file("sound.log")); }
  testsupport::Snapshot Snap(const std::string& name) const { return testsupport::ReadSnapshot(dir_.file(name)); }
  const std::string& Path() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
};

// How often a line occurs in a sound log.
inline int CountLines(const std::string& log, const std::string& line) {
  int count = 0;
  std::size_t at = 0;
  while ((at = log.find(line + "\n", at)) != std::string::npos) {
    if (at == 0 || log[at - 1] == '\n') ++count;
    at += line.size() + 1;
  }
  return count;
}

// Covers page 0 with a busy pattern, so that anything left behind shows.
inline void PaintPattern() {
  for (int y = 0; y < gfx::ScreenHeight; ++y)
    for (int x = 0; x < gfx::ScreenWidth; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3 + (x / 5)) % 16);
}

inline std::vector<std::uint8_t> PageCopy(int page = 0) {
  const std::uint8_t* pixels = gfx::PagePixels(page);
  return {pixels, pixels + gfx::ScreenWidth * gfx::ScreenHeight};
}

inline int SnapColour(const testsupport::Snapshot& s, int x, int y) { return s.at(x, y); }

// True when the snapshot shows `text` in `colour` with its bottom-left at
// (x, y), as the 8x8 font draws it: every pixel of the text's cells is the
// colour exactly where the font sets a pixel. Renders the text on page 1
// for the comparison.
inline bool ShowsText(const testsupport::Snapshot& s, int x, int y, const std::string& text, int colour) {
  const int background = colour == 0 ? 1 : 0;
  const int active = gfx::ActivePage();
  const int width = 8 * static_cast<int>(text.size());
  gfx::SetActivePage(1);
  gfx::SetFillStyle(gfx::FillPattern::Solid, background);
  gfx::Bar(x, y - 8, x + width, y + 1);
  gfx::SetColour(colour);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  gfx::OutTextXY(x, y, text);
  gfx::SetActivePage(active);
  const std::uint8_t* expected = gfx::PagePixels(1);
  for (int row = y - 8; row <= y; ++row)
    for (int column = x; column < x + width; ++column) {
      const bool set = expected[row * gfx::ScreenWidth + column] == colour;
      if (set != (s.at(column, row) == colour)) return false;
    }
  return true;
}

// Keeps the process's current directory across a test that wanders.
class KeepDirectory {
 public:
  KeepDirectory() : saved_(std::filesystem::current_path()) {}
  ~KeepDirectory() { std::filesystem::current_path(saved_); }
  KeepDirectory(const KeepDirectory&) = delete;
  KeepDirectory& operator=(const KeepDirectory&) = delete;

 private:
  std::filesystem::path saved_;
};

}  // namespace uitest
