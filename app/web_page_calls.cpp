// What the web page (web/disk.js) asks the program itself, so that the
// page and the program never disagree about a file: whether an upload can
// be used at all, by the same rules tilset and the import follow, and the
// name the program lists a file under. Built into the web edition only;
// the page calls these between the program's own steps, never while one
// runs.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "import/pcx_decode.h"
#include "platform/dos/dos_names.h"
#include "setformat/set_file_check.h"

namespace {

// What the page hands over: two names (UTF-8, ending in a zero byte) and
// the first bytes of a file.
constexpr std::size_t NameRoom = 1024;
std::array<char, NameRoom> firstName{};
std::array<char, NameRoom> secondName{};
std::array<std::uint8_t, SetCheckBytes> head{};
std::string answer;

std::string NameIn(std::array<char, NameRoom>& room) {
  room.back() = 0;
  return room.data();
}

}  // namespace

extern "C" {

[[gnu::used]] char* orvale_page_first_name() { return firstName.data(); }
[[gnu::used]] char* orvale_page_second_name() { return secondName.data(); }
[[gnu::used]] std::uint8_t* orvale_page_head() { return head.data(); }
[[gnu::used]] int orvale_page_head_size() { return static_cast<int>(head.size()); }

// Why a file of `size` bytes whose first bytes are in the head cannot be
// uploaded as a tile set (`picture` 0) or a PCX picture (1): words that
// follow its name, or "" when it can.
[[gnu::used]] const char* orvale_upload_problem(int picture, double size) {
  const auto total = static_cast<std::int64_t>(size);
  const auto held =
      static_cast<std::size_t>(std::clamp<std::int64_t>(total, 0, static_cast<std::int64_t>(SetCheckBytes)));
  const std::span<const std::uint8_t> bytes(head.data(), held);
  answer = picture ? PcxFileProblem(bytes, total) : SetFileProblem(bytes, total);
  return answer.c_str();
}

// The name the program lists the entry named by the second name in the
// host folder named by the first under: "MYD91C~1.TIL" for "my tile
// set.til"; "" when the folder cannot be read.
[[gnu::used]] const char* orvale_listed_name() {
  answer = dos::DosNameOfEntry(NameIn(firstName), NameIn(secondName));
  return answer.c_str();
}

}  // extern "C"
