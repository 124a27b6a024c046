// The C++ side of bench/pcx_compare.sh: times our decoder into display
// page 1 and the plain four-plane expansion loop in the same round,
// alternating which goes first, for a driver that times Pillow between
// the rounds. Reads one count N a line from standard input and answers
// with the microseconds per decode of each side, "OURS PLAIN".
//
//   pcx_pair [PICTURE]        (default data/SAMPLE.PCX)

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "bench/pcx_workloads.h"

namespace {

template <typename Work>
double MicrosecondsEach(int count, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) work();
  const auto stop = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(stop - start).count() / count;
}

}  // namespace

int main(int argc, char** argv) {
  const auto file = argc > 1 ? pcxbench::PictureBytes(argv[1]) : pcxbench::PictureBytes();
  if (file.size() <= PcxHeaderSize || pcxbench::DecodeToPage(file) != PcxDecoded) {
    std::fprintf(stderr, "pcx_pair: no picture the decoder takes\n");
    return 1;
  }
  static pcxbench::PlainExpansion plain;
  volatile std::uint8_t sink = 0;
  const auto ours = [&] { sink = pcxbench::DecodeToPage(file); };
  const auto limit = [&] {
    plain.Run();
    sink = plain.pixels[static_cast<std::size_t>(sink) * 8];
  };
  bool oursFirst = true;
  std::string line;
  while (std::getline(std::cin, line)) {
    const int count = std::stoi(line);
    double oursTime = 0, plainTime = 0;
    if (oursFirst) {
      oursTime = MicrosecondsEach(count, ours);
      plainTime = MicrosecondsEach(count, limit);
    } else {
      plainTime = MicrosecondsEach(count, limit);
      oursTime = MicrosecondsEach(count, ours);
    }
    oursFirst = !oursFirst;
    std::printf("%.3f %.3f\n", oursTime, plainTime);
    std::fflush(stdout);
  }
  return 0;
}
