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
