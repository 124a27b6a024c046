// Names between Windows (UTF-16) and the program (UTF-8): every name Windows
// gives must come back to it unchanged, lone surrogate halves included,
// and bytes that are no UTF-8 must not be taken for a name on the disk.

#include <gtest/gtest.h>

#include <string>

#include "hostfile/windows/windows_text.h"

namespace {

using windows_text::Narrow;
using windows_text::Widen;

// UTF-16 code units, as Windows gives them, whatever the size of wchar_t.
std::wstring Units(std::initializer_list<unsigned> units) {
  std::wstring out;
  for (unsigned u : units) out += static_cast<wchar_t>(u);
  return out;
}

TEST(WindowsText, NamesComeBackUnchanged) {
  const std::wstring names[] = {
      Units({'S', 'A', 'M', 'P', 'L', 'E', '.', 'T', 'I', 'L'}),
      Units({'m', 'y', ' ', 't', 0xE9, 'l', 'e', 's'}),  // é: two bytes
      Units({0x6587, 0x4EF6}),                           // two CJK characters: three bytes each
      Units({0xD83D, 0xDE00, '.', 't', 'i', 'l'}),       // a surrogate pair: one four-byte character
      Units({'a', 0xD800, 'b'}),                         // a lone high half
      Units({0xDC00}),                                   // a lone low half
      Units({0xDC00, 0xD800}),                           // halves the wrong way round
  };
  for (const std::wstring& name : names) EXPECT_EQ(Widen(Narrow(name)), name);
}

TEST(WindowsText, Utf8AsIsAndPairsAsOneCharacter) {
  EXPECT_EQ(Narrow(Units({'m', 'y', ' ', 't', 0xE9})), "my t\xC3\xA9");
  EXPECT_EQ(Narrow(Units({0xD83D, 0xDE00})), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Widen("\xF0\x9F\x98\x80"), Units({0xD83D, 0xDE00}));
}

TEST(WindowsText, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  const unsigned R = 0xFFFD;
  EXPECT_EQ(Widen("a\xFF"
                  "b"),
            Units({'a', R, 'b'}));                            // no lead byte
  EXPECT_EQ(Widen("\xC3"), Units({R}));                       // cut short
  EXPECT_EQ(Widen("\xC0\xAF"), Units({R, R}));                // an overlong "/"
  EXPECT_EQ(Widen("\xF4\x90\x80\x80"), Units({R, R, R, R}));  // past U+10FFFF
}

}  // namespace
