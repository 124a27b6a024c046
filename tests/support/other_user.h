#pragma once
// A second user for the tests of what other users can do to us: links
// planted in a shared folder. Only root can act as another user, so these
// tests skip elsewhere (and say why).

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

// The user "nobody" on Debian.
inline constexpr uid_t OtherUser = 65534;
inline constexpr gid_t OtherGroup = 65534;

// "" when this test process can act as another user, else why it cannot.
inline std::string WhyNoOtherUser() {
  if (geteuid() != 0) return "needs root to act as a second user";
  return {};
}

// Makes the symbolic link `link` to `target` as the other user would: in a
// child process that has become them. True when it was made.
inline bool SymlinkAs(uid_t user, gid_t group, const std::string& target, const std::string& link) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 || setresuid(user, user, user) != 0) _exit(2);
    _exit(symlink(target.c_str(), link.c_str()) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder like /tmp: sticky, everyone may write it, owned by root; inside
// `parent`, which everyone may enter.
inline void MakeSharedFolder(const std::string& parent, const std::string& folder) {
  namespace fs = std::filesystem;
  fs::permissions(parent, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  fs::create_directory(folder);
  chmod(folder.c_str(), 01777);
}

}  // namespace testsupport
