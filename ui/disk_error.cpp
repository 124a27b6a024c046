// The box that names a DOS error code in words and waits for a key.

#include "ui/disk_error.h"

#include <utility>

#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/keyboard.h"
#include "ui/window.h"

namespace {

const std::pair<std::uint16_t, const char*> ErrorTexts[] = {
    {1, "Invalid function number"},
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {12, "Invalid file access code"},
    {15, "Invalid drive number"},
    {100, "Disk read error"},
    {101, "Disk write error"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {151, "Unknown unit"},
    {152, "Printer not ready"},
    {153, "Unknown command"},
    {154, "CRC error in data"},
    {156, "Disk seek"},
    {158, "Sector not found"},
    {159, "Printer out of paper"},
    {160, "Device write fault"},
    {161, "Device read fault"},
    {162, "Hardware failure"},
};

}  // namespace

std::string DiskErrorText(std::uint16_t code) {
  for (const auto& [known, text] : ErrorTexts)
    if (known == code) return text;
  return "Unknown";
}

void DiskErrorBox(std::uint16_t code, std::string_view note) {
  // Refusals DOS never made are shown as the access denied it would have
  // given, with a line that says why.
  if (code == dos::ErrForeignLink || code == dos::ErrInUse) {
    note = code == dos::ErrForeignLink ? "Another user's link." : "In use; try again.";
    code = dos::ErrAccessDenied;
  }
  const std::string text = DiskErrorText(code);
  const int noteHeight = note.empty() ? 0 : 11;
  const int bottom = 143 + noteHeight;
  gfx::SetTextStyle(gfx::TextFont::Default, 1);
  gfx::SetColour(Yellow);
  OpenWindow(boxSlot, 100, 100, 326, bottom, LightGrey);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  // Each line is built by appending: GCC 12 warns (-Wrestrict, wrongly) on
  // a literal added in front of a temporary string.
  std::string codeLine = "Error ";
  codeLine += IntToText(code);
  codeLine += '.';
  std::string textLine = text;
  textLine += '.';
  gfx::SetColour(Red);
  gfx::OutTextXY(110, 115, codeLine);
  gfx::OutTextXY(110, 126, textLine);
  if (!note.empty()) gfx::OutTextXY(110, 137, note);
  gfx::SetColour(Blue);
  gfx::OutTextXY(110, 137 + noteHeight, "Hit any key to continue...");
  // Only the keyboard ends the box; a click does nothing.
  if (keyboard::ReadKey() == 0) keyboard::ReadKey();
  CloseWindow(boxSlot, 100, 100, 326, bottom);
}
