// Fuzzing the PCX decoder: any file image, decoded as the picture import
// decodes it and at a position where the last rows are cut, must stay
// inside the file and inside the four planes of the page.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "import/pcx_decode.h"

namespace {

// The page's planes, each exactly as large as a plane, so a write past one
// is a heap overflow that AddressSanitizer reports.
struct Planes {
  std::vector<std::uint8_t> plane[4];
  Planes() {
    for (auto& p : plane) p.assign(PcxPlaneBytes, 0);
  }
};

void Write(void* context, int offset, const std::uint8_t* bytes, int stride, int count) {
  // The sink's contract, checked on every write.
  if (count < 0 || stride < count || offset < 0 || offset + count > PcxPlaneBytes) std::abort();
  auto& planes = *static_cast<Planes*>(context);
  for (int plane = 0; plane < 4; ++plane)
    std::memcpy(planes.plane[plane].data() + offset, bytes + plane * stride, static_cast<std::size_t>(count));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader never hands the decoder more than its file image. The data
  // is copied so that a read one byte past the file is caught even where
  // the fuzzer's own buffer would allow it.
  const std::vector<std::uint8_t> file(data, data + std::min(size, PcxFileImageSize));
  static Planes planes;  // made once: what it holds does not matter
  const PlaneSink sink{&planes, &Write};
  const std::uint8_t status = DecodePcxPlanes(file, 0, 0, sink);
  if (status != PcxDecoded && status != PcxUnreadable) std::abort();
  DecodePcxPlanes(file, 79, 340, sink);
  return 0;
}
