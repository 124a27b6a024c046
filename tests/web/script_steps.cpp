// Prints the steps of an orvale script as JSON, one step a line, so the web
// edition's tests replay the very steps the scripted driver would apply,
// parsed by the driver's own parser.
//
//   script_steps FILE    ->  {"kind":"key","character":0,"scan":59} ...
// Exit status 64 (and the line on stderr) for a script the driver refuses.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/script.h"

namespace {

const char* KindName(script::StepKind kind) {
  switch (kind) {
    case script::StepKind::Key: return "key";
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
    std::fprintf(stderr, "%s:%d: unknown script line: %s\n", argv[1], error.lineNumber, error.line.c_str());
    return 64;
  }
  for (const script::Step& s : steps)
    std::printf("{\"kind\":\"%s\",\"character\":%d,\"scan\":%d,\"x\":%d,\"y\":%d,\"buttons\":%d,\"count\":%d}\n",
                KindName(s.kind), s.character, s.scan, s.x, s.y, s.buttons, s.count);
  return 0;
}
