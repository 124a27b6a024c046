#pragma once
// "Import .PCX Picture (P)": a 34x34 region of a picture becomes the face
// of a new tile.
void ImportPicture();
