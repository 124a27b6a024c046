#include "tilset/command_line.h"

#include <charconv>

namespace {

struct CommandShape {
  const char* name;
  TilsetCommand command;
  int operands;
  bool layout;  // --columns and --gap
  bool scale;
  bool nearest;
  bool force;  // the command replaces a whole file
};

constexpr CommandShape Commands[] = {
    {"info", TilsetCommand::Info, 1, false, false, false, false},
    {"export", TilsetCommand::Export, 2, true, true, false, true},
    {"import", TilsetCommand::Import, 2, true, true, true, true},
    {"get", TilsetCommand::Get, 3, false, true, false, true},
    {"put", TilsetCommand::Put, 3, false, true, true, false},
};

// A flag: an option without a value.
struct FlagOption {
  const char* name;
  bool allowed;
  bool* target;
};

// A decimal number in [low, high], or false.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || parsed < low || parsed > high)
    return false;
  value = parsed;
  return true;
}

}  // namespace

TilsetRequest ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
  TilsetRequest request;
  error.clear();
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return request;
    if (argument == "--version") {
      request.command = TilsetCommand::Version;
      return request;
    }
  }
  if (arguments.empty()) {
    error = "no command given";
    return request;
  }
  const CommandShape* shape = nullptr;
  for (const CommandShape& candidate : Commands)
    if (arguments[0] == candidate.name) shape = &candidate;
  if (!shape) {
    const bool option = arguments[0].size() > 1 && arguments[0][0] == '-';
    error = std::string(option ? "unknown option '" : "unknown command '") + arguments[0] + "'";
    return request;
  }
  request.command = shape->command;

  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // --name VALUE or --name=VALUE
    std::string value;
    bool hasValue = false;
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
      value = argument.substr(equals + 1);
      argument.resize(equals);
      hasValue = true;
    }
    struct NumberOption {
      const char* name;
      bool allowed;
      int low, high;
      int* target;
    } numbers[] = {
        {"--columns", shape->layout, 1, MaxColumns, &request.layout.columns},
        {"--scale", shape->scale, 1, MaxScale, &request.layout.scale},
        {"--gap", shape->layout, 0, MaxGap, &request.layout.gap},
    };
    bool known = false;
    for (const NumberOption& option : numbers) {
      if (argument != option.name) continue;
      known = true;
      if (!option.allowed) {
        error = argument + " does not apply to " + shape->name;
        return request;
      }
      if (!hasValue) {
        if (i + 1 >= arguments.size()) {
          error = argument + " needs a number";
          return request;
        }
        value = arguments[++i];
      }
      if (!ParseNumber(value, option.low, option.high, *option.target)) {
        error = argument + " needs a whole number from " + std::to_string(option.low) + " to " +
                std::to_string(option.high) + ", not '" + value + "'";
        return request;
      }
    }
    const FlagOption flags[] = {
        {"--nearest", shape->nearest, &request.nearest},
        {"--force", shape->force, &request.force},
    };
    for (const FlagOption& flag : flags) {
      if (argument != flag.name) continue;
      known = true;
      if (!flag.allowed || hasValue) {
        error = hasValue ? argument + " takes no value" : argument + " does not apply to " + shape->name;
        return request;
      }
      *flag.target = true;
    }
    if (!known) {
      error = "unknown option '" + argument + "'";
      return request;
    }
  }

  if (static_cast<int>(operands.size()) != shape->operands) {
    error = std::string(shape->name) + " takes " + std::to_string(shape->operands) +
            (shape->operands == 1 ? " file name" : " arguments") + ", not " + std::to_string(operands.size());
    return request;
  }
  const bool setFirst = shape->command != TilsetCommand::Import;
  request.setPath = setFirst ? operands[0] : operands[1];
  if (shape->operands >= 2) request.pngPath = setFirst ? operands.back() : operands[0];
  if (shape->operands == 3 && !ParseNumber(operands[1], 1, MaxTiles, request.tile)) {
    error = "the tile number must be 1 to 42, not '" + operands[1] + "'";
    return request;
  }
  if (request.setPath == "-") {
    error = "a tile set must be named: '-' stands only for a PNG file";
    return request;
  }
  if (request.setPath.empty() || (shape->operands >= 2 && request.pngPath.empty())) {
    error = "an empty file name";
    return request;
  }
  return request;
}

const char* UsageText() {
  return "Usage: tilset COMMAND ARGUMENTS [options]\n"
         "\n"
         "Tile sets (*.TIL) to and from PNG pictures.\n"
         "\n"
         "Commands:\n"
         "  info SET.TIL                size, tiles and author line of a set\n"
         "  export SET.TIL SHEET.png    every tile on one indexed PNG sheet\n"
         "  import SHEET.png SET.TIL    a sheet back into a set (SET.TIL is replaced)\n"
         "  get SET.TIL N TILE.png      tile N (1..42) as a PNG\n"
         "  put SET.TIL N TILE.png      a 40x40 PNG into slot N; the rest of the set is kept\n"
         "\n"
         "  A PNG file named - is standard output (export, get) or input (import, put);\n"
         "  a picture is not written to a terminal. An existing file is replaced only\n"
         "  when it holds the kind being written (a PNG file, a tile set) or is empty,\n"
         "  and never when it is read-only or is the input.\n"
         "\n"
         "Options:\n"
         "  --columns N   tiles to a row of the sheet, 1..42 (default 7)\n"
         "  --scale N     every tile pixel as an NxN block, 1..100 (default 1)\n"
         "  --gap N       pixels between the tiles of a sheet, 0..1000 (default 0)\n"
         "  --nearest     take colours that are no tile colour as the nearest one, each\n"
         "                tile pixel from the centre of its block (for smoothed pictures)\n"
         "  --force       replace an existing file of another kind (export, import, get)\n"
         "  -h, --help    show this text\n"
         "  --version     show the version\n"
         "\n"
         "Exit status: 0 done, 1 bad input, 2 a write failed or was refused, 64 bad usage.";
}
