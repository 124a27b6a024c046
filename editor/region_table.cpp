// The click regions of the main screen, in the order HitRegion tries them
// (the first that holds the point wins).

#include "editor/region_table.h"

const Region MainRegionTable[MainRegionCount] = {
    {294, 334, 25, 248},   //  1 palette swatches
    {51, 251, 22, 221},    //  2 canvas
    {0, 49, 0, 12},        //  3 menu bar "Help"
    {52, 105, 0, 12},      //  4 menu bar "Info"
    {108, 161, 0, 12},     //  5 menu bar "File"
    {164, 217, 0, 12},     //  6 menu bar "Edit"
    {220, 297, 0, 12},     //  7 menu bar "Options"
    {356, 409, 0, 12},     //  8 menu bar "Quit"
    {10, 34, 250, 274},    //  9 tool button 1 (Pencil)
    {35, 59, 250, 274},    // 10 tool button 2
    {60, 84, 250, 274},    // 11 tool button 3
    {85, 109, 250, 274},   // 12 tool button 4
    {110, 134, 250, 274},  // 13 tool button 5
    {135, 159, 250, 274},  // 14 tool button 6
    {160, 184, 250, 274},  // 15 tool button 7
    {185, 209, 250, 274},  // 16 tool button 8
    {210, 234, 250, 274},  // 17 tool button 9
    {2, 41, 71, 110},      // 18 undo slot 1
    {2, 41, 121, 160},     // 19 undo slot 2
    {2, 41, 171, 210},     // 20 undo slot 3
    {354, 639, 20, 325},   // 21 tile set panel
    {300, 353, 0, 12},     // 22 menu bar "Text"
};

MainRegion MainRegionAt(int x, int y) {
  return static_cast<MainRegion>(HitRegion(x, y, MainRegionCount, MainRegionTable));
}
