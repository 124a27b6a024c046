#pragma once
// Small tile set files for the tile set scenarios, and checks of the panel,
// the preview and windows on a snapshot.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/snapshot.h"

namespace tilesetfixture {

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

inline int SlotLeft(int slot) { return 354 + 41 * ((slot - 1) % 7); }
inline int SlotTop(int slot) { return 20 + 51 * ((slot - 1) / 7); }

// The slot shows fixture tile `tag` (for slot 1 after a read, the first 42
// pixels black).
inline ::testing::AssertionResult SlotShowsTile(const testsupport::Snapshot& s, int slot, int tag,
                                                bool authorBytesBlack = false) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) {
      int expected = TilePixel(tag, c, r);
      if (authorBytesBlack && r * 40 + c < 42) expected = 0;
      const int got = s.at(SlotLeft(slot) + c, SlotTop(slot) + r);
      if (got != expected)
        return ::testing::AssertionFailure() << "slot " << slot << " pixel (" << c << "," << r << ") is " << got
                                             << ", tile " << tag << " has " << expected;
    }
  return ::testing::AssertionSuccess();
}

// The slot shows the record's pixels.
inline ::testing::AssertionResult SlotShowsRecord(const testsupport::Snapshot& s, int slot,
                                                  const std::string& record) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) {
      const unsigned char byte = static_cast<unsigned char>(record[r * 20 + c / 2]);
      const int expected = c % 2 == 0 ? byte >> 4 : byte & 15;
      const int got = s.at(SlotLeft(slot) + c, SlotTop(slot) + r);
      if (got != expected)
        return ::testing::AssertionFailure() << "slot " << slot << " pixel (" << c << "," << r << ") is " << got
                                             << ", the record has " << expected;
    }
  return ::testing::AssertionSuccess();
}

// Black inside, colour 6 on its own border.
inline ::testing::AssertionResult SlotIsEmpty(const testsupport::Snapshot& s, int slot) {
  const int x = SlotLeft(slot), y = SlotTop(slot);
  const int inside = testsupport::CountColour(s, x + 1, y + 1, x + 38, y + 38, 0);
  const int border = testsupport::CountColour(s, x, y, x + 39, y + 39, 6);
  if (inside == 38 * 38 && border == 156) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "slot " << slot << ": " << inside << " black inside, " << border
                                       << " brown on the border";
}

// The working tile (the preview at (2, 21)) is fixture tile `tag`.
inline ::testing::AssertionResult PreviewShowsTile(const testsupport::Snapshot& s, int tag,
                                                   bool authorBytesBlack = false) {
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) {
      int expected = TilePixel(tag, c, r);
      if (authorBytesBlack && r * 40 + c < 42) expected = 0;
      if (s.at(2 + c, 21 + r) != expected)
        return ::testing::AssertionFailure() << "preview pixel (" << c << "," << r << ") is " << s.at(2 + c, 21 + r);
    }
  return ::testing::AssertionSuccess();
}

// The record the 40x40 pixels at (x, y) of the snapshot pack into.
inline std::string PackedFromSnapshot(const testsupport::Snapshot& s, int x, int y) {
  std::string record(800, '\0');
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; c += 2)
      record[r * 20 + c / 2] = static_cast<char>((s.at(x + c, y + r) << 4) | s.at(x + c + 1, y + r));
  return record;
}
inline std::string PreviewRecord(const testsupport::Snapshot& s) { return PackedFromSnapshot(s, 2, 21); }

// A window of the dialogs stands at (x1, y1)-(x2, y2): dark grey border,
// light grey inside the border.
inline bool WindowShown(const testsupport::Snapshot& s, int x1, int y1, int x2, int y2) {
  return s.at(x1, y1) == 8 && s.at(x2, y2) == 8 && s.at(x1 + 1, y1 + 1) == 8 && s.at(x1 + 2, y1 + 2) == 7 &&
         s.at(x2 - 2, y2 - 2) == 7;
}

// The image label area holds a label (its colour-3 frame starts at (50, 294)).
inline bool LabelShown(const testsupport::Snapshot& s) { return s.at(50, 294) == 3 && s.at(50, 312) == 3; }
// Width of the label's frame: 62 + 8 * length - 50 + 1 pixels along its top.
inline int LabelLength(const testsupport::Snapshot& s) {
  int right = 50;
  while (right < 639 && s.at(right + 1, 294) == 3) ++right;
  return (right - 62) / 8;
}

}  // namespace tilesetfixture
