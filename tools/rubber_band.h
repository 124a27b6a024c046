#pragma once
// The rubber bands of the drag tools (and the picture import's frame):
// pixels combined with the screen by XOR, so drawing a band twice leaves
// the screen as it was.

void XorPixel(int x, int y, int colour);
void XorLine(int x1, int y1, int x2, int y2, int colour);
// The 36 dots of the ellipse drag's band, in the current colour.
void XorCircleDots(int centreX, int centreY, int radius);
