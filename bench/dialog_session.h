#pragma once
// What the file dialog benchmarks share: a scripted session that holds one
// Esc for every opening, the host's own listing of a folder, and medians.

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/session/session.h"
#include "ui/pointer.h"

namespace dialogbench {

// Graphics, pointer and mouse as the editor has them, with input from a
// script of `openings` Esc keys written to `scriptPath`.
inline void StartSession(const std::filesystem::path& scriptPath, int openings) {
  std::FILE* f = std::fopen(scriptPath.c_str(), "w");
  if (!f) std::abort();
  for (int i = 0; i < openings; ++i) std::fputs("key Esc\n", f);
  std::fclose(f);
  session::Options options;
  options.scriptPath = scriptPath;
  session::Begin(options);
  gfx::InitGraphics();
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  ResetPointerState();
  ReservePointerBackground();
  ResetMouse();
  SetMouseLimits(0, 624, 0, 334);
}

// Every name in a folder as the host lists it (readdir), nothing else.
inline int HostListing(const char* folder) {
  DIR* dir = opendir(folder);
  if (!dir) return 0;
  int count = 0;
  while (readdir(dir)) ++count;
  closedir(dir);
  return count;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace dialogbench
