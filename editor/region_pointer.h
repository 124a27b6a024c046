#pragma once
// Which pointer image the main screen shows where: the hand off every
// region, the current tool's image on the canvas, the pointing hand on
// every other region.

#include "editor/region_table.h"
#include "ui/pointer.h"

PointerShape ShapeForRegion(MainRegion region);
PointerShape ShapeForCanvas();
// Shows the pointer at previousPointer with the image for the main-screen
// region there; nearly every command ends with it.
void ShowPointerForRegion();

// The drawing protocol of a main-screen command as a scope: the pointer is
// hidden while it lives and shown again at its end with ShowPointerForRegion,
// wherever previousPointer then stands, on every way out. `needed` false:
// the pointer cannot be in the way, and the scope leaves it alone.
class PointerHiddenForDrawing {
 public:
  explicit PointerHiddenForDrawing(bool needed = true) : hidden_(needed) {
    if (hidden_) HidePointer();
  }
  ~PointerHiddenForDrawing() {
    if (hidden_) ShowPointerForRegion();
  }
  PointerHiddenForDrawing(const PointerHiddenForDrawing&) = delete;
  PointerHiddenForDrawing& operator=(const PointerHiddenForDrawing&) = delete;

 private:
  bool hidden_;
};
