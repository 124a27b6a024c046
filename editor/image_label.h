#pragma once
// The image label under the canvas: "Image: NAME(N)", or "<none>" for a
// new tile.

#include <string>

// `number` 0 shows the name alone.
void ShowImageLabel(const std::string& name, int number);
