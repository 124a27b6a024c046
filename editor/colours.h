#pragma once
// The palette the editor installs, the current and previous colours, and
// the "Color=" readout.

#include <array>

// EGA register values rgbRGB for colour indices 0..15.
extern const std::array<int, 16> PaletteTable;

void InstallPalette();
void SelectColour(int value);
void PickPaletteColour();
void SwapColours();
void ShowColourReadout();
