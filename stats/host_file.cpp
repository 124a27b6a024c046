#include "stats/host_file.h"

#include <vector>

#include "stats/host_path.h"

namespace {

bool Fail(std::string& reason, int error) {
  reason = hostfile::Describe(error);
  return false;
}

}  // namespace

bool ReadFileStart(const hostfile::File& file, std::uint8_t* buffer, std::size_t size, std::size_t& bytesRead,
                   std::string& reason) {
  if (int error = hostfile::ReadAt(file, 0, buffer, size, bytesRead)) return Fail(reason, error);
  return true;
}

bool ReplaceFileHead(StatsFile& stats, std::span<const std::uint8_t> head, std::string& reason) {
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  if (stats.exists) {
    // Whatever the game keeps beyond our part is carried over as it is.
    hostfile::FileFacts facts;
    if (int error = hostfile::Examine(stats.file, facts)) return Fail(reason, error);
    const auto size = static_cast<std::size_t>(facts.size);
    if (size > head.size()) {
      bytes.resize(size);
      std::size_t got = 0;
      if (int error = hostfile::ReadAt(stats.file, static_cast<std::int64_t>(head.size()), bytes.data() + head.size(),
                                       size - head.size(), got))
        return Fail(reason, error);
      bytes.resize(head.size() + got);
    }
  }
  // The rename is made durable too: the save is done once it is.
  if (int error = hostfile::ReplaceLocked(stats.file, stats.path, bytes, ".zanstats-", true))
    return Fail(reason, error);
  return true;
}
