// The manual's key table (docs/MANUAL.md, "Keys and mouse") against the
// main loop's key tables: every key the manual names does something, and
// every key that does something is in the manual. Keys are read by the
// names scripts give them, through the program's own lookups.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/key_tables.h"
#include "editor/colours.h"
#include "platform/base/ascii.h"
#include "platform/host/script/script_parse.h"

namespace {

// A key as the main loop tells them apart: a plain key by its upper-case
// character, an extended one by 256 + its scan code.
using Key = int;
constexpr Key Extended = 256;

// The words the manual uses where scripts have other names.
const std::vector<std::pair<std::string, std::vector<std::string>>> ManualWords = {
    {"arrows", {"Up", "Down", "Left", "Right"}},
    {"keypad 5", {"Center"}},
};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The first cells of the table under the "| key | action |" header.
std::vector<std::string> ManualKeyCells() {
  std::ifstream in(std::string(ORVALE_SOURCE_DIR) + "/docs/MANUAL.md");
  std::vector<std::string> cells;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "| key | action |") {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.rfind("| ", 0) != 0) break;
    // A "|" in a cell is written "\|".
    std::string cell;
    for (std::size_t i = 2; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
        cell += '|';
        ++i;
      } else if (line.compare(i, 3, " | ") == 0) {
        break;
      } else {
        cell += line[i];
      }
    }
    cells.push_back(cell);
  }
  return cells;
}

struct ManualKeys {
  std::set<Key> keys;
  std::set<Key> colourKeys;
  std::vector<std::string> unknown;  // names no key has
};

void AddName(const std::string& name, ManualKeys& manual) {
  for (const auto& [word, names] : ManualWords)
    if (name == word) {
      for (const std::string& other : names) AddName(other, manual);
      return;
    }
  // A range of characters, "0-9" or "A-F (either case)": the colour keys.
  const std::string range = name.substr(0, name.find(" ("));
  if (range.size() == 3 && range[1] == '-') {
    for (char c = range[0]; c <= range[2]; ++c) manual.colourKeys.insert(static_cast<unsigned char>(c));
    return;
  }
  const std::optional<script::KeyCode> key = script::KeyByName(name);
  if (!key) {
    manual.unknown.push_back(name);
    return;
  }
  manual.keys.insert(key->character != 0 ? Key{UpperAscii(key->character)} : Extended + key->scan);
}

ManualKeys ReadManualKeys() {
  ManualKeys manual;
  for (const std::string& cell : ManualKeyCells()) {
    if (cell == "any other key") continue;
    for (const std::string& alternative : Split(cell, " / "))
      for (const std::string& listed : Split(alternative, ", "))
        for (const std::string& name : Split(listed, " or ")) AddName(name, manual);
  }
  return manual;
}

std::string Describe(Key key) {
  if (key >= Extended) return "scan code " + std::to_string(key - Extended);
  return "'" + std::string(1, static_cast<char>(key)) + "'";
}

TEST(ManualKeys, EveryKeyTheManualNamesDoesWhatTheTablesSay) {
  const ManualKeys manual = ReadManualKeys();
  ASSERT_FALSE(manual.keys.empty()) << "no key table found in docs/MANUAL.md";
  EXPECT_TRUE(manual.unknown.empty()) << "names no key has: " << ::testing::PrintToString(manual.unknown);
  for (Key key : manual.keys) {
    const bool command = key >= Extended ? FindExtendedKeyCommand(static_cast<std::uint8_t>(key - Extended)) != nullptr
                                         : FindPlainKeyCommand(static_cast<std::uint8_t>(key)) != nullptr;
    EXPECT_TRUE(command) << Describe(key) << " is in the manual but in no key table";
  }
  for (Key key : manual.colourKeys) EXPECT_GE(ColourKeyValue(key), 0) << Describe(key) << " is no colour key";
  EXPECT_EQ(manual.colourKeys.size(), 16u);
}

TEST(ManualKeys, EveryKeyOfTheTablesIsInTheManual) {
  const ManualKeys manual = ReadManualKeys();
  for (int code = 1; code < 256; ++code) {
    const auto key = static_cast<std::uint8_t>(code);
    if (UpperAscii(key) == key && FindPlainKeyCommand(key)) {
      EXPECT_EQ(manual.keys.count(code), 1u) << Describe(code) << " has a command but is not in the manual";
    }
    if (FindExtendedKeyCommand(key)) {
      EXPECT_EQ(manual.keys.count(Extended + code), 1u) << Describe(Extended + code) << " is not in the manual";
    }
  }
}

}  // namespace
