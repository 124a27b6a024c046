#pragma once
// The standard names of the 16 colour indices, for the colours the screen
// layout and the dialogs fix. What each index looks like is set by the
// palette the editor installs.

enum NamedColour : int {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  LightGrey = 7,
  DarkGrey = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  White = 15,
};
