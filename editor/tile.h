#pragma once
// The working tile: its pixels live 1:1 in the PreviewArea of the screen,
// shown magnified in the Canvas, with the keyboard cursor and the X/Y
// readout. Unless said otherwise these are called with the pointer hidden
// and leave it hidden.

#include "ui/pointer.h"

// PreviewArea: tile pixel (c, r) is screen pixel (2 + c, 21 + r).
inline constexpr int PreviewLeft = 2;
inline constexpr int PreviewTop = 21;
inline constexpr int TileSize = 40;
// TileFace: columns 5..38, rows 1..34.
inline constexpr int FaceFirstColumn = 5;
inline constexpr int FaceLastColumn = 38;
inline constexpr int FaceFirstRow = 1;
inline constexpr int FaceLastRow = 34;
// Canvas: cell (c, r) is the square (52 + 5c, 22 + 5r)-(55 + 5c, 25 + 5r).
inline constexpr int CanvasCellLeft = 52;
inline constexpr int CanvasCellTop = 22;
inline constexpr int CanvasPitch = 5;

// Screen position to canvas cell, division truncating toward zero.
inline int CanvasColumnAt(int x) { return (x - 52) / 5; }
inline int CanvasRowAt(int y) { return (y - 22) / 5; }

// Pixels outside the 40x40 tile are ignored (mirror images can fall there).
void PutTilePixel(int column, int row, int colour);
int GetTilePixel(int column, int row);
void PlotCell(int column, int row, int colour, bool withMirrors);
void PlotAtCursor(bool withMirrors);
void RedrawCanvasFromPreview();
void DrawCanvasGrid();
void NewTile();
void ToggleCursorMark();
// One of the 15 cursor keys, by its extended scan code.
void MoveCursor(int scanCode);
bool IsCursorKey(int scanCode);
void PencilPlot();
void PlotAndStep();
// Moves the pointer image over the canvas (snapping when snapCursor is on)
// and updates the readout; x and y may be replaced by the snapped position.
void TrackPointerOnCanvas(PointerShape shape, int& x, int& y);
