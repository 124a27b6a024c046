// The editor core's program-wide state and its start values.

#include "editor/editor_state.h"

EditorState editor;

void ResetEditorState() { editor = EditorState{}; }

void MarkTileModified() { editor.tileModified = true; }
