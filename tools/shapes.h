#pragma once
// The drag tools: line, box (outline, filled, recolour) and ellipse
// (outline, filled), with rubber bands drawn by XOR.

enum class BoxMode { Outline, Filled, Recolour };

void LineDrag();
void BoxDrag(BoxMode mode);
void EllipseDrag(bool filled);

void XorPixel(int x, int y, int colour);
void XorLine(int x1, int y1, int x2, int y2, int colour);
void XorCircleDots(int centreX, int centreY, int radius);
