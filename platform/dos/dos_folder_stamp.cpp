// Directory stamps, as the host takes them.

#include "platform/dos/dos_folder_stamp.h"

namespace dos {

bool StampFolder(const std::string& hostDirectory, FolderStamp& stamp) {
  return hostfile::StampDirectory(hostDirectory, stamp) == 0;
}

bool StillStands(const FolderStamp& then, const std::string& hostDirectory) {
  FolderStamp now;
  return then.settled && hostfile::StampDirectory(hostDirectory, now) == 0 && now.SameAs(then);
}

}  // namespace dos
