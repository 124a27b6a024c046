#pragma once
// The five commands. Each reports its failures on standard error as
// "tilset: FILE: reason" and returns the exit status.

#include "tilset/command_line.h"

inline constexpr int ExitDone = 0;
inline constexpr int ExitBadInput = 1;
inline constexpr int ExitWriteFailed = 2;
inline constexpr int ExitUsage = 64;

int RunInfo(const TilsetRequest& request);
int RunExport(const TilsetRequest& request);
int RunImport(const TilsetRequest& request);
int RunGet(const TilsetRequest& request);
int RunPut(const TilsetRequest& request);
