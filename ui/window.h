#pragma once
// Windows that save the screen under them, panels, bevelled boxes, the OK
// and Cancel buttons, justified text lines and number formatting.

#include <cstdint>
#include <string>
#include <string_view>

enum WindowSlot : int {
  commandSlot = 0,  // windows of editor commands
  boxSlot = 1,      // confirmation, message and disk error boxes
};

// The frame colour of the inner frame is the drawing colour current at the
// call; leaves the drawing colour at dark grey 8.
void OpenWindow(WindowSlot slot, int x1, int y1, int x2, int y2, int fill);
void CloseWindow(WindowSlot slot, int x1, int y1, int x2, int y2);

// popupSave: the one saved area under an open pull-down menu or the file
// selection dialog (never open at the same time). Restoring puts it back
// with its top-left corner at (x, y) and releases it.
void SavePopupArea(int x1, int y1, int x2, int y2);
void RestorePopupArea(int x, int y);
// Forgets every saved area: all slots free, no popup open.
void ResetWindowSlots();

void DrawPanel(int x1, int y1, int x2, int y2, int fill, int frame);
// A fill of NoFill (or any value above the colours) leaves the inside.
inline constexpr int NoFill = 16;
void DrawBevelBox(int x1, int y1, int x2, int y2, int fill, int frame, int edge);
void DrawOkButton(int centreX, int y);
void DrawCancelButton(int x, int y);
void DrawJustifiedLine(int x, int y, int width, std::string_view text);
std::string IntToText(std::int32_t value);
