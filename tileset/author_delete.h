#pragma once
// "Add Name To File (N)" and "Delete Tile Set (Alt-D)".
void AddAuthorName();
void DeleteTileSet();
