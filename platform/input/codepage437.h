#pragma once
// Typed text, as the host gives it (UTF-8), in the program's character set,
// code page 437. Every back-end that turns host keys into BIOS keys uses it.

#include <string>
#include <string_view>

namespace display {

// UTF-8 text to code page 437; characters the code page lacks are dropped,
// and so are malformed bytes.
std::string TextToCodePage437(std::string_view utf8);

// Code page 437 text (a file name, a title) as UTF-8 for the host; control
// characters become "?".
std::string CodePage437ToUtf8(std::string_view text);

// One Unicode character in code page 437, or -1 when the code page lacks it.
int CodePage437(char32_t c);

}  // namespace display
