#pragma once
// A tile of the panel becomes the working tile; the unsaved-changes guard.

void MoveTileIntoEditor(int index);
// A press in the panel region: the slot under the pointer.
void ClickTileSetPanel();
void LoadTileCommand();
// True: continue (nothing unsaved, or the user agreed); false: stop.
bool ConfirmDiscard();
