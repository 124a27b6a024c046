#pragma once
// The working tile: its pixels live 1:1 in the preview area of the screen
// and are shown magnified in the canvas (editor/screen_layout.h says
// where). Unless said otherwise these are called with the pointer hidden
// and leave it hidden.

// Pixels outside the 40x40 tile are ignored (mirror images can fall there).
void PutTilePixel(int column, int row, int colour);
int GetTilePixel(int column, int row);
void PlotCell(int column, int row, int colour, bool withMirrors);
void PlotAtCursor(bool withMirrors);
void RedrawCanvasFromPreview();
// A blank tile, its label "<none>", nothing unsaved; hides and shows the
// pointer itself.
void NewTile();
