// Prints the steps of an orvale script as JSON, one step a line, so the web
// edition's tests replay the very steps the scripted driver would apply,
// parsed by the driver's own parser.
//
//   script_steps FILE    ->  {"kind":"key","character":0,"scan":59} ...
// Exit status 64 (and the line on stderr) for a script the driver refuses.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/script/script_parse.h"

namespace {

const char* KindName(script::StepKind kind) {
  switch (kind) {
    case script::StepKind::Key:
    case script::StepKind::Type: return "key";  // a typed text, one plain key a character
    case script::StepKind::Move: return "move";
    case script::StepKind::Buttons: return "buttons";
    case script::StepKind::MoveAndButtons: return "moveAndButtons";
    case script::StepKind::Wait: return "wait";
    case script::StepKind::Snap: return "snap";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: script_steps FILE\n");
    return 64;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "script_steps: cannot read %s\n", argv[1]);
    return 66;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<script::Step> steps;
  script::ParseError error;
  if (!script::Parse(text, steps, error)) {
    std::fprintf(stderr, "%s:%d: %s: %s\n", argv[1], error.lineNumber, error.reason.c_str(), error.line.c_str());
    return 64;
  }
  const auto print = [](const script::Step& s) {
    std::printf("{\"kind\":\"%s\",\"character\":%d,\"scan\":%d,\"x\":%d,\"y\":%d,\"buttons\":%d,\"count\":%d}\n",
                KindName(s.kind), s.character, s.scan, s.x, s.y, s.buttons, s.count);
  };
  for (const script::Step& s : steps) {
    if (s.kind != script::StepKind::Type) {
      print(s);
      continue;
    }
    for (const char c : s.text) {
      script::Step key;
      key.character = static_cast<std::uint8_t>(c);
      print(key);
    }
  }
  return 0;
}
