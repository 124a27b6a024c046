// The DOS services of the Windows build, called one by one from the command
// line, for what cannot be compared with the Linux build: the machine's
// drive letters, a current directory for each drive, the names Windows
// keeps for devices and streams, and the read-only and hidden marks.
// Prints one line for each call (tests/windows/dos_services.sh reads them).
//
//   dos_probe COMMAND [ARGUMENT...] [COMMAND ...]
//
//   drive              the current drive, the drive count and directory
//   select LETTER      selects a drive, then as `drive`
//   cd PATH            changes directory: its result
//   dir LETTER         the current directory of a drive
//   read NAME          opens for reading: the result and the bytes read
//   write NAME         opens for writing: the result
//   create NAME        creates: the result
//   find PATTERN ATTR  every entry found (ATTR in hexadecimal): name,
//                      attributes and size, then "end"
//   lock NAME          opens for reading and writing and takes the file's
//                      lock alone, as the editor does to save: the result;
//                      the file stays open and locked until the probe ends
//   sleep MILLISECONDS waits (while the locks are held)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>
#include <thread>

#include "platform/dos/dos.h"

namespace {

char Letter(int drive) { return static_cast<char>('A' + drive); }

void ShowDrive() {
  const int count = dos::SelectDrive(dos::GetCurrentDrive());
  std::printf("drive %c count %d dir %s\n", Letter(dos::GetCurrentDrive()), count, dos::CurrentDosDirectory().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::list<dos::File> locked;
  for (int i = 1; i < argc; ++i) {
    const std::string command = argv[i];
    const bool hasArgument = i + 1 < argc;
    if (command == "drive") {
      ShowDrive();
    } else if (command == "select" && hasArgument) {
      dos::SelectDrive(argv[++i][0] - 'A');
      ShowDrive();
    } else if (command == "cd" && hasArgument) {
      std::printf("cd %d\n", dos::ChangeDirectory(argv[++i]));
    } else if (command == "dir" && hasArgument) {
      std::printf("dir %s\n", dos::GetCurrentDirectory(argv[++i][0] - 'A').c_str());
    } else if (command == "read" && hasArgument) {
      dos::File file;
      const int result = dos::Open(argv[++i], dos::Access::Read, file);
      std::size_t total = 0, got = 0;
      char buffer[4096];
      while (result == 0 && dos::Read(file, buffer, sizeof buffer, got) == 0 && got > 0) total += got;
      dos::CloseAfterReading(file);
      std::printf("read %d %zu\n", result, total);
    } else if (command == "write" && hasArgument) {
      dos::File file;
      const int result = dos::Open(argv[++i], dos::Access::Write, file);
      std::printf("write %d\n", result);
      static_cast<void>(dos::Close(file));  // nothing was written
    } else if (command == "create" && hasArgument) {
      dos::File file;
      const int result = dos::Create(argv[++i], file);
      std::printf("create %d\n", result);
      static_cast<void>(dos::Close(file));  // nothing was written
    } else if (command == "find" && i + 2 < argc) {
      const std::string pattern = argv[++i];
      const auto attributes = static_cast<std::uint8_t>(std::strtoul(argv[++i], nullptr, 16));
      dos::Search search;
      dos::FindEntry entry;
      for (int result = search.First(pattern, attributes, entry); result == 0; result = search.Next(entry))
        std::printf("found %s %02x %lld\n", entry.name.c_str(), entry.attributes, static_cast<long long>(entry.size));
      std::printf("end\n");
    } else if (command == "lock" && hasArgument) {
      dos::File& file = locked.emplace_back();
      int result = dos::Open(argv[++i], dos::Access::ReadWrite, file);
      if (result == 0) result = dos::Lock(file, true);
      std::printf("lock %d\n", result);
    } else if (command == "sleep" && hasArgument) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[++i])));
    } else {
      std::fprintf(stderr, "dos_probe: what is %s?\n", command.c_str());
      return 64;
    }
    std::fflush(stdout);  // a test waits for each line as it comes
  }
  return 0;
}
