#pragma once
// A scratch directory for the help tests whose name is a valid 8.3 name.
//
// The DOS services show long host names under NAME~N aliases numbered by
// the other names beside them, and /tmp fills and empties with other tests'
// directories all the time. Inside a directory like /tmp/HL123456 the DOS
// names do not depend on anyone else's files, so PATH entries found there
// keep meaning the same directory for the whole test.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace helptest {

class ShortNamedDir {
 public:
  ShortNamedDir() {
    std::random_device random;
    for (;;) {
      path_ = "/tmp/HL" + std::to_string(100000 + random() % 900000);
      std::error_code error;
      if (std::filesystem::create_directory(path_, error)) break;
    }
  }
  ~ShortNamedDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ShortNamedDir(const ShortNamedDir&) = delete;
  ShortNamedDir& operator=(const ShortNamedDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace helptest
