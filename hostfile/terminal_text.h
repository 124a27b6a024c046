#pragma once
// File names on a terminal. A name may hold any byte but "/" and NUL, and
// an escape sequence in one would be obeyed by the terminal that shows it:
// it could clear the screen, retitle the window or hide the rest of a
// message. Shown this way, control characters become visible escapes.

#include <string>
#include <string_view>

namespace hostfile {

// `text` with each control character (0..31 and 127) as \xHH and each
// backslash doubled, so what is shown can be read back unambiguously.
// Everything else, UTF-8 included, is left as it is.
std::string ForTerminal(std::string_view text);

}  // namespace hostfile
