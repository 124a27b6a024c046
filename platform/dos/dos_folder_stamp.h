#pragma once
// Inside the DOS services: what a host directory was when it was read, so
// that what was learnt from it (its entries, the DOS names they got) can
// stand for a later read while the directory stays unchanged. The host
// says what a directory's stamp is, and whether a read taken with it may
// stand at all (hostfile/folders.h).

#include <string>

#include "hostfile/folders.h"

namespace dos {

using FolderStamp = hostfile::DirectoryStamp;

// Takes the stamp of a host directory (following links, as a read does);
// false when there is no such directory. Take it before the read it is
// for: a change during the read then moves the times past the stamp.
bool StampFolder(const std::string& hostDirectory, FolderStamp& stamp);

// Whether a read stamped `then` may stand for a read now: it had settled,
// and the directory is still the same, unchanged.
bool StillStands(const FolderStamp& then, const std::string& hostDirectory);

}  // namespace dos
