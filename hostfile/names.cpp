// The names hostfile gives the files it makes beside a file, on either host.

#include "hostfile/descriptor_io.h"
#include "hostfile/files.h"

namespace hostfile {

namespace {

constexpr std::size_t RandomNameBytes = 8;

}  // namespace

std::string JournalName(std::string_view fileName) { return "." + std::string(fileName) + ".journal"; }

int TemporaryName(std::string_view prefix, std::string& name) {
  unsigned char bytes[RandomNameBytes];
  if (int error = RandomBytes(bytes)) return error;
  // Letters, digits, "_" and "-": every file system takes them.
  static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
  name = std::string(prefix);
  for (unsigned char b : bytes) name += Alphabet[b & 63];
  return 0;
}

}  // namespace hostfile
