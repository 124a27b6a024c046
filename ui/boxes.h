#pragma once
// Modal boxes and input waits: the YES/NO confirmation, the message box
// with OK, and the key-or-click reads used inside command windows.

#include <cstdint>
#include <string_view>

#include "platform/input/key_codes.h"

// Up to three lines separated by character 13. True only for YES.
bool ConfirmBox(int x, int y, std::string_view message);
// Neither: a click, Space or Enter while the pointer stood on neither button.
enum class YesNoChoice : int { Neither = 0, Yes = 1, No = 2 };
YesNoChoice ChooseYesNo(int xYes, int xNoRight, int yTop);
void MessageBox(int x, int y, int textColour, std::string_view message);
// A key in upper case, an extended key as its scan code + 128 (mod 256),
// or 0 for a mouse press (returned after the release).
std::uint8_t ReadKeyOrClick();
// 1 when a key is waiting (left unread), 0 after a press.
int WaitForInput();

// ReadKeyOrClick returns an extended key as its scan code plus this.
inline constexpr int ExtendedKeyOffset = 128;
// ReadKeyOrClick codes of the arrow keys.
inline constexpr std::uint8_t LeftArrowCode = ScanLeft + ExtendedKeyOffset;
inline constexpr std::uint8_t RightArrowCode = ScanRight + ExtendedKeyOffset;
