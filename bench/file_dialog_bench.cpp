// The file dialog and start-up in and under a folder of 50,000 files.
//
// Goals: one opening of the dialog (read, name and list the folder, draw,
// close on Esc) under 20 ms in the big folder; starting the program in a
// folder whose parent holds the 50,000 entries within 10 ms of starting it
// in a folder whose parent is small. Each benchmark reports its time as a
// ratio to its goal ("of_goal": under 1 meets it).
//
// Two kinds of names are tried: long host names that show as aliases
// ("tile set 12345.til"), and names that are already 8.3 ("T0012345.TIL").

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/dialog_session.h"
#include "ui/file_dialog.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using dialogbench::HostListing;
using dialogbench::Median;

constexpr int BigFolderEntries = 50000;
constexpr double OpenGoalMs = 20;
constexpr double StartUpGoalMs = 10;

// The scratch tree, made once per run and removed at exit:
//   long/  50,000 files with long names, and the folders "work" and "My Work"
//   short/ 50,000 files with 8.3 names, and the folder "work"
//   small/ a few files, and the folders "work" and "My Work"
class BenchTree {
 public:
  BenchTree() {
    char pattern[] = "/tmp/orvale-bench-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    root_ = pattern;
    Fill(
        root_ / "long", [](int i) { return "tile set " + std::to_string(10000 + i) + ".til"; }, BigFolderEntries);
    Fill(
        root_ / "short",
        [](int i) {
          char name[16];
          std::snprintf(name, sizeof name, "T%07d.TIL", i);
          return std::string(name);
        },
        BigFolderEntries);
    Fill(
        root_ / "small", [](int i) { return "tile set " + std::to_string(i) + ".til"; }, 20);
    for (const char* parent : {"long", "short", "small"}) fs::create_directory(root_ / parent / "work");
    for (const char* parent : {"long", "small"}) fs::create_directory(root_ / parent / "My Work");
    std::FILE* script = std::fopen((root_ / "empty.script").c_str(), "w");
    if (script) std::fclose(script);
  }
  ~BenchTree() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& root() const { return root_; }

 private:
  template <typename NameOf>
  static void Fill(const fs::path& folder, NameOf nameOf, int count) {
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
      const int fd = ::open((folder / nameOf(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
    }
  }
  fs::path root_;
};

const BenchTree& Tree() {
  static const BenchTree tree;
  return tree;
}

// One opening of the dialog in a big folder, closed by Esc: a scripted
// session holds exactly one Esc for every iteration.
void OpenDialogIn(benchmark::State& state, const char* folder) {
  const int iterations = static_cast<int>(state.max_iterations);
  dialogbench::StartSession(Tree().root() / "escapes.script", iterations);
  const fs::path saved = fs::current_path();
  fs::current_path(Tree().root() / folder);
  std::vector<double> times, hostTimes;
  for (auto _ : state) {
    // The host's own listing of the folder, names only, timed beside each
    // opening: the part of it no program can save.
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(HostListing("."));
    hostTimes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(FileDialog("*.TIL", "", "Select tile set file name:"));
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  fs::current_path(saved);
  // Other work on a shared machine only ever adds time: the median says
  // what an opening costs, the fastest what it costs undisturbed.
  state.counters["open_ms"] = Median(times);
  state.counters["fastest_ms"] = *std::min_element(times.begin(), times.end());
  state.counters["host_listing_ms"] = Median(hostTimes);
  state.counters["of_goal"] = Median(times) / OpenGoalMs;
}

void BM_OpenDialogLongNames(benchmark::State& state) { OpenDialogIn(state, "long"); }
void BM_OpenDialogShortNames(benchmark::State& state) { OpenDialogIn(state, "short"); }
BENCHMARK(BM_OpenDialogLongNames)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialogShortNames)->Iterations(40)->Unit(benchmark::kMillisecond);

// Wall time of one whole run of the binary (start, one poll on an empty
// script, exit), started in `directory`.
double RunOnceMs(const fs::path& directory) {
  const std::string script = (Tree().root() / "empty.script").string();
  std::vector<std::string> words{ORVALE_BINARY, "--script", script};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, ORVALE_BINARY, &actions, nullptr, argv.data(), environ) != 0) std::abort();
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Start-up in big/WORK against small/WORK, run alternately so both see the
// same load; the time reported is the difference of the medians.
void StartUpUnder(benchmark::State& state, const char* bigParent, const char* child) {
  const fs::path under = Tree().root() / bigParent / child;
  const fs::path elsewhere = Tree().root() / "small" / child;
  RunOnceMs(under);  // warm the caches of both
  RunOnceMs(elsewhere);
  std::vector<double> big, small;
  for (auto _ : state) {
    big.push_back(RunOnceMs(under));
    small.push_back(RunOnceMs(elsewhere));
  }
  const double delta = Median(big) - Median(small);
  state.counters["under_ms"] = Median(big);
  state.counters["elsewhere_ms"] = Median(small);
  state.counters["delta_ms"] = delta;
  state.counters["of_goal"] = delta / StartUpGoalMs;
}

void BM_StartUpUnderLongNames(benchmark::State& state) { StartUpUnder(state, "long", "work"); }
void BM_StartUpUnderLongNamesInLongName(benchmark::State& state) { StartUpUnder(state, "long", "My Work"); }
void BM_StartUpUnderShortNames(benchmark::State& state) { StartUpUnder(state, "short", "work"); }
BENCHMARK(BM_StartUpUnderLongNames)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpUnderLongNamesInLongName)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpUnderShortNames)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
