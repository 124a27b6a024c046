#pragma once
// The main loop's key maps: plain keys by their upper-case character,
// extended keys by their scan code. The colour keys "0".."9" and "A".."F"
// are tried before the plain table (see ColourKeyValue).

#include <cstdint>

struct KeyBinding {
  std::uint8_t code;
  void (*command)();
};

// The command for a key, or nullptr when the key is in no table (the main
// loop beeps then). Plain keys are looked up by their upper-case form.
using KeyCommand = void (*)();
KeyCommand FindPlainKeyCommand(std::uint8_t upperKey);
KeyCommand FindExtendedKeyCommand(std::uint8_t scanCode);
