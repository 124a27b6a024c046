#pragma once
// "Save Tile (S)".

void SaveTileIntoSet();
