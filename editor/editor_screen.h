#pragma once
// The fixed editor screen: frames, palette swatches, menu bar, the tile set
// grid and the tool panel. Every other part of the editor draws into the
// areas this layout leaves.

void DrawEditorScreen();
void DrawGridAndTools();
