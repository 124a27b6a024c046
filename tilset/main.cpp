// tilset: tile sets to and from PNG pictures, from the command line.
//
// Exit status: 0 done; 1 bad input (a set or picture that cannot be read or
// used); 2 a write failed (the files are as they were); 64 bad usage.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tilset/command_line.h"
#include "tilset/commands.h"
#include "tilset/standard_streams.h"

int main(int argc, char** argv) {
  KeepStandardStreamsBinary();
#ifdef SIGXFSZ
  // A file size limit then fails the write with an error, which is
  // reported and put right, instead of killing the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
#endif

  std::string error;
  const TilsetRequest request = ParseCommandLine({argv + 1, argv + argc}, error);
  if (!error.empty()) {
    std::fprintf(stderr, "tilset: %s\nTry 'tilset --help'.\n", error.c_str());
    return ExitUsage;
  }
  switch (request.command) {
    case TilsetCommand::Help: std::puts(UsageText()); return ExitDone;
    case TilsetCommand::Version: std::puts("tilset (Orvale) " TILSET_VERSION); return ExitDone;
    case TilsetCommand::Info: return RunInfo(request);
    case TilsetCommand::Export: return RunExport(request);
    case TilsetCommand::Import: return RunImport(request);
    case TilsetCommand::Get: return RunGet(request);
    case TilsetCommand::Put: return RunPut(request);
  }
  return ExitUsage;
}
