// The key maps: every key is in a table or beeps, the colour keys work in
// either case, and the key a menu item names runs the item's command.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/key_tables.h"
#include "app/menus.h"
#include "editor/colours.h"
#include "editor/cursor.h"
#include "platform/base/ascii.h"
#include "platform/host/script/script_parse.h"
#include "tools/text_menu.h"

namespace {

TEST(KeyTables, EveryKeyInATableOrBeeping) {
  // Plain keys as the loop sees them: upper-cased, colour keys first.
  const std::string commandKeys = " #MT<>@-+^|UXQSRNPLZ";
  for (int code = 1; code < 256; ++code) {
    const auto key = static_cast<std::uint8_t>(code);
    const std::uint8_t upper = UpperAscii(key);
    const bool colour = ColourKeyValue(upper) >= 0;
    const bool command = FindPlainKeyCommand(upper) != nullptr;
    const bool expected = commandKeys.find(static_cast<char>(upper)) != std::string::npos;
    EXPECT_EQ(command, expected) << "plain " << code;
    EXPECT_FALSE(colour && command) << "plain " << code;
  }
  const std::set<int> extended = {59, 35, 60, 23, 61, 33, 62, 18, 63, 24, 64,  20,  68,  16,  38,  31, 32,
                                  50, 71, 72, 73, 75, 76, 77, 79, 80, 81, 115, 116, 117, 118, 119, 132};
  const std::set<int> cursor = {71, 72, 73, 75, 76, 77, 79, 80, 81, 115, 116, 117, 118, 119, 132};
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(FindExtendedKeyCommand(static_cast<std::uint8_t>(code)) != nullptr, extended.count(code) == 1)
        << "extended " << code;
    EXPECT_EQ(IsCursorKey(code), cursor.count(code) == 1) << "extended " << code;
  }
}

TEST(KeyTables, ColourKeysInEitherCase) {
  struct Case {
    int key, value;
  };
  const Case cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'a', 10}, {'F', 15}, {'f', 15},
                        {'G', -1}, {'g', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}};
  for (const Case& c : cases) EXPECT_EQ(ColourKeyValue(c.key), c.value) << static_cast<char>(c.key);
  EXPECT_EQ(UpperAscii('q'), 'Q');
  EXPECT_EQ(UpperAscii('{'), '{');
  EXPECT_EQ(UpperAscii(0xE4), 0xE4);
}

// A label ending in a key's name in brackets, "Undo (U)" or "Load Tile
// (Alt-L)", promises that the key does what the item does. Key names are
// read as scripts name keys.
TEST(KeyTables, EveryKeyAMenuItemNamesRunsTheItemsCommand) {
  int named = 0;
  for (const std::vector<MenuItem>* menu : {&FileMenuItems, &EditMenuItems, &OptionsMenuItems, &TextMenuItems}) {
    for (const MenuItem& item : *menu) {
      const std::string label = item.label;
      const std::size_t open = label.rfind(" (");
      if (label.back() != ')' || open == std::string::npos) continue;
      const std::string name = label.substr(open + 2, label.size() - open - 3);
      const std::optional<script::KeyCode> key = script::KeyByName(name);
      ASSERT_TRUE(key.has_value()) << label;
      const KeyCommand command =
          key->character != 0 ? FindPlainKeyCommand(UpperAscii(key->character)) : FindExtendedKeyCommand(key->scan);
      EXPECT_NE(item.command, nullptr) << label;
      EXPECT_EQ(command, item.command) << label;
      ++named;
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
