// "Import .PCX Picture (P)": the picture is shown full screen on display
// page 1, the user places a 34x34 square on it with the mouse or the arrow
// keys, and the square becomes the face of a fresh blank tile.

#include "import/import_picture.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/region_pointer.h"
#include "editor/screen_layout.h"
#include "editor/tile.h"
#include "import/pcx_reader.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "platform/input/key_codes.h"
#include "platform/input/keyboard.h"
#include "tileset/move_tile.h"
#include "tileset/tileset_state.h"
#include "tools/rubber_band.h"
#include "ui/feedback.h"
#include "ui/file_dialog.h"
#include "ui/pointer.h"

namespace {

constexpr int PicturePage = 1;
constexpr int EditorPage = 0;
constexpr int FrameColour = Yellow;
constexpr int StartX = 150;
constexpr int StartY = 80;
// The square covers centre - 17 .. centre + 16 both ways.
constexpr int FrameBefore = 17;
constexpr int FrameAfter = 16;
constexpr int FaceSize = FrameBefore + FrameAfter + 1;  // 34, the TileFace

// The importFrame: four XOR lines that share their end points, so the
// corners are XORed twice and stay as they were; drawing it again at the
// same place erases it.
void DrawImportFrame(int x, int y) {
  const int left = x - FrameBefore, right = x + FrameAfter;
  const int top = y - FrameBefore, bottom = y + FrameAfter;
  XorLine(left, top, right, top, FrameColour);
  XorLine(left, bottom, right, bottom, FrameColour);
  XorLine(left, top, left, bottom, FrameColour);
  XorLine(right, top, right, bottom, FrameColour);
}

// Lets the user place the square around (centreX, centreY). The frame
// follows the mouse when the mouse moves and the arrow keys otherwise: the
// keys may take it past the mouse driver's limits (to the screen's edges),
// where the driver cannot follow, so a mouse standing still at its limit
// does not pull the frame back. Returns false for Esc; `buttonHeld` tells
// whether a mouse button was down when the choice was made.
bool ChooseRegion(int& centreX, int& centreY, bool& buttonHeld) {
  // Where the mouse stands: put at the centre, or without a mouse the
  // position ReadPointer keeps returning.
  int mouseX = pointer.mousePresent ? centreX : pointer.previousPointer.x;
  int mouseY = pointer.mousePresent ? centreY : pointer.previousPointer.y;
  bool cancelled = false;
  DrawImportFrame(centreX, centreY);
  for (;;) {
    int buttons = 0, x = 0, y = 0;
    ReadPointer(buttons, x, y);
    buttonHeld = pointer.mousePresent && buttons != 0;
    // Each axis on its own: a key that moves the mouse along one axis
    // while the other stands clamped at the driver's limit must not
    // bring that clamped coordinate in.
    int candidateX = centreX, candidateY = centreY;
    if (x != mouseX) candidateX = mouseX = x;
    if (y != mouseY) candidateY = mouseY = y;
    if (keyboard::KeyPressed()) {
      const std::uint8_t key = keyboard::ReadKey();
      if (key == KeyEsc) cancelled = true;
      if (key == KeyEnter) buttons = 1;  // as if the left button were pressed
      if (key == 0) {
        // Each step is taken from the frame centre.
        switch (keyboard::ReadKey()) {
          case ScanUp:
            if (centreY > 0) candidateY = centreY - 1;
            break;
          case ScanDown:
            if (centreY < gfx::ScreenHeight - 1) candidateY = centreY + 1;
            break;
          case ScanLeft:
            if (centreX > 0) candidateX = centreX - 1;
            break;
          case ScanRight:
            if (centreX < gfx::ScreenWidth - 1) candidateX = centreX + 1;
            break;
          default: break;
        }
        SetMousePosition(candidateX, candidateY);
      }
    }
    if (candidateX != centreX || candidateY != centreY) {
      DrawImportFrame(centreX, centreY);
      centreX = candidateX;
      centreY = candidateY;
      DrawImportFrame(centreX, centreY);
    }
    // Only the left button alone confirms: not the right, not both.
    if (buttons == 1 || cancelled) break;
  }
  DrawImportFrame(centreX, centreY);
  return !cancelled;
}

// The part of the square that lies on the screen, with its place inside
// the square. A square reaching past an edge takes only what is on screen;
// the rest of the face stays as the blank tile has it.
struct Capture {
  gfx::ScreenImage image;
  int faceX = 0;
  int faceY = 0;
};

Capture CaptureSquare(int centreX, int centreY) {
  const int left = centreX - FrameBefore, top = centreY - FrameBefore;
  const int x1 = std::max(left, 0), y1 = std::max(top, 0);
  const int x2 = std::min(left + FaceSize - 1, gfx::ScreenWidth - 1);
  const int y2 = std::min(top + FaceSize - 1, gfx::ScreenHeight - 1);
  Capture capture;
  capture.faceX = x1 - left;
  capture.faceY = y1 - top;
  if (x1 <= x2 && y1 <= y2) capture.image = gfx::GetImage(x1, y1, x2, y2);
  return capture;
}

}  // namespace

void ImportPicture() {
  HidePointer();
  const bool carryOn = ConfirmDiscard();  // asks only when the tile is modified
  ShowPointerForRegion();
  if (!carryOn) return;

  const std::string name = SelectFile("*.PCX", "Select picture to import:");
  if (IsCancelled(name)) return;

  HidePointer();
  // The picture goes to page 1 while the editor is still shown, so that a
  // file that cannot be read is reported over the editor screen. Page 1 is
  // not cleared first: a smaller picture leaves the rest as it was.
  if (!LoadPcxPicture(0, 0, name)) {
    HidePointer();
    ShowPointerForRegion();
    return;
  }
  gfx::SetActivePage(PicturePage);
  gfx::SetVisualPage(PicturePage);

  int centreX = StartX, centreY = StartY;
  SetMousePosition(centreX, centreY);
  // The click that closed the file dialog must not confirm the region. (A
  // move while it is let go already counts: the frame will follow it.)
  WaitButtonsReleased();
  bool buttonHeld = false;
  const bool chosen = ChooseRegion(centreX, centreY, buttonHeld);
  // Nor may the press that confirmed it go on to act on the editor screen
  // (the pencil would draw where it is held).
  if (buttonHeld) WaitButtonsReleased();

  Capture capture;
  if (chosen) capture = CaptureSquare(centreX, centreY);
  gfx::SetActivePage(EditorPage);
  gfx::SetVisualPage(EditorPage);

  if (chosen) {
    NewTile();  // blank tile, label "<none>", tileModified false
    HidePointer();
    if (!capture.image.pixels.empty())
      gfx::PutImage(PreviewLeft + FaceFirstColumn + capture.faceX, PreviewTop + FaceFirstRow + capture.faceY,
                    capture.image);
    RedrawCanvasFromPreview();
    tileSet.currentSetName.clear();
    tileSet.lastTileNumber = 0;
  }
  ShowPointerForRegion();
}
