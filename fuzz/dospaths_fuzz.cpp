// Fuzzing the path mapping over a real folder: the input's host names (split
// at "/" and NUL) become files, and some of them directories, in a fresh
// temporary folder. Listed the DOS way, every entry shows once; every name
// listed, in any case, opens its own host file (a directory is entered by
// it); and the names found one at a time, as a typed name or a directory
// on the current path is named, are the names of the whole listing.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t MaxNames = 48;
constexpr std::size_t MaxNameBytes = 100;

void Check(bool ok) {
  if (!ok) std::abort();
}

// The folder the entries are made in, removed when the fuzzer ends. Its
// name is an 8.3 name in upper case, so that naming the way there reads no
// directory: each run's work is in its own folder.
class Scratch {
 public:
  Scratch() {
    std::random_device random;
    for (;;) {
      char name[16];
      std::snprintf(name, sizeof name, "DP%06X", static_cast<unsigned>(random() & 0xFFFFFF));
      root_ = fs::temp_directory_path() / name;
      std::error_code error;
      if (fs::create_directory(root_, error)) break;
      if (error) std::abort();
    }
  }
  ~Scratch() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(root_, ignored);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

bool WriteFile(const fs::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

std::string ReadDos(const std::string& name) {
  dos::File file;
  if (dos::Open(name, dos::Access::Read, file) != 0) return "(cannot open " + name + ")";
  std::string text(MaxNameBytes + 1, '\0');
  std::size_t got = 0;
  if (dos::Read(file, text.data(), text.size(), got) != 0) return "(cannot read " + name + ")";
  text.resize(got);
  return text;
}

}  // namespace

// The fuzzer names its corpus and findings relative to its own directory:
// every run goes back there.
class KeepDirectory {
 public:
  KeepDirectory() : saved_(fs::current_path()) {}
  ~KeepDirectory() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  const KeepDirectory keep;
  const fs::path folder = scratch.root() / "W";
  std::error_code ignored;
  fs::current_path(scratch.root());
  fs::remove_all(folder, ignored);
  fs::create_directory(folder);

  // The entries: a name whose length is a multiple of 4 is a directory
  // holding a file ID with its name, every other a file holding its name.
  std::set<std::string> files, directories;
  std::string name;
  for (std::size_t i = 0; i <= size && files.size() + directories.size() < MaxNames; ++i) {
    if (i < size && data[i] != '/' && data[i] != 0) {
      name.push_back(static_cast<char>(data[i]));
      continue;
    }
    if (!name.empty() && name != "." && name != ".." && name.size() <= MaxNameBytes) {
      if (name.size() % 4 == 0) {
        if (fs::create_directory(folder / name, ignored) && WriteFile(folder / name / "ID", name))
          directories.insert(name);
      } else if (WriteFile(folder / name, name)) {
        files.insert(name);
      }
    }
    name.clear();
  }

  const std::string dosFolder = dos::DosNameOfHostDirectory(folder.string());
  Check(!dosFolder.empty());
  Check(dos::ChangeDirectory(dosFolder) == 0);
  Check(fs::equivalent(fs::current_path(), folder));

  // Every entry once, hidden ones included; "." and ".." lead.
  const std::uint8_t everything = dos::AttrDirectory | dos::AttrHidden | dos::AttrSystem;
  std::vector<dos::FindEntry> listed;
  dos::Search search;
  dos::FindEntry entry;
  for (int r = search.First("*.*", everything, entry); r == 0; r = search.Next(entry)) listed.push_back(entry);
  Check(listed.size() == files.size() + directories.size() + 2);
  Check(listed[0].name == "." && listed[1].name == "..");
  listed.erase(listed.begin(), listed.begin() + 2);

  dos::Folder read;
  Check(dos::ReadFolder("", read) == 0);
  const std::vector<std::string> inFolder = dos::ListFolder(read, "*.*", everything, 0, 100000);
  Check(inFolder.size() == listed.size() + 2);

  // Each name opens its own entry, in upper and in lower case.
  const std::string hostFolder = dos::CurrentHostDirectory();
  std::map<std::string, std::string> dosNameOf;  // host -> DOS
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const dos::FindEntry& e = listed[i];
    Check(inFolder[i + 2] == e.name);
    const bool isDirectory = (e.attributes & dos::AttrDirectory) != 0;
    std::string lower = e.name;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string host = ReadDos(isDirectory ? e.name + "\\ID" : e.name);
    Check((isDirectory ? directories : files).count(host) == 1);
    Check(ReadDos(isDirectory ? lower + "/ID" : lower) == host);
    Check(dosNameOf.emplace(host, e.name).second);
    // Found one at a time, without the listing.
    Check(dos::HostOfDosName(hostFolder, e.name) == host);
    Check(dos::LookUpComponent(hostFolder, lower) == host);
    Check(dos::DosNameOfEntry(hostFolder, host) == e.name);
  }

  // Into a directory by its name, and back.
  for (const std::string& directory : directories) {
    Check(dos::ChangeDirectory(dosNameOf.at(directory)) == 0);
    Check(fs::equivalent(fs::current_path(), folder / directory));
    Check(dos::CurrentDosDirectory() == dosFolder + "\\" + dosNameOf.at(directory));
    Check(dos::ChangeDirectory("..") == 0);
  }
  return 0;
}
