// The desktop: a closed file is on the disk as far as this program can
// tell, a sleep is a sleep, the terminal is where it is, and the devices are
// files under /dev.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/host/shared/host.h"

namespace host {

// Every program sees the one disk.
int RefreshFiles() { return 0; }

int PersistFiles() { return 0; }

void Sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ConnectConsole() {}

std::vector<std::string> CommandLineWords(int argc, char** argv) { return {argv + (argc > 0 ? 1 : 0), argv + argc}; }

bool SoundDeviceMayExist() {
  // A sound card, or the socket of a sound server; a driver named in
  // SDL_AUDIODRIVER is always tried.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  std::error_code ignored;
  if (std::filesystem::exists("/dev/snd", ignored)) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return false;
  const std::filesystem::path dir = runtime;
  return std::filesystem::exists(dir / "pulse" / "native", ignored) ||
         std::filesystem::exists(dir / "pipewire-0", ignored);
}

bool GraphicsDeviceMayExist() {
  if (std::getenv("SDL_RENDER_DRIVER")) return true;
  std::error_code ignored;
  return std::filesystem::exists("/dev/dri", ignored);
}

}  // namespace host
