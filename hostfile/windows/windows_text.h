#pragma once
// Names between Windows and the program. Windows names files in UTF-16,
// the program (as on Linux) in UTF-8. A Windows name may hold a half of a
// surrogate pair on its own, which UTF-8 cannot say; such a half is written
// as the three bytes UTF-8 would give its code point (the form known as
// WTF-8), so every name Windows gives comes back to it unchanged.

#include <string>
#include <string_view>

namespace windows_text {

// UTF-16 (or lone surrogates) to UTF-8 (WTF-8).
std::string Narrow(std::wstring_view wide);
// UTF-8 (WTF-8) to UTF-16. A byte that starts no character of it becomes
// U+FFFD, which no file name on the disk can match by accident.
std::wstring Widen(std::string_view narrow);

}  // namespace windows_text
