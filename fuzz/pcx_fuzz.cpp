// Fuzzing the PCX decoder: any file image, decoded as the picture import
// decodes it and at a position where the last rows are cut, must stay
// inside the file and inside the page, writing only colour indices. A file
// the upload check takes for a picture is one the decoder shows.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "import/pcx_decode.h"

namespace {

// The page's pixels, exactly as many as a page holds, so a line placed
// past it is a heap overflow that AddressSanitizer reports.
struct Page {
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{PcxPlaneBytes} * PcxPixelsPerByte);
  std::size_t lineStart = 0;
  std::size_t lineSize = 0;
};

// Every line handed out must come back filled with colour indices 0..15.
void CheckLastLine(const Page& page) {
  const auto line = page.pixels.begin() + static_cast<std::ptrdiff_t>(page.lineStart);
  if (std::any_of(line, line + static_cast<std::ptrdiff_t>(page.lineSize), [](std::uint8_t c) { return c > 15; }))
    std::abort();
}

std::uint8_t* Line(void* context, int offset, int count) {
  // The sink's contract, checked on every line.
  if (count < 0 || offset < 0 || offset + count > PcxPlaneBytes) std::abort();
  auto& page = *static_cast<Page*>(context);
  CheckLastLine(page);
  page.lineStart = static_cast<std::size_t>(offset) * PcxPixelsPerByte;
  page.lineSize = static_cast<std::size_t>(count) * PcxPixelsPerByte;
  std::memset(page.pixels.data() + page.lineStart, 0xFF, page.lineSize);
  return page.pixels.data() + page.lineStart;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader never hands the decoder more than its file image. The data
  // is copied so that a read one byte past the file is caught even where
  // the fuzzer's own buffer would allow it.
  const std::vector<std::uint8_t> file(data, data + std::min(size, PcxFileImageSize));
  static Page page;  // made once: what it holds does not matter
  const PcxLineSink sink{&page, &Line};
  const std::uint8_t status = DecodePcxLines(file, 0, 0, sink);
  if (status != PcxDecoded && status != PcxUnreadable) std::abort();
  if (PcxFileProblem(file, static_cast<std::int64_t>(size)).empty() && status != PcxDecoded) std::abort();
  CheckLastLine(page);
  DecodePcxLines(file, 79, 340, sink);
  CheckLastLine(page);
  return 0;
}
