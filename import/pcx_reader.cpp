// Loading a PCX file: the whole file image in one block, decoded into the
// planes of display page 1.

#include "import/pcx_reader.h"

#include "import/pcx_decode.h"
#include "platform/dos/dos.h"
#include "platform/graphics/colour_names.h"
#include "platform/graphics/graphics.h"
#include "ui/boxes.h"
#include "ui/disk_error.h"

namespace {

constexpr int PicturePage = 1;

// Decoded lines go straight into page 1's pixels.
std::uint8_t* PicturePagePixels(void*, int offset, int count) {
  return gfx::PixelRunToWrite(PicturePage, std::int64_t{offset} * PcxPixelsPerByte, count * PcxPixelsPerByte);
}

}  // namespace

std::string PcxFileName(const std::string& fileName) {
  if (fileName.find('.') != std::string::npos) return fileName;
  return fileName + ".pcx";
}

int ReadPcxFile(const std::string& fileName, std::vector<std::uint8_t>& image) {
  image.clear();
  dos::File file;
  if (int error = dos::Open(fileName, dos::Access::Read, file)) return error;
  image.resize(PcxFileImageSize);
  std::size_t total = 0;
  // One read as a rule; a short read before the end of the block is taken
  // up again so that a slow source cannot cut the picture.
  while (total < image.size()) {
    std::size_t got = 0;
    if (int error = dos::Read(file, image.data() + total, image.size() - total, got)) {
      image.clear();
      return error;
    }
    if (got == 0) break;
    total += got;
  }
  image.resize(total);
  // A failed close loses nothing of a file that was only read.
  dos::CloseAfterReading(file);
  return 0;
}

std::uint8_t DecodePcxImage(std::span<const std::uint8_t> file, int byteColumn, int row) {
  return DecodePcxLines(file, byteColumn, row, PcxLineSink{nullptr, &PicturePagePixels});
}

bool LoadPcxPicture(int byteColumn, int row, const std::string& fileName) {
  std::vector<std::uint8_t> image;
  if (int error = ReadPcxFile(PcxFileName(fileName), image)) {
    DiskErrorBox(static_cast<std::uint16_t>(error));
    return false;
  }
  if (DecodePcxImage(image, byteColumn, row) != PcxDecoded) {
    MessageBox(120, 42, Red, "Sorry, picture cannot be read.");
    return false;
  }
  return true;
}
