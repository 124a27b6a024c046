#pragma once
// The keyboard as the BIOS gave it: a buffer of 15 keys, each a character
// code, or 0 followed by a scan code for an extended key (F1, arrows, Alt
// and Ctrl combinations).

#include <cstdint>

namespace keyboard {

inline constexpr int BufferSize = 15;

// Polls: each pumps host events (or applies the next script step).
bool KeyPressed();
// Waits for a key. An extended key reads as 0, then the next call returns
// its scan code without waiting.
std::uint8_t ReadKey();
// Drops every waiting key without polling the host, so a flush can never
// swallow a key that has not been typed yet.
void Flush();

// Back-end side: a key arrives. `character` 0 means extended with `scan`.
// Keys beyond the buffer's 15 are dropped, as the BIOS dropped them.
void PushKey(std::uint8_t character, std::uint8_t scan);
// Keys waiting (an extended key counts once until its 0 has been read).
int WaitingCount();
void Reset();

}  // namespace keyboard
