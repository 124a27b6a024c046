#pragma once
// Whether an output file may be written at all, asked before anything is
// written: a slip of the fingers (arguments the wrong way round, one file
// named twice, a read-only set) must never cost a file. The writing itself
// is files.h's.
//
// Every function returns false with the reason when the answer is no.

#include <string>

enum class OutputKind { Png, TileSet };

// Whether `output` names the file `input` names, also through a link or
// another hard link. False when either does not exist.
bool SameFile(const std::string& input, const std::string& output);

// Whether an existing file may be replaced with a new file of that kind: it
// must not be read-only (no write permission for anyone, as the editor
// keeps it even for root, or none for us), and must hold that kind already
// unless `force` is given. A file that does not exist yet may be made; a
// directory or device is left for the write to refuse.
bool MayReplace(const std::string& path, OutputKind kind, bool force, std::string& reason);

// Whether an existing set may have a record rewritten in place: only the
// read-only rule applies.
bool MayRewrite(const std::string& path, std::string& reason);

bool StandardOutputIsTerminal();
