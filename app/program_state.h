#pragma once
// All program-wide state of the editor, and the one reset that gives it its
// start values. Each piece belongs to the folder that works on it, which
// keeps its own struct and its own reset; app/ is the only layer that
// knows every one of them, so the list and the reset live here.
//
//   ui/pointer.h             pointer (PointerAndMouse): pointerState,
//                            previousPointer, mousePresent, pointerForced,
//                            pointerVisible, pointerBackground, drawnX/drawnY
//   ui/feedback.h            clickSoundEnabled
//   ui/window.h              the saved areas of commandSlot, boxSlot and
//                            popupSave (private to window.cpp)
//   editor/editor_state.h    editor (EditorState): startDrive,
//                            startDirectory, screenMaxX/Y, aspectX/Y,
//                            currentColour, previousColour, cursorCell,
//                            currentTool (its row of the tool table),
//                            snapCursor, mirrorLeftRight,
//                            mirrorTopBottom, tileModified,
//                            readoutColumn/Row, lastExtendedKey
//   tools/text_menu.h        textOptions (TextOptions): textJustify,
//                            textFont, textBorder
//   tileset/tileset_state.h  tileSet (TileSetState): currentSetName,
//                            loadedSetName, selectedFileName, tileCount,
//                            lastTileNumber
//   help/help_viewer.h       helpFileName
//
// The machine below them (display pages, palette and drawing state, the
// keyboard buffer, the mouse driver, the speaker, the session's options) is
// platform/'s; session::Begin and gfx::InitGraphics start it.

// Start-up calls it first; so does every test that starts the program
// afresh in its process.
void ResetProgramState();
