// The link rule of the host's file layer, case by case: a link in a sticky
// folder that everyone may write is followed only when it is the caller's
// or the folder owner's, at any component of a name; anywhere else links
// are followed as ever.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "hostfile/files.h"
#include "tests/support/other_user.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::OtherGroup;
using testsupport::OtherUser;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

TEST(HostFileLinks, ALinkIsFollowedOnlyWhereNoStrangerCouldHavePlantedIt) {
  if (const std::string why = testsupport::WhyNoOtherUser(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  const auto at = [&](const std::string& name) { return dir.file(name); };
  testsupport::MakeSharedFolder(dir.path(), at("shared"));
  fs::create_directory(at("open"));  // everyone may write it, but it is not sticky
  chmod(at("open").c_str(), 0777);
  fs::create_directory(at("kept"));  // sticky, but only its owner may write it
  chmod(at("kept").c_str(), 01755);
  fs::create_directory(at("theirs"));  // like /tmp, but owned by the other user
  chmod(at("theirs").c_str(), 01777);
  ASSERT_EQ(chown(at("theirs").c_str(), OtherUser, OtherGroup), 0);
  WriteWholeFile(at("target"), "target");
  fs::create_directory(at("folder"));
  WriteWholeFile(at("folder/inside"), "inside");
  auto plant = [&](const std::string& target, const std::string& link) {
    ASSERT_TRUE(testsupport::SymlinkAs(OtherUser, OtherGroup, at(target), at(link))) << link;
  };
  plant("target", "shared/theirs");
  plant("folder", "shared/theirdir");
  plant("target", "open/theirs");
  // Only root may write "kept": the other user's link there is one root
  // made and gave away.
  fs::create_symlink(at("target"), at("kept/theirs"));
  ASSERT_EQ(lchown(at("kept/theirs").c_str(), OtherUser, OtherGroup), 0);
  plant("target", "theirs/theirs");
  fs::create_symlink(at("target"), at("shared/mine"));
  fs::create_symlink(at("shared/theirs"), at("chain"));
  fs::create_symlink("../shared/theirdir", at("folder/up"));

  const struct {
    const char* name;
    const char* refused;  // "" when the name opens
  } cases[] = {
      {"shared/theirs", "shared/theirs"},
      {"shared/theirdir/inside", "shared/theirdir"},
      {"chain", "shared/theirs"},               // my link to their link
      {"folder/up/inside", "shared/theirdir"},  // a relative link on the way
      {"shared/mine", ""},                      // mine
      {"open/theirs", ""},                      // not sticky
      {"kept/theirs", ""},                      // not everyone's to write
      {"theirs/theirs", ""},                    // the folder's owner's own link
      {"shared/../target", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hostfile::File file;
    std::string refused;
    const int result = hostfile::Open(at(c.name), hostfile::OpenMode::Read, file, &refused);
    if (*c.refused) {
      EXPECT_EQ(result, hostfile::ForeignLink);
      EXPECT_EQ(refused, at(c.refused));
      EXPECT_FALSE(file.IsOpen());
    } else {
      EXPECT_EQ(result, 0) << hostfile::Describe(result);
    }
  }
  // The link itself, not followed (to remove it), is no refusal.
  hostfile::Place place;
  EXPECT_EQ(hostfile::FindPlace(at("shared/theirs"), false, place), 0);
  EXPECT_EQ(place.name, "theirs");
}

}  // namespace
