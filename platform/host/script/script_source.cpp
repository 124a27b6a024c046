#include "platform/host/script/script_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace script {

namespace {

constexpr std::size_t ReadBlock = 16384;

int OpenForReading(const std::string& path) {
#ifdef _WIN32
  // Every byte as it is (no text mode), not handed on to other programs;
  // the name is UTF-8, the code page the program's manifest gives narrow
  // calls.
  return ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
#endif
}

}  // namespace

ScriptSource::~ScriptSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool ScriptSource::Open(const std::string& path, std::string& reason) {
  if (fd_ >= 0) ::close(fd_);
  start_ = end_ = 0;
  ended_ = false;
  lineNumber_ = 0;
  do fd_ = OpenForReading(path);
  while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat st;
  const bool known = ::fstat(fd_, &st) == 0;
  if (known && S_ISDIR(st.st_mode)) {
    reason = "it is a directory";
    return false;
  }
  canReadAgain_ = known && S_ISREG(st.st_mode);
  // A whole longest line and its line feed, and room to read more after it.
  buffer_.resize(MaxLineLength + 1 + ReadBlock);
  return true;
}

bool ScriptSource::Rewind(std::string& reason) {
  if (::lseek(fd_, 0, SEEK_SET) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  start_ = end_ = 0;
  ended_ = false;
  lineNumber_ = 0;
  return true;
}

ScriptSource::Got ScriptSource::NextLine(std::string_view& line, int& lineNumber, std::string& reason,
                                         ParseError& error) {
  std::size_t searched = start_;  // no line feed before here
  for (;;) {
    const char* data = buffer_.data();
    const char* feed = static_cast<const char*>(std::memchr(data + searched, '\n', end_ - searched));
    const std::size_t unfinished = end_ - start_;
    if (feed || (ended_ && unfinished > 0)) {
      const std::size_t stop = feed ? static_cast<std::size_t>(feed - data) : end_;
      line = std::string_view(data + start_, stop - start_);
      lineNumber = ++lineNumber_;
      start_ = feed ? stop + 1 : stop;
      if (line.find('\0') != std::string_view::npos) {
        reason = "it is not a text file";
        return Got::NotAScript;
      }
      if (line.size() <= MaxLineLength) return Got::Line;
      error = LineTooLong(lineNumber, line);
      return Got::NotAScript;
    }
    if (ended_) return Got::End;
    // A line is refused as soon as it shows to be no text or too long.
    if (std::memchr(data + start_, '\0', unfinished)) {
      reason = "it is not a text file";
      return Got::NotAScript;
    }
    if (unfinished > MaxLineLength) {
      error = LineTooLong(lineNumber_ + 1, std::string_view(data + start_, unfinished));
      return Got::NotAScript;
    }
    // Keep the unfinished line at the front and read more after it.
    std::memmove(buffer_.data(), data + start_, unfinished);
    start_ = 0;
    end_ = searched = unfinished;
    ssize_t n;
    do n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
      reason = std::strerror(errno);
      return Got::NotAScript;
    }
    if (n == 0) {
      ended_ = true;
      continue;
    }
    end_ += static_cast<std::size_t>(n);
  }
}

}  // namespace script
