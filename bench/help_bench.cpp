// Paging back and forth at the end of a generated help file of 30,000
// pages: PREV (back one page and read it) against NEXT (read the page
// after), timed alternately in the same loop. The goal is that PREV costs
// what NEXT costs wherever the viewer stands; the ratio is reported as
// prev_over_next.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "help/help_file.h"
#include "help/help_pager.h"
#include "help/help_search.h"
#include "platform/dos/dos.h"

namespace {

constexpr int PageCount = 30000;

// A help file of PageCount pages, each a title and three body lines, in a
// directory of its own that goes when the benchmark ends.
struct GeneratedHelpFile {
  std::filesystem::path directory;
  std::filesystem::path path;
  GeneratedHelpFile() {
    directory =
        std::filesystem::temp_directory_path() / ("orvale-help-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(directory);
    path = directory / "orvale.hlp";
    std::ofstream out(path, std::ios::binary);
    out << PageCount << "\r\n";
    for (int page = 1; page <= PageCount; ++page)
      out << "4\r\n!DPage " << page << "\r\nThe help text of page " << page
          << " runs over\r\nthree lines of the file, joined\r\ninto one paragraph.\r\n";
  }
  ~GeneratedHelpFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

double Microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

void BM_HelpPrevAgainstNextAtPage30000(benchmark::State& state) {
  const GeneratedHelpFile generated;
  dos::File file;
  if (dos::Open(JoinDosName(dos::DosNameOfHostDirectory(generated.directory.string()), HelpFileBaseName),
                dos::Access::Read, file) != 0)
    return state.SkipWithError("cannot open the generated help file");
  HelpPager pager;
  pager.text = dos::ReadTextOf(file);
  HelpPage page;
  if (!BeginHelpPages(pager)) return state.SkipWithError("no page count");
  // NEXT through every page: the viewer stands on the last one.
  for (; pager.currentPage < PageCount; ++pager.currentPage)
    if (!ReadCurrentHelpPage(pager, page)) return state.SkipWithError("a page ends early");
  if (!ReadCurrentHelpPage(pager, page)) return state.SkipWithError("the last page ends early");

  std::chrono::steady_clock::duration prev{}, next{};
  for (auto _ : state) {
    // PREV from the page shown, the last one...
    auto start = std::chrono::steady_clock::now();
    SeekHelpPage(pager);
    const bool back = ReadCurrentHelpPage(pager, page);
    prev += std::chrono::steady_clock::now() - start;
    // ...then NEXT to the page after it.
    ++pager.currentPage;
    start = std::chrono::steady_clock::now();
    const bool on = ReadCurrentHelpPage(pager, page);
    next += std::chrono::steady_clock::now() - start;
    if (!back || !on || pager.currentPage != PageCount) return state.SkipWithError("lost the page");
    benchmark::DoNotOptimize(page.paragraph.data());
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["prev_us"] = Microseconds(prev) / runs;
  state.counters["next_us"] = Microseconds(next) / runs;
  state.counters["prev_over_next"] = Microseconds(prev) / Microseconds(next);
}
BENCHMARK(BM_HelpPrevAgainstNextAtPage30000)->Unit(benchmark::kMicrosecond);

}  // namespace
