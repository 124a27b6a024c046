// The scripted driver on scripts that are not what it expects: files that
// are no scripts, lines too long to take, and steps the program never
// takes up. Each ends at once with a message and its own status.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using testsupport::RunProgram;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::WriteWholeFile;

RunResult RunWith(const TempDir& dir, const std::string& script) {
  testsupport::RunOptions options;
  options.workingDirectory = dir.path();
  options.timeoutSeconds = 30;
  return RunProgram(ORVALE_BINARY, {"--script", script, "--snapshot", "end.png"}, options);
}

TEST(ScriptDriver, WhatIsNoScriptEndsWithStatus64AndAMessage) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("folder"));
  WriteWholeFile(dir.file("binary.png"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  struct Case {
    const char* what;
    std::string path;
    const char* says;
  };
  std::vector<Case> cases = {
      {"missing", "none.script", "cannot read script none.script"},
      {"a directory", "folder", "cannot read script folder: it is a directory"},
      {"not text", "binary.png", "cannot read script binary.png: it is not a text file"},
      {"an endless device", "/dev/zero", "cannot read script /dev/zero: it is not a text file"},
  };
  if (::geteuid() != 0) {
    // Root reads any file, so an unreadable one can only be made for others.
    WriteWholeFile(dir.file("locked.script"), "key Space\n");
    ::chmod(dir.file("locked.script").c_str(), 0);
    cases.push_back({"unreadable", "locked.script", "cannot read script locked.script: Permission denied"});
  }
  for (const Case& c : cases) {
    const RunResult run = RunWith(dir, c.path);
    EXPECT_EQ(run.exitCode, 64) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("end.png"))) << c.what << ": nothing ran";
  }
}

TEST(ScriptDriver, LinesOver64KilobytesAreRefusedWhereTheyStand) {
  TempDir dir;
  // A 10 MB type line, and an endless one with no line feed: refused
  // without reading all of it.
  WriteWholeFile(dir.file("long.script"), "key Space\ntype " + std::string(10 << 20, 'a') + "\n");
  RunResult run = RunWith(dir, "long.script");
  EXPECT_EQ(run.exitCode, 64) << run.err;
  EXPECT_NE(run.err.find("long.script:2: line longer than 65536 bytes: type aaaa"), std::string::npos) << run.err;
  EXPECT_LT(run.err.size(), 200u);

  // A comment line of 64 KB is a line like any other.
  WriteWholeFile(dir.file("ok.script"), "# " + std::string(65534, '-') + "\nkey Space\n");
  run = RunWith(dir, "ok.script");
  EXPECT_EQ(run.exitCode, 2) << run.err;
}

// A script is read as the run takes its steps: a long one runs in the
// memory of a short one.
TEST(ScriptDriver, ALongScriptRunsInTheMemoryOfAShortOne) {
  TempDir dir;
  auto arrows = [](int steps) {
    std::string script = "key Space\n";
    for (int i = 1; i < steps; ++i) script += i % 2 ? "key Right\n" : "key Left\n";
    return script;
  };
  // The most memory the run used, in kilobytes, and its exit status.
  auto peak = [&](const std::string& name, const std::string& script, int& status) -> long {
    WriteWholeFile(dir.file(name), script);
    const pid_t child = fork();
    if (child == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      if (chdir(dir.path().c_str()) != 0) _exit(126);
      execl(ORVALE_BINARY, ORVALE_BINARY, "--script", name.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int wstatus = 0;
    struct rusage usage {};
    wait4(child, &wstatus, 0, &usage);
    status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return usage.ru_maxrss;
  };
  int shortStatus = 0, longStatus = 0;
  const long shortPeak = peak("short.script", arrows(10), shortStatus);
  // 100,000 steps: held whole, they would take some 18 MB.
  const long longPeak = peak("long.script", arrows(100000), longStatus);
  EXPECT_EQ(shortStatus, 2);
  EXPECT_EQ(longStatus, 2);
  EXPECT_LT(longPeak - shortPeak, 4096) << shortPeak << " KB against " << longPeak << " KB";
}

// A bad line in a file ends the run before it starts; a script that comes
// down a pipe can only be read once, so its steps run until the bad line
// comes. Either way the message names the line.
TEST(ScriptDriver, ABadLineFarIntoAScriptIsNamedByItsNumber) {
  std::string script = "snap first.png\n";
  for (int i = 0; i < 5000; ++i) script += "wait 1\n";
  struct Case {
    const char* what;
    std::string end;
    const char* says;
  };
  const Case cases[] = {
      {"an unknown line", "jump 1 2\nkey Space\n", ":5002: unknown script line: jump 1 2"},
      {"a line too long", "type " + std::string(70000, 'a') + "\n", ":5002: line longer than 65536 bytes: type aaa"},
      {"a NUL byte", std::string("key a\0\n", 7), "cannot read script "},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteWholeFile(dir.file("bad.script"), script + c.end);
    RunResult run = RunWith(dir, "bad.script");
    EXPECT_EQ(run.exitCode, 64) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("first.png"))) << c.what << ": nothing ran";

    testsupport::RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = script + c.end;
    run = RunProgram(ORVALE_BINARY, {"--script", "/dev/stdin"}, options);
    EXPECT_EQ(run.exitCode, 64) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("first.png"))) << c.what << ": the steps before it ran";
  }
}

TEST(ScriptDriver, AStepTheProgramNeverTakesUpEndsTheRunNamingItsLine) {
  struct Case {
    const char* what;
    const char* script;
    const char* says;
  };
  const Case cases[] = {
      // The Text tool's word box reads only the keyboard: the release of
      // the click that opened it is never read.
      {"a mouse step for a keyboard box", "key Space\nclick 222 262\n\nclick 150 150\ntype AB\n",
       "stall.script:4: script stalled: the mouse change is never read"},
      // A drag follows only the mouse while the button is held.
      {"a key during a drag", "key Space\nclick 47 262\nmove 100 100\npress left\n# the key\nkey a\nrelease\n",
       "stall.script:6: script stalled: the key is never read from the keyboard"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteWholeFile(dir.file("stall.script"), c.script);
    const RunResult run = RunWith(dir, "stall.script");
    EXPECT_EQ(run.exitCode, 3) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("end.png"))) << c.what << ": the snapshot shows where it stood";
  }
}

}  // namespace
