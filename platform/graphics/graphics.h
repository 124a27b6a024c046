#pragma once
// Graphics operations on two 640x350 display pages of 16 colours.
//
// The pages are "chunky": one byte per pixel holding a colour index 0..15.
// The screen is the program's store (the working tile, the undo history and
// the tile set thumbnails live in it), so reads are exact and cheap.
//
// Coordinates of every drawing operation are relative to the viewport's
// corner and clipped to it when clipping is on; nothing is ever written
// outside a page, whatever the coordinates. Rectangles include both corners.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 350;
inline constexpr int PageCount = 2;
inline constexpr int BytesPerPlaneRow = ScreenWidth / 8;                   // 80
inline constexpr int PlaneBytesPerPage = BytesPerPlaneRow * ScreenHeight;  // 28,000

// Result codes of a graphics start, with their classic meanings.
inline constexpr int GrOk = 0;
inline constexpr int GrNoInitGraph = -1;
inline constexpr int GrNotDetected = -2;
inline constexpr int GrFileNotFound = -3;
inline constexpr int GrInvalidDriver = -4;
inline constexpr int GrNoLoadMem = -5;
inline constexpr int GrNoScanMem = -6;
inline constexpr int GrNoFloodMem = -7;
inline constexpr int GrFontNotFound = -8;
inline constexpr int GrNoFontMem = -9;
inline constexpr int GrInvalidMode = -10;
inline constexpr int GrError = -11;
inline constexpr int GrIoError = -12;
inline constexpr int GrInvalidFont = -13;
inline constexpr int GrInvalidFontNum = -14;
inline constexpr int GrInvalidVersion = -18;

enum class WriteMode { Copy, Xor };
enum class FillPattern { Empty, Solid, Interleave };
enum class TextFont { Default, Triplex };
enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Bottom, Centre, Top };

// A saved screen rectangle (what the old library kept in a heap block).
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, colour indices
};

// --- start and end -------------------------------------------------------
// The display driver and the stroked font are linked in; registering them
// only checks the tables. Both return a value >= 0 on success.
int RegisterDisplayDriver();
int RegisterTriplexFont();
// Starts graphics: opens the display back-end (the host's display: the
// window, or nothing in script mode), then clears both pages and resets
// every setting (colour 15, fill solid 15, copy mode, default font size 1,
// left/top justification as the old library had, full-screen viewport with
// clipping, pages 0/0, the default EGA palette). Returns GrOk or a negative
// result code; GraphicsResult() reports the same code.
int InitGraphics();
// What InitGraphics does after the display opened: both pages cleared and
// every setting reset, without touching the back-end (tests start afresh
// with it).
void ResetGraphics();
// Closes the back-end (the host's display); the pages keep their pixels
// so a snapshot taken afterwards still shows the last screen.
void CloseGraphics();
bool GraphicsActive();
int GraphicsResult();
std::string GraphicsErrorMessage(int code);

int MaxX();                                     // 639
int MaxY();                                     // 349
void GetAspectRatio(unsigned& x, unsigned& y);  // 7750, 10000

// --- palette and state ---------------------------------------------------
// Palette registers hold EGA 6-bit values rgbRGB.
void SetPalette(int index, int egaValue);
// What a register value looks like is setformat's EgaToRgb, shared with
// the tools that show tiles outside the editor.
int PaletteValue(int index);

void SetColour(int colour);
int GetColour();
void SetFillStyle(FillPattern pattern, int colour);
void SetLineStyleSolid();
void SetWriteMode(WriteMode mode);  // XOR applies to lines and rectangles
WriteMode GetWriteMode();

// --- drawing -------------------------------------------------------------
void Bar(int x1, int y1, int x2, int y2);    // fill, no outline
void Bar3D(int x1, int y1, int x2, int y2);  // depth 0: fill, then outline
void Rectangle(int x1, int y1, int x2, int y2);
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
int GetX();
int GetY();
// Aspect-corrected: horizontal radius r, vertical radius r * 7750 / 10000.
void Circle(int x, int y, int radius);
// Border-bounded 4-way fill with the fill style, inside the viewport.
void FloodFill(int x, int y, int borderColour);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);

std::size_t ImageSize(int x1, int y1, int x2, int y2);
ScreenImage GetImage(int x1, int y1, int x2, int y2);
void PutImage(int x, int y, const ScreenImage& image);  // copy mode

// --- text ----------------------------------------------------------------
void SetTextStyle(TextFont font, int size);
void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
// Text at a point, and at the current position (which advances by the
// text's width when the justification is left).
void OutTextXY(int x, int y, std::string_view text);
void OutText(std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// --- viewport and pages --------------------------------------------------
void SetViewport(int x1, int y1, int x2, int y2, bool clip);
void SetActivePage(int page);
void SetVisualPage(int page);
int ActivePage();
int VisualPage();

// --- direct display memory -----------------------------------------------
// Page pixels as bytes, 640 per row; for snapshots, the presenter and tests.
const std::uint8_t* PagePixels(int page);
// The page's pixels firstPixel .. firstPixel + count - 1 (640 to a row,
// running on into the next row), for a picture decoder to fill with colour
// indices; nullptr unless they all lie on the page. The run counts as
// changed, for the presenter to show again.
std::uint8_t* PixelRunToWrite(int page, std::int64_t firstPixel, int count);
// Draws an 800-byte packed tile record (20 bytes per row, left pixel in the
// high nibble) 1:1 with its top-left pixel at (x, y) of the given page.
void DrawPackedTile(int page, int x, int y, const std::uint8_t* record);

// Bumped whenever the visual page's pixels, the visual page or the palette
// change: the presenter shows a new frame only when it moved.
std::uint64_t VisualGeneration();

// --- what the presenter must show ---------------------------------------
// A rectangle of the screen, corners included.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool operator==(const ScreenRect&) const = default;
};

inline constexpr int MaxChangedRects = 8;

// What changed on the visual page since the presenter last took it: a few
// rectangles that hold every changed pixel (and maybe some unchanged ones
// around them), or the whole screen after a page flip, a palette change or
// a reset. Every drawing operation marks what it drew, so a frame costs
// what changed rather than the window's size.
struct VisualChanges {
  bool everything = false;
  int count = 0;
  std::array<ScreenRect, MaxChangedRects> rects{};
};

VisualChanges TakeVisualChanges();

}  // namespace gfx
