#include "platform/sound/sound_log.h"

#include <cstdio>
#include <memory>

#include "hostfile/files.h"

namespace soundlog {

namespace {

std::unique_ptr<FILE, int (*)(FILE*)> logFile(nullptr, &std::fclose);

}  // namespace

bool Open(const std::string& path, std::string& reason) {
  logFile.reset(hostfile::OpenOutputStream(path, reason));
  return logFile != nullptr;
}

void Tone(int hertz, long milliseconds) {
  if (!logFile) return;
  std::fprintf(logFile.get(), "tone %d %ld\n", hertz, milliseconds);
  std::fflush(logFile.get());
}

void Click() {
  if (!logFile) return;
  std::fputs("click\n", logFile.get());
  std::fflush(logFile.get());
}

void Close() { logFile.reset(); }

}  // namespace soundlog
