// The C++ side of bench/goals.sh for the file dialog: one opening of the
// dialog (read, name and list the folder, draw, close on Esc) against a
// bare readdir loop of the same folder, round by round.
//
//   dialog_pair SCRATCH ROUNDS COUNT...
//
// Makes, under SCRATCH, two folders of each COUNT for each kind of name:
// "upper" (T0012345.TIL, already 8.3), "lower" (t0012345.til, 8.3 in
// another spelling) and "long" (tile set 12345.til, shown under aliases).
// Each round, in one folder and then its twin:
//   readdir     the host's own listing, names only;
//   first       an opening in a folder the dialog has not read lately
//               (its twin was read last);
//   reopen      the same opening again, the folder unchanged;
//   pattern     an opening with another pattern ("T*.*").
// Prints one line per kind and count: the medians in milliseconds, and the
// medians of the ratios taken round by round (first / readdir, reopen /
// first, pattern / first), so a moment of load elsewhere slows both sides
// of the ratio alike.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/dialog_session.h"
#include "ui/file_dialog.h"

namespace {

namespace fs = std::filesystem;
using dialogbench::HostListing;
using dialogbench::Median;

// A folder changed this recently is read afresh at every opening (a change
// in the same tick of the clock would not show in its times), so the
// folders are left alone this long before they are timed.
constexpr auto SettleTime = std::chrono::milliseconds(2500);

struct Kind {
  const char* name;
  char letter;  // of the folders' names
  std::string (*entry)(int);
};

std::string Upper(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "T%07d.TIL", i);
  return name;
}
std::string Lower(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "t%07d.til", i);
  return name;
}
std::string Long(int i) { return "tile set " + std::to_string(10000 + i) + ".til"; }

const Kind Kinds[] = {{"upper", 'U', Upper}, {"lower", 'L', Lower}, {"long", 'N', Long}};

// The folders are named in upper-case 8.3 ("U50000A"), so that the path
// line above the list costs the same little in every one of them.
fs::path FolderOf(const fs::path& scratch, const Kind& kind, int count, char twin) {
  return scratch / (kind.letter + std::to_string(count) + twin);
}

void Fill(const fs::path& folder, const Kind& kind, int count) {
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    const int fd = ::open((folder / kind.entry(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

template <typename Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: dialog_pair SCRATCH ROUNDS COUNT...\n");
    return 1;
  }
  const fs::path scratch = argv[1];
  const int rounds = std::atoi(argv[2]);
  std::vector<int> counts;
  for (int i = 3; i < argc; ++i) counts.push_back(std::atoi(argv[i]));

  for (const Kind& kind : Kinds)
    for (int count : counts)
      for (char twin : {'A', 'B'}) Fill(FolderOf(scratch, kind, count, twin), kind, count);
  std::this_thread::sleep_for(SettleTime);
  dialogbench::StartSession(scratch / "escapes.script",
                            static_cast<int>(std::size(Kinds) * counts.size()) * rounds * 6);

  std::printf("%-6s %7s %9s %9s %9s %9s %13s %13s %13s\n", "names", "entries", "readdir", "first", "reopen", "pattern",
              "first/readdir", "reopen/first", "pattern/first");
  for (const Kind& kind : Kinds)
    for (int count : counts) {
      std::vector<double> host, first, reopen, pattern, firstRatio, reopenRatio, patternRatio;
      for (int round = 0; round < rounds; ++round)
        for (char twin : {'A', 'B'}) {
          fs::current_path(FolderOf(scratch, kind, count, twin));
          host.push_back(Milliseconds([] { HostListing("."); }));
          first.push_back(Milliseconds([] { FileDialog("*.TIL", "", "Select tile set file name:"); }));
          reopen.push_back(Milliseconds([] { FileDialog("*.TIL", "", "Select tile set file name:"); }));
          pattern.push_back(Milliseconds([] { FileDialog("T*.*", "", "Select tile set file name:"); }));
          firstRatio.push_back(first.back() / host.back());
          reopenRatio.push_back(reopen.back() / first.back());
          patternRatio.push_back(pattern.back() / first.back());
        }
      std::printf("%-6s %7d %9.3f %9.3f %9.3f %9.3f %13.2f %13.3f %13.3f\n", kind.name, count, Median(host),
                  Median(first), Median(reopen), Median(pattern), Median(firstRatio), Median(reopenRatio),
                  Median(patternRatio));
      std::fflush(stdout);
    }
  fs::current_path(scratch);
  return 0;
}
