#include "app/window_title.h"

#include "editor/editor_state.h"
#include "platform/session/session.h"
#include "tileset/tileset_state.h"

std::string WindowTitleFor(const std::string& setName, bool tileModified) {
  std::string title = setName;
  if (tileModified) title += title.empty() ? "*" : " *";
  return title.empty() ? "Orvale" : title + " - Orvale";
}

void ShowWindowTitle() {
  // A set deleted while the panel shows it is open no more, though its
  // tiles stay on the panel.
  session::SetWindowTitle(
      WindowTitleFor(tileSet.loadedSetErased ? std::string() : tileSet.loadedSetName, editor.tileModified));
}
