#pragma once
// The six pointer images.

#include <cstdint>

#include "ui/pointer.h"

// The 16x16 image of a shape, one colour index per pixel, 0 transparent.
const std::uint8_t* PointerImage(PointerShape shape);
