#pragma once
// Small tile set files for the tile set tests, a byte-for-byte comparison
// of files, and checks of the panel, the preview and windows on a snapshot.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/screen_geometry.h"
#include "tests/support/script.h"
#include "tests/support/snapshot.h"

namespace tilesetfixture {

using namespace testsupport::screen;
using testsupport::CountColour;
using testsupport::LeaveTitle;
using testsupport::ReadSnapshot;
using testsupport::ReadWholeFile;
using testsupport::RunScript;
using testsupport::Script;
using testsupport::ScriptOptions;
using testsupport::Snapshot;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

// A run in `dir` with these command-line arguments (options and set name).
inline ScriptOptions In(const TempDir& dir, std::vector<std::string> arguments) {
  ScriptOptions options;
  options.workingDirectory = dir.path();
  options.extraArguments = std::move(arguments);
  return options;
}

// Pixel (c, r) of fixture tile `tag`: every tile different, every colour used.
inline int TilePixel(int tag, int c, int r) { return (tag * 5 + c / 3 + r / 4) % 16; }

// The 800-byte record of fixture tile `tag`.
inline std::string TileRecordBytes(int tag) {
  std::string record(800, '\0');
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; c += 2)
      record[r * 20 + c / 2] = static_cast<char>((TilePixel(tag, c, r) << 4) | TilePixel(tag, c + 1, r));
  return record;
}

// Tiles tagged first, first + 1, ... for `count` records; an author line
// in the first 21 bytes when given.
inline std::string SetBytes(int count, int first = 1, const std::string& author = "") {
  std::string bytes;
  for (int k = 0; k < count; ++k) bytes += TileRecordBytes(first + k);
  if (!author.empty() && !bytes.empty()) {
    std::string field = author;
    field.resize(21, '\0');
    bytes.replace(0, 21, field);
  }
  return bytes;
}

inline std::string Record(const std::string& file, int tile) { return file.substr(800 * (tile - 1), 800); }

// Compares file contents without printing kilobytes of bytes on a mismatch.
inline ::testing::AssertionResult SameBytes(const std::string& got, const std::string& expected) {
  if (got == expected) return ::testing::AssertionSuccess();
  if (got.size() != expected.size())
    return ::testing::AssertionFailure() << got.size() << " bytes instead of " << expected.size();
  std::size_t i = 0;
  while (got[i] == expected[i]) ++i;
  return ::testing::AssertionFailure() << "first difference at byte " << i << " (record " << i / 800 + 1 << ")";
}

// The 40x40 area at (x, y), called `where` in a failure, shows fixture
// tile `tag` (for tile 1 read from a file, the first 42 pixels black).
inline ::testing::AssertionResult AreaShowsTile(const Snapshot& s, int x, int y, const std::string& where, int tag,
                                                bool authorBytesBlack) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) {
      int expected = TilePixel(tag, c, r);
      if (authorBytesBlack && r * 40 + c < 42) expected = 0;
      const int got = s.at(x + c, y + r);
      if (got != expected)
        return ::testing::AssertionFailure()
               << where << " pixel (" << c << "," << r << ") is " << got << ", tile " << tag << " has " << expected;
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SlotShowsTile(const Snapshot& s, int slot, int tag, bool authorBytesBlack = false) {
  return AreaShowsTile(s, SlotLeft(slot), SlotTop(slot), "slot " + std::to_string(slot), tag, authorBytesBlack);
}

// The slot shows the record's pixels.
inline ::testing::AssertionResult SlotShowsRecord(const Snapshot& s, int slot, const std::string& record) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) {
      const unsigned char byte = static_cast<unsigned char>(record[r * 20 + c / 2]);
      const int expected = c % 2 == 0 ? byte >> 4 : byte & 15;
      const int got = s.at(SlotLeft(slot) + c, SlotTop(slot) + r);
      if (got != expected)
        return ::testing::AssertionFailure()
               << "slot " << slot << " pixel (" << c << "," << r << ") is " << got << ", the record has " << expected;
    }
  return ::testing::AssertionSuccess();
}

// Black inside, colour 6 on its own border.
inline ::testing::AssertionResult SlotIsEmpty(const Snapshot& s, int slot) {
  const int x = SlotLeft(slot), y = SlotTop(slot);
  const int inside = CountColour(s, x + 1, y + 1, x + 38, y + 38, 0);
  const int border = CountColour(s, x, y, x + 39, y + 39, 6);
  if (inside == 38 * 38 && border == 156) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "slot " << slot << ": " << inside << " black inside, " << border
                                       << " brown on the border";
}

// The working tile (the preview at (2, 21)) is fixture tile `tag`.
inline ::testing::AssertionResult PreviewShowsTile(const Snapshot& s, int tag, bool authorBytesBlack = false) {
  return AreaShowsTile(s, PreviewLeft, PreviewTop, "preview", tag, authorBytesBlack);
}

// The record the 40x40 pixels at (x, y) of the snapshot pack into.
inline std::string PackedFromSnapshot(const Snapshot& s, int x, int y) {
  std::string record(800, '\0');
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; c += 2)
      record[r * 20 + c / 2] = static_cast<char>((s.at(x + c, y + r) << 4) | s.at(x + c + 1, y + r));
  return record;
}
inline std::string PreviewRecord(const Snapshot& s) { return PackedFromSnapshot(s, PreviewLeft, PreviewTop); }

// A window of the dialogs stands at (x1, y1)-(x2, y2): dark grey border,
// light grey inside the border.
inline bool WindowShown(const Snapshot& s, int x1, int y1, int x2, int y2) {
  return s.at(x1, y1) == 8 && s.at(x2, y2) == 8 && s.at(x1 + 1, y1 + 1) == 8 && s.at(x1 + 2, y1 + 2) == 7 &&
         s.at(x2 - 2, y2 - 2) == 7;
}

// The disk error box stands at (100, 100)-(326, 143), its inner frame yellow.
inline bool DiskErrorBoxShown(const Snapshot& s) { return WindowShown(s, 100, 100, 326, 143) && s.at(104, 103) == 14; }

// Characters of white text in the author area (from the rightmost white
// pixel): 13 for "Tile Set By: " and the name's length; 0 when there is none.
inline int AuthorLength(const Snapshot& s) {
  for (int x = AuthorLine.x2; x >= AuthorLine.x1; --x)
    if (CountColour(s, x, AuthorLine.y1, x, AuthorLine.y2, 15) > 0) return (x - AuthorLine.x1) / 8 + 1;
  return 0;
}
// The author area is black all over.
inline bool AuthorAreaBlank(const Snapshot& s) { return CountColour(s, AuthorLine, 0) == 280 * 10; }

// The image label area holds a label (its colour-3 frame starts at its corner).
inline bool LabelShown(const Snapshot& s) {
  return s.at(ImageLabel.x1, ImageLabel.y1) == 3 && s.at(ImageLabel.x1, ImageLabel.y2) == 3;
}
// Width of the label's frame: 12 + 8 * length + 1 pixels along its top.
inline int LabelLength(const Snapshot& s) {
  int right = ImageLabel.x1;
  while (right < 639 && s.at(right + 1, ImageLabel.y1) == 3) ++right;
  return (right - ImageLabel.x1 - 12) / 8;
}

}  // namespace tilesetfixture
