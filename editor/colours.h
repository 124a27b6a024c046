#pragma once
// The palette the editor installs, the current and previous colours, and
// the "Color=" readout.

// PaletteTable, the register values rgbRGB for colour indices 0..15, is
// shared with everything else that shows tiles.
#include "setformat/palette.h"

void InstallPalette();
void SelectColour(int value);
void PickPaletteColour();
void SwapColours();
void ShowColourReadout();

// The digit or letter that names a colour index: "0".."9", "A".."F".
char ColourDigit(int value);
// The value of a colour key "0".."9", "A".."F" (either case), or -1.
int ColourKeyValue(int key);
