#include "help/help_viewer.h"

#include <string>

#include "editor/region_pointer.h"
#include "help/help_file.h"
#include "help/help_limits.h"
#include "help/help_pager.h"
#include "help/help_search.h"
#include "help/help_wrap.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "ui/boxes.h"
#include "ui/feedback.h"
#include "ui/pointer.h"
#include "ui/window.h"

namespace {
constexpr const char* StartHelpFileName = "orvale.hlp";
}  // namespace

std::string helpFileName = StartHelpFileName;

void ResetHelpState() { helpFileName = StartHelpFileName; }

namespace {

// Where the viewer puts its page box and buttons.
constexpr int PageX = 164;
constexpr int PageY = 42;
constexpr int ButtonsLeft = 175;
constexpr int ButtonsRight = 459;
// A window's inner frame lies this far inside its right edge.
constexpr int InnerFrameInset = 4;

// A file that cannot be read to its counts is reported once, in words, and
// the editor goes on; the viewer never reads past the end or waits for lines
// that will not come.
void ShowDamagedHelpBox() { MessageBox(179, 94, Red, "Sorry, the help file is damaged."); }

void ShowMissingHelpBox() {
  HidePointer();
  gfx::SetColour(LightRed);
  OpenWindow(commandSlot, 168, 142, 463, 225, LightGrey);
  gfx::SetTextStyle(gfx::TextFont::Default, 1);
  gfx::SetColour(Red);
  gfx::OutTextXY(180, 165, "ERROR:  HELP FILE MISSING");
  gfx::SetColour(Blue);
  gfx::OutTextXY(180, 180, "You must have the help data file");
  gfx::OutTextXY(180, 190, "(ORVALE.HLP file) in the current");
  gfx::OutTextXY(180, 200, "directory to use help");
  pointer.previousPointer.x = 307;
  pointer.previousPointer.y = 210;
  SetMousePosition(307, 210);
  DrawOkButton(307, 204);
  ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
  WaitKeyOrClick(PointingPointer);
  HidePointer();
  CloseWindow(commandSlot, 168, 142, 463, 225);
  ShowPointerForRegion();
}

// The three buttons of one row; index 0 is NEXT.
struct ButtonRow {
  Region buttons[3];
};

ButtonRow HelpButtons(int left, int right, int top) {
  const int mid = (left + right) / 2;
  return {{{left, left + 37, top, top + 12}, {mid - 19, mid + 18, top, top + 12}, {right - 38, right, top, top + 12}}};
}

void DrawHelpButton(const Region& box, int centreX, const char* initial, const char* rest) {
  DrawButtonBox(box.left, box.top, box.right, box.bottom);
  gfx::SetColour(Red);
  gfx::OutTextXY(centreX, box.top + 11, initial);
  gfx::SetColour(Blue);
  gfx::OutTextXY(centreX, box.top + 11, rest);
}

// Puts the pointer on a button the way the arrow keys do.
void PlacePointerOnButton(const ButtonRow& row, int button) {
  const Region& box = row.buttons[button - 1];
  pointer.previousPointer.x = box.left + 18 + button;
  pointer.previousPointer.y = box.top + 7;
  SetMousePosition(pointer.previousPointer.x, pointer.previousPointer.y);
}

}  // namespace

HelpBox DrawHelpPage(int x, int y, int width, std::string_view paragraph, std::string_view title) {
  const std::vector<std::string> lines = WrapHelpParagraph(paragraph, width);
  const bool titled = !title.empty();
  const int count = static_cast<int>(lines.size());
  HelpBox box;
  box.right = x + width + 20;
  box.bottom = y + 10 * count + (titled ? 44 : 32);
  gfx::SetColour(DarkGrey);
  OpenWindow(commandSlot, x, y, box.right, box.bottom, LightGrey);
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);
  int bodyY = y + 6;
  if (titled) {
    // A heading wider than the box is cut inside the window's inner frame
    // rather than drawn across the frame and the screen beside the box.
    gfx::SetViewport(0, 0, box.right - InnerFrameInset - 1, gfx::ScreenHeight - 1, true);
    DrawShadowText(x + 10, y + 16, HelpTitleColour(title), DarkGrey, HelpTitleText(title));
    gfx::SetViewport(0, 0, gfx::ScreenWidth - 1, gfx::ScreenHeight - 1, false);
    bodyY += 12;
  }
  gfx::SetColour(Blue);
  for (int k = 1; k <= count; ++k) {
    const std::string& line = lines[k - 1];
    const int lineY = bodyY + 10 * k;
    if (k < count && !line.empty())
      DrawJustifiedLine(x + 10, lineY, width, line);
    else
      gfx::OutTextXY(x + 10, lineY, line);
  }
  return box;
}

int ChooseHelpButton(int left, int right, int top, int defaultButton) {
  const ButtonRow row = HelpButtons(left, right, top);
  const int mid = (left + right) / 2;
  gfx::SetTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Bottom);
  DrawHelpButton(row.buttons[0], left + 19, "N   ", " EXT");
  DrawHelpButton(row.buttons[1], mid, "Q   ", " UIT");
  DrawHelpButton(row.buttons[2], right - 19, "P   ", " REV");
  gfx::SetTextJustify(gfx::HorizontalJustify::Left, gfx::VerticalJustify::Bottom);

  // The pointer is drawn and steered by the arrow keys even without a mouse.
  const ForcedPointer forced;
  pointer.previousPointer.x = defaultButton == NextButton ? left + 18 : right - 19;
  pointer.previousPointer.y = top + 5;
  SetMousePosition(pointer.previousPointer.x, pointer.previousPointer.y);

  int choice = NoHelpButton;
  for (;;) {
    ShowPointer(pointer.previousPointer.x, pointer.previousPointer.y, PointingPointer);
    const std::uint8_t key = ReadKeyOrClick();
    HidePointer();
    const int under = HitRegion(pointer.previousPointer.x, pointer.previousPointer.y, 3, row.buttons);
    if (key == 0 || key == KeySpace || key == KeyEnter) {
      choice = under;
      break;
    }
    if (key == 'N') {
      choice = NextButton;
      break;
    }
    if (key == 'Q' || key == KeyEsc) {
      choice = QuitButton;
      break;
    }
    if (key == 'P') {
      choice = PrevButton;
      break;
    }
    if (key == LeftArrowCode && (under == QuitButton || under == PrevButton))
      PlacePointerOnButton(row, under - 1);
    else if (key == RightArrowCode && under != PrevButton)
      PlacePointerOnButton(row, under + 1);
  }
  return choice;
}

bool OpenHelpFile(dos::File& file) {
  if (helpFileName.empty()) return false;
  if (dos::Open(helpFileName, dos::Access::Read, file) == 0) return true;
  helpFileName = FindHelpFile();
  return !helpFileName.empty() && dos::Open(helpFileName, dos::Access::Read, file) == 0;
}

void ShowHelp() {
  HidePointer();
  dos::File file;
  if (!OpenHelpFile(file)) {
    ShowMissingHelpBox();
    return;
  }
  gfx::SetTextStyle(gfx::TextFont::Default, 1);
  HelpPager pager;
  pager.text = dos::ReadTextOf(file);
  bool readable = BeginHelpPages(pager);
  int defaultButton = NextButton;
  bool quit = false;
  // Page 1 is shown even when the file counts no pages.
  while (readable) {
    HelpPage page;
    if (!ReadCurrentHelpPage(pager, page) || CheckHelpPage(page) != HelpPageFault::None) {
      readable = false;
      break;
    }
    const HelpBox box = DrawHelpPage(PageX, PageY, HelpTextWidth, page.paragraph, page.title);
    int choice = NoHelpButton;
    while (choice == NoHelpButton) choice = ChooseHelpButton(ButtonsLeft, ButtonsRight, box.bottom - 20, defaultButton);
    CloseWindow(commandSlot, PageX, PageY, box.right, box.bottom);
    if (choice == NextButton)
      ++pager.currentPage;
    else if (choice == QuitButton)
      quit = true;
    else
      SeekHelpPage(pager);
    defaultButton = pager.currentPage == 1 ? NextButton : choice;
    if (quit || pager.currentPage > pager.pageCount) break;
  }
  dos::CloseAfterReading(file);
  if (!readable) ShowDamagedHelpBox();
  HidePointer();
  ShowPointerForRegion();
}
