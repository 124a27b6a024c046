#pragma once
// Program-wide state of the editor core, with the start values the editor
// begins with. Start-up sets the remaining ones (the start drive and
// directory, screen size, aspect ratio) once graphics are up.

#include <cstdint>
#include <string>

#include "editor/tool_row.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"

// A cell of the canvas: tile column and row 0..39.
struct CellPosition {
  int column = 0;
  int row = 0;
};

struct EditorState {
  int startDrive = 0;                 // the drive current at start and
  dos::DirectoryMark startDirectory;  //   its directory, both restored at exit
  int screenMaxX = 639;
  int screenMaxY = 349;
  unsigned aspectX = 7750;
  unsigned aspectY = 10000;
  int currentColour = Black;             // what every plot and tool draws with
  int previousColour = White;            // the colour before the last choice
  CellPosition cursorCell;               // the keyboard cursor (CursorCell)
  const ToolRow* currentTool = nullptr;  // chosen with SelectTool (tools/); none: the arrow on the canvas
  bool snapCursor = true;
  bool mirrorLeftRight = false;
  bool mirrorTopBottom = false;
  bool tileModified = false;         // guards unsaved work (MarkTileModified)
  int readoutColumn = 40;            // numbers last written in the X/Y
  int readoutRow = 40;               //   readout; 40 = nothing shown yet
  std::uint8_t lastExtendedKey = 0;  // second code of the last extended key
};

extern EditorState editor;

// Gives every editor state its start value again (part of
// ResetProgramState).
void ResetEditorState();

// The working tile differs from what was last saved or taken into the
// editor: quitting, clearing and moving a tile in ask first.
void MarkTileModified();
