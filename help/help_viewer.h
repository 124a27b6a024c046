#pragma once
// The help viewer over the help file orvale.hlp: one page at a time in a
// framed box over the editor, with NEXT, QUIT and PREV buttons.

#include <string>
#include <string_view>

#include "platform/dos/dos.h"

// The name the help file is opened under: "orvale.hlp" at start; after a
// failed open the full name the search found, or empty when it found nothing
// (later requests then show the missing-file box without searching again).
extern std::string helpFileName;
// helpFileName back to "orvale.hlp".
void ResetHelpState();

void ShowHelp();

// The box of a drawn page: its right and bottom edges.
struct HelpBox {
  int right = 0;
  int bottom = 0;
};
// Draws one page in a window of commandSlot: the paragraph (ending with the
// end mark) wrapped to `width` and justified, under the title when there is
// one ("!", colour letter, heading; empty for none).
HelpBox DrawHelpPage(int x, int y, int width, std::string_view paragraph, std::string_view title);

enum HelpButton : int {
  NoHelpButton = 0,  // a click, Space or Enter that hit no button
  NextButton = 1,
  QuitButton = 2,
  PrevButton = 3,
};
// Draws NEXT, QUIT and PREV on one row from `top` and waits for a choice.
int ChooseHelpButton(int left, int right, int top, int defaultButton);

// Opens the help file under helpFileName, searching for it when that fails
// (helpFileName then keeps what the search found). False when it is missing.
bool OpenHelpFile(dos::File& file);
