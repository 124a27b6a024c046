// Fuzzing the help file reader: any bytes, read as the viewer reads the
// help file (lines cut as DOS text, page counts, titles, paragraphs), each
// page checked against the limits and wrapped, with the pages walked back
// and forth by NEXT and PREV. A page seen again after PREV must be exactly
// the page first read there.
//
// The first byte chooses the reader's block size and the next four the
// moves (a bit each: 1 NEXT, 0 PREV); the rest is the help file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_file.h"
#include "help/help_limits.h"
#include "help/help_pager.h"
#include "help/help_wrap.h"
#include "platform/dos/text_lines.h"

namespace {

constexpr std::size_t ChoiceBytes = 5;
constexpr int Moves = 32;
constexpr std::size_t MaxLine = 255;

struct Memory {
  const std::uint8_t* data;
  std::size_t size;
};

int ReadAt(void* context, std::int64_t offset, void* buffer, std::size_t count, std::size_t& bytesRead) {
  const Memory& memory = *static_cast<Memory*>(context);
  if (offset < 0) std::abort();  // the reader only seeks to offsets it gave out
  const auto start = static_cast<std::size_t>(offset);
  bytesRead = start >= memory.size ? 0 : std::min(count, memory.size - start);
  if (bytesRead > 0) std::memcpy(buffer, memory.data + start, bytesRead);
  return 0;
}

// The 8x8 font: 8 pixels a character.
int EightPixels(std::string_view text) { return static_cast<int>(text.size()) * 8; }

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The wrap keeps every word, in order, and a page that keeps the limits
// fits its box.
void CheckWrap(const HelpPage& page) {
  const HelpPageFault fault = CheckHelpPage(page, &EightPixels);
  const std::vector<std::string> lines = WrapHelpParagraph(page.paragraph, HelpTextWidth, &EightPixels);
  std::string_view body = page.paragraph;
  body = body.substr(0, body.find(HelpEndMark));
  std::vector<std::string_view> wrapped;
  for (const std::string& line : lines)
    for (std::string_view word : Words(line)) wrapped.push_back(word);
  if (wrapped != Words(body)) std::abort();
  if (fault != HelpPageFault::None) return;
  if (lines.size() > static_cast<std::size_t>(HelpMaxLines)) std::abort();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (i + 1 == lines.size() && !line.empty()) line.remove_suffix(1);  // the last keeps its end
    if (EightPixels(line) > HelpTextWidth) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < ChoiceBytes) return 0;
  const std::size_t blockSizes[] = {1, 2, 3, 7, 64, 255, 256, dos::TextBlockSize};
  std::uint32_t moves = 0;
  std::memcpy(&moves, data + 1, sizeof moves);
  Memory memory{data + ChoiceBytes, size - ChoiceBytes};

  HelpPager pager;
  pager.text.context = &memory;
  pager.text.read = &ReadAt;
  pager.text.blockSize = blockSizes[data[0] % (sizeof blockSizes / sizeof blockSizes[0])];

  // Every line the reader gives keeps the DOS limit.
  dos::TextReader lines = pager.text;
  std::string line;
  for (int n = 0; n < 100000 && dos::NextTextLine(lines, line); ++n)
    if (line.size() > MaxLine) std::abort();

  if (!BeginHelpPages(pager)) return 0;
  std::map<int, HelpPage> seen;
  for (int move = 0; move <= Moves; ++move) {
    HelpPage page;
    if (!ReadCurrentHelpPage(pager, page)) break;
    if (page.title.size() > MaxLine || page.paragraph.empty() || page.paragraph.back() != HelpEndMark) std::abort();
    const auto [first, isNew] = seen.try_emplace(pager.currentPage, page);
    if (isNew)
      CheckWrap(page);
    else if (first->second.title != page.title || first->second.paragraph != page.paragraph)
      std::abort();
    if (move == Moves) break;
    if (moves >> move & 1) {
      if (++pager.currentPage > pager.pageCount) break;  // NEXT on the last page closes the viewer
    } else {
      const int from = pager.currentPage;
      SeekHelpPage(pager);
      if (pager.currentPage != (from > 1 ? from - 1 : 1)) std::abort();
    }
  }
  return 0;
}
