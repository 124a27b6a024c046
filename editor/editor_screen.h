#pragma once
// The fixed editor screen: frames, palette swatches, menu bar and the tile
// set grid. The tool panel is the tools' own (tools/tool_panel.h). Every
// other part of the editor draws into the areas this layout leaves.

void DrawEditorScreen();
