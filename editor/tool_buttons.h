#pragma once
// The nine tool buttons under the canvas; the current tool's is sunken.

#include "editor/editor_state.h"

void SelectTool(Tool tool);
