#include "stats/host_path.h"

#include <cerrno>

namespace {

constexpr const char* ReadOnly = "no write permission";

bool Fail(std::string& reason, int error, const std::string& path = {}, const std::string& refusedLink = {}) {
  reason = hostfile::Describe(error, path, refusedLink);
  return false;
}

// Whether anyone may write the open file: DOS and the game keep the
// read-only mark even for root, whom the system would let write it.
bool CheckWritable(const hostfile::File& file, std::string& reason) {
  hostfile::FileFacts facts;
  if (int error = hostfile::Examine(file, facts)) return Fail(reason, error);
  if (facts.anyWriteBit) return true;
  reason = ReadOnly;
  return false;
}

}  // namespace

bool OpenStatsFile(const std::string& name, bool exclusive, bool mayBeMissing, StatsFile& stats, std::string& reason) {
  stats = StatsFile();
  stats.path = name;
  std::string refused;
  int error = hostfile::Open(name, hostfile::OpenMode::ReadWrite, stats.file, &refused);
  if (error == EACCES) {
    // Said as the read-only mark when that is why.
    hostfile::File readable;
    if (hostfile::Open(name, hostfile::OpenMode::Read, readable) == 0 && !CheckWritable(readable, reason)) return false;
  }
  if (error == ENOENT && mayBeMissing) {
    // Nothing there yet: the folder must be, for the file to be made in it.
    hostfile::Place place;
    if ((error = hostfile::FindPlace(name, true, place, &refused)) != 0) return Fail(reason, error, name, refused);
    return true;
  }
  if (error != 0) return Fail(reason, error, name, refused);
  if (!CheckWritable(stats.file, reason)) return false;
  if ((error = hostfile::Lock(stats.file, exclusive)) != 0) return Fail(reason, error, name, stats.file.path());
  // The lock may have found the file replaced, and opened the new one.
  if (!CheckWritable(stats.file, reason)) return false;
  stats.exists = true;
  return true;
}
