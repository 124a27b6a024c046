#pragma once
void SwapTwoTiles();
