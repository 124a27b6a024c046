// Fuzzing the script parser: any text turns into steps or into an error
// that names a line of it, and every step keeps what the driver relies on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/host/script/script_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  std::vector<script::Step> steps;
  script::ParseError error;
  if (!script::Parse(text, steps, error)) {
    if (error.lineNumber < 1 || error.lineNumber > lines) std::abort();
    if (error.reason.empty() || error.line.size() > 63) std::abort();
    return 0;
  }
  int previousLine = 0;
  for (const script::Step& step : steps) {
    // Steps come in the order of their lines, from lines that exist.
    if (step.line < std::max(previousLine, 1) || step.line > lines) std::abort();
    previousLine = step.line;
    switch (step.kind) {
      case script::StepKind::Type:
        if (step.text.empty() || step.text.size() > script::MaxLineLength) std::abort();
        break;
      case script::StepKind::Buttons:
      case script::StepKind::MoveAndButtons:
        if (step.buttons < 0 || step.buttons > 4) std::abort();
        break;
      case script::StepKind::Wait:
        if (step.count < 0) std::abort();
        break;
      case script::StepKind::Snap:
        if (step.path.empty() || step.page < -1 || step.page > 1) std::abort();
        break;
      case script::StepKind::Key:
      case script::StepKind::Move: break;
    }
  }
  return 0;
}
