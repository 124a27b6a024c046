// 8.3 names, aliases and DOS wildcards: pure functions on names.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_folder_names.h"
#include "platform/dos/dos_names.h"
#include "tests/support/dos_names_reference.h"

namespace {

struct WildcardCase {
  const char* name;
  const char* pattern;
  bool matches;
};

TEST(DosNames, WildcardsFollowDosRules) {
  // clang-format off
  const WildcardCase cases[] = {
      {"TILES.TIL", "*.*", true},     {"README", "*.*", true},
      {".", "*.*", true},             {"..", "*.*", true},
      {"TILES.TIL", "*.TIL", true},   {"TILES.PCX", "*.TIL", false},
      {"TILES", "*.TIL", false},      {"A.TIL", "?.TIL", true},
      {"AB.TIL", "?.TIL", false},     {"A.TIL", "A?.TIL", true},  // "?" also takes the padding
      {"README", "*", true},          {"README.TXT", "*", false},  // "*" alone has no extension
      {"TILES.TIL", "T*S.TIL", true},  // what follows "*" in a field is ignored
      {"set1.til", "SET1.TIL", true}, {"SET1.TIL", "set?.t*", true},
      {"SET10.TIL", "SET1.TIL", false}, {"SET1.TIL", "SET1", false},
      {"MYLONG~1.TIL", "*.TIL", true}, {"SET1.TIL", "", false},
  };
  // clang-format on
  for (const WildcardCase& c : cases)
    EXPECT_EQ(dos::Matches(dos::CompileWildcard(c.pattern), c.name), c.matches) << c.name << " vs " << c.pattern;
}

TEST(DosNames, ValidShortNames) {
  for (const char* good : {"A", "TILES.TIL", "set1.til", "12345678.123", "A~1.B", "{X}.$$$"})
    EXPECT_TRUE(dos::IsValidShortName(good)) << good;
  for (const char* bad :
       {"", ".bashrc", "123456789.TIL", "A.TILE", "A.B.C", "NAME.", "A B.TIL", "A+B", "caf\xc3\xa9", "x\xff"})
    EXPECT_FALSE(dos::IsValidShortName(bad)) << bad;
  EXPECT_EQ(dos::CanonicalShortName("verylongname.tile"), "VERYLONG.TIL");
  EXPECT_EQ(dos::CanonicalShortName("my file.til"), "");
}

std::vector<dos::NamedEntry> Named(const std::vector<std::string>& hosts) {
  std::vector<dos::NamedEntry> entries;
  for (const std::string& h : hosts) entries.push_back({h, "", dos::HostKind::File});
  dos::AssignShortNames(entries);
  return entries;
}

std::string DosNameOf(const std::vector<dos::NamedEntry>& entries, const std::string& host) {
  for (const dos::NamedEntry& e : entries)
    if (e.host == host) return e.dos;
  return "(missing)";
}

TEST(DosNames, AliasesForNamesDosCouldNotHold) {
  const auto named = Named({"readme.txt", "README.TXT", "Read Me.txt", ".bashrc", "a.tar.gz", "bad\xff",
                            "caf\xc3\xa9.til", "ok.til", "verylongname.til", "verylongname2.til"});
  // The name already in upper case keeps it; the others get two letters of
  // their base, four digits from the whole name, ~1 and their extension.
  EXPECT_EQ(DosNameOf(named, "README.TXT"), "README.TXT");
  EXPECT_EQ(DosNameOf(named, "ok.til"), "OK.TIL");
  EXPECT_EQ(DosNameOf(named, "readme.txt"), "RE5D2C~1.TXT");
  EXPECT_EQ(DosNameOf(named, "Read Me.txt"), "RE3F9A~1.TXT");
  EXPECT_EQ(DosNameOf(named, ".bashrc"), "BA68CA~1");
  EXPECT_EQ(DosNameOf(named, "a.tar.gz"), "AT27BC~1.GZ");
  EXPECT_EQ(DosNameOf(named, "bad\xff"), "BA4526~1");
  EXPECT_EQ(DosNameOf(named, "caf\xc3\xa9.til"), "CABFB5~1.TIL");
  EXPECT_EQ(DosNameOf(named, "verylongname.til"), "VE8E51~1.TIL");
  EXPECT_EQ(DosNameOf(named, "verylongname2.til"), "VE7A74~1.TIL");
}

TEST(DosNames, AnAliasStaysWhileOtherNamesComeAndGo) {
  // Like a temporary folder where other programs add and remove folders of
  // the same kind of name all the time.
  const std::string mine = "orvale-test-Ab12Cd";
  const std::string alone = DosNameOf(Named({mine}), mine);
  std::vector<std::string> crowd{mine};
  for (const char* other : {"orvale-test-000000", "orvale-test-Ab12Cc", "orvale-test-zzzzzz", "orvale",
                            "orvale-test-Aa", "ORVALE~1", "orvale-test-Ab12Cd2"}) {
    crowd.push_back(other);
    EXPECT_EQ(DosNameOf(Named(crowd), mine), alone) << "after adding " << other;
  }
}

TEST(DosNames, AliasesStepAroundTakenNamesAndStayUniqueInBulk) {
  const auto named = Named({"VE8E51~1.TIL", "verylongname.til"});
  EXPECT_EQ(DosNameOf(named, "VE8E51~1.TIL"), "VE8E51~1.TIL");
  EXPECT_EQ(DosNameOf(named, "verylongname.til"), "VE8E51~2.TIL");

  // Ten thousand names share far fewer digit groups than names: the ones
  // that meet count on, and still every alias is a valid, distinct name.
  std::vector<std::string> hosts;
  for (int i = 0; i < 10000; ++i) hosts.push_back("picture-" + std::to_string(100000 + i) + ".pcx");
  const auto many = Named(hosts);
  std::set<std::string> seen;
  int counted = 0;
  for (const dos::NamedEntry& e : many) {
    EXPECT_TRUE(dos::IsValidShortName(e.dos)) << e.dos;
    EXPECT_TRUE(seen.insert(e.dos).second) << "duplicate " << e.dos;
    EXPECT_EQ(e.dos.substr(0, 2), "PI");
    EXPECT_EQ(e.dos.substr(e.dos.size() - 4), ".PCX");
    if (e.dos.find("~1.") == std::string::npos) ++counted;
  }
  EXPECT_GT(counted, 0);
}

// Lookups name one entry from the few names that can meet it: its group
// (the first character and the extension of its 8.3 name). Whatever else
// the directory holds, and in whatever order it comes, the name is the same.
TEST(DosNames, AnEntrysNameDependsOnItsGroupAlone) {
  const auto whole = Named({"Sub",
                            "sub",
                            "SUB.TXT",
                            "sub.txt",
                            "My Work",
                            "my work",
                            "MY WORK",
                            "readme.txt",
                            "RE3F9A~1.TXT",
                            "re3f9a~1.txt",
                            "Read Me.txt",
                            ".profile",
                            "PR0000~1",
                            "p",
                            "a.tar.gz",
                            "_",
                            "__",
                            "bad\xff",
                            "caf\xc3\xa9.til",
                            "TILES.TIL",
                            "tiles.til",
                            "Tiles.Til"});
  for (const dos::NamedEntry& e : whole) {
    EXPECT_EQ(dos::GroupOfHostName(e.host), dos::GroupOfDosName(e.dos)) << e.host << " as " << e.dos;
    std::vector<std::string> group;
    for (const dos::NamedEntry& other : whole)
      if (dos::GroupOfHostName(other.host) == dos::GroupOfHostName(e.host)) group.push_back(other.host);
    std::reverse(group.begin(), group.end());
    EXPECT_EQ(DosNameOf(Named(group), e.host), e.dos) << e.host;
  }
  // Case collisions: the upper-case host name, else the first in byte order.
  EXPECT_EQ(DosNameOf(whole, "Sub"), "SUB");
  EXPECT_NE(DosNameOf(whole, "sub"), "SUB");
  EXPECT_EQ(DosNameOf(whole, "SUB.TXT"), "SUB.TXT");
  EXPECT_EQ(DosNameOf(whole, "TILES.TIL"), "TILES.TIL");
  // A host name that looks like an alias keeps its name; the alias steps on.
  EXPECT_EQ(DosNameOf(whole, "RE3F9A~1.TXT"), "RE3F9A~1.TXT");
  EXPECT_EQ(DosNameOf(whole, "Read Me.txt"), "RE3F9A~2.TXT");
  EXPECT_EQ(DosNameOf(whole, "readme.txt"), "README.TXT");
}

// Many names of one kind (the same two letters and digits) count on past
// "~9", where the digits are cut and kinds meet; host names that look like
// aliases stand in the way. The names follow the plain rule in any order.
TEST(DosNames, CountedAliasesFollowThePlainRule) {
  std::vector<std::string> hosts = {
      // Twelve names with the digits 9E6C and eleven with 9E6D.
      "picture 430.pcx", "picture 4587.pcx", "picture 21142.pcx", "picture 40093.pcx", "picture 61042.pcx",
      "picture 72131.pcx", "picture 75482.pcx", "picture 91366.pcx", "picture 101470.pcx", "picture 104318.pcx",
      "picture 133811.pcx", "picture 173556.pcx", "picture 11130.pcx", "picture 57710.pcx", "picture 134142.pcx",
      "picture 148249.pcx", "picture 160339.pcx", "picture 181184.pcx", "picture 261111.pcx", "picture 350105.pcx",
      "picture 414898.pcx", "picture 488932.pcx", "picture 557530.pcx",
      // In the way: as they are, in lower case, and where the cut digits go.
      "PI9E6C~2.PCX", "pi9e6c~3.pcx", "Pi9E6C~3.PCX", "PI9E6~10.PCX", "pi9e6~11.pcx", "PI9E6D~1.PCX"};
  const auto expected = testsupport::ReferenceNames(hosts);
  // In host order, stepping over ~2 and ~3, and from ~10 on over the names
  // already there.
  EXPECT_EQ(expected.at("picture 101470.pcx"), "PI9E6C~1.PCX");
  EXPECT_EQ(expected.at("picture 104318.pcx"), "PI9E6C~4.PCX");
  EXPECT_EQ(expected.at("picture 4587.pcx"), "PI9E6~12.PCX");
  EXPECT_NE(expected.at("pi9e6c~3.pcx"), "PI9E6C~3.PCX");
  for (int round = 0; round < 3; ++round) {
    const auto named = Named(hosts);
    std::set<std::string> seen;
    for (const dos::NamedEntry& e : named) {
      EXPECT_EQ(e.dos, expected.at(e.host)) << e.host;
      EXPECT_TRUE(dos::IsValidShortName(e.dos)) << e.dos;
      EXPECT_TRUE(seen.insert(e.dos).second) << "duplicate " << e.dos;
    }
    std::reverse(hosts.begin(), hosts.end());
    std::rotate(hosts.begin(), hosts.begin() + 7, hosts.end());
  }
}

// A folder is named as it is read: names that are already valid 8.3 names
// by their packed form alone, the rest by AssignShortNames. The names are
// the whole directory's, whichever way each one went, and each entry keeps
// the hidden and system marks the host gave it.
bool HiddenMark(std::size_t i) { return i % 3 == 1; }
bool SystemMark(std::size_t i) { return i % 5 == 2; }

std::map<std::string, std::string> NamedAsFolder(const std::vector<std::string>& hosts) {
  dos::FolderNames folder;
  dos::FolderNamer namer;
  namer.Start(folder);
  for (std::size_t i = 0; i < hosts.size(); ++i)
    EXPECT_TRUE(namer.Add(hosts[i], dos::HostKind::File, HiddenMark(i), SystemMark(i)));
  namer.Finish();
  std::map<std::string, std::string> names;
  char hostBuffer[12], dosBuffer[12];
  for (std::size_t i = 0; i < folder.entries.size(); ++i) {
    const dos::FolderEntry& e = folder.entries[i];
    EXPECT_EQ(dos::HostNameOf(folder, e, hostBuffer), hosts[i]);
    EXPECT_EQ(e.hidden, HiddenMark(i)) << hosts[i];
    EXPECT_EQ(e.system, SystemMark(i)) << hosts[i];
    names[hosts[i]] = std::string(dos::DosNameOf(e, dosBuffer));
  }
  return names;
}

TEST(DosNames, AFolderIsNamedAsTheWholeDirectory) {
  // clang-format off
  std::vector<std::string> hosts = {
      // Valid names alone, in any case, and names of every shape.
      "TILES.TIL", "notes.txt", "Mixed.Pcx", "A", "12345678.123", "X.Y", "{$}.!~",
      // Spellings of one name: the upper case wins, else the first in byte order.
      "SUB", "sub", "Sub", "pic.pcx", "PIC.pcx", "Pic.Pcx",
      // Names with a "~" stand, and aliases step around them.
      "VE8E51~1.TIL", "verylongname.til", "ve8e51~2.til", "MY5C1A~1.TIL",
      // Names DOS could not hold.
      "my tiles.til", ".profile", "a.tar.gz", "NAME.", "123456789.TIL", "A.TILE", "caf\xc3\xa9.til", "a+b"};
  // clang-format on
  // Twelve names of one kind count on past "~9".
  for (const char* picture : {"picture 430.pcx", "picture 4587.pcx", "picture 21142.pcx", "picture 40093.pcx",
                              "picture 61042.pcx", "picture 72131.pcx", "picture 75482.pcx", "picture 91366.pcx",
                              "picture 101470.pcx", "picture 104318.pcx", "picture 133811.pcx", "picture 173556.pcx"})
    hosts.push_back(picture);
  const auto expected = testsupport::ReferenceNames(hosts);
  EXPECT_EQ(expected.at("SUB"), "SUB");
  EXPECT_NE(expected.at("Sub"), "SUB");
  EXPECT_EQ(expected.at("PIC.pcx"), "PIC.PCX");
  EXPECT_EQ(expected.at("notes.txt"), "NOTES.TXT");
  EXPECT_EQ(NamedAsFolder(hosts), expected);
  std::reverse(hosts.begin(), hosts.end());
  EXPECT_EQ(NamedAsFolder(hosts), expected);

  // In bulk: thousands of 8.3 names in random case, some meeting, with
  // long names and names holding "~" among them.
  std::mt19937 random(28);
  std::set<std::string> bulk;
  const std::string letters = "AaBbCcDd1~_";
  while (bulk.size() < 6000) {
    std::string name;
    const int length = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < length; ++i) name += letters[random() % letters.size()];
    switch (random() % 4) {
      case 0: name += ".tIl"; break;
      case 1: name += " long name.til"; break;
      case 2: name += ".P"; break;
      default: break;
    }
    bulk.insert(name);
  }
  const std::vector<std::string> many(bulk.begin(), bulk.end());
  std::map<std::string, std::string> whole;
  for (const dos::NamedEntry& e : Named(many)) whole[e.host] = e.dos;
  EXPECT_EQ(NamedAsFolder(many), whole);
}

// Listings match packed names against a pattern compiled for them; it
// agrees with the plain comparison for names of every shape.
TEST(DosNames, PackedWildcardsMatchAsNamesDo) {
  const std::vector<std::string> names = {"TILES.TIL", "README",       "A.TIL",        "AB.TIL", "AB!.TIL", "SET1.TIL",
                                          "SET10.TIL", "MYLONG~1.TIL", "12345678.123", "X.Y",    "T.T",     "TILES"};
  const std::vector<std::string> patterns = {
      "*.*",          "*",  "*.TIL", "?.TIL", "A?.TIL",       "T*S.TIL", "SET1.TIL", "set?.t*", "SET1", "",
      "????????.???", "*.", "AB",    "A.B.C", "12345678.12?", "T.*",     "*.T",      "README.*"};
  dos::FolderNames folder;
  dos::FolderNamer namer;
  namer.Start(folder);
  for (const std::string& n : names) ASSERT_TRUE(namer.Add(n, dos::HostKind::File));
  namer.Finish();
  for (const std::string& pattern : patterns) {
    const dos::Wildcard wildcard = dos::CompileWildcard(pattern);
    const dos::PackedWildcard packed = dos::PackWildcard(wildcard);
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(dos::Matches(packed, folder.entries[i]), dos::Matches(wildcard, names[i]))
          << names[i] << " vs " << pattern;
  }
}

}  // namespace
