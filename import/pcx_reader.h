#pragma once
// Reading a PCX picture file onto display page 1, where the picture import
// lets the user choose a region of it. Only page 1's memory is written; the
// caller chooses which page is shown.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The name that is opened: ".pcx" is added when the name has no full stop
// anywhere (so ..\PIC stays as it is).
std::string PcxFileName(const std::string& fileName);

// Reads the first PcxFileImageSize bytes of the file (all of a shorter
// one) into `image`. Returns 0 or the DOS error code of the failed open or
// read.
int ReadPcxFile(const std::string& fileName, std::vector<std::uint8_t>& image);

// Decodes a file image onto page 1 with the picture's top-left pixel at
// (8 * byteColumn, row). PcxDecoded, or PcxUnreadable when the header
// describes a picture the decoder cannot show (nothing is written then).
std::uint8_t DecodePcxImage(std::span<const std::uint8_t> file, int byteColumn, int row);

// Reads the file and draws the picture onto page 1. A file that cannot be
// opened or read is reported with the disk error box, a picture the
// decoder refuses with a message box; either way page 1 is unchanged and
// the result is false. True when the picture has been decoded.
bool LoadPcxPicture(int byteColumn, int row, const std::string& fileName);
