#pragma once
// Writes a whole file so that a crash or a full disk never leaves it half
// written: the text goes to a temporary file in the same folder, which is
// synced and renamed over the old file, and then the folder is synced so the
// rename itself survives a power cut. The folder is made when missing.
//
// Easy to get wrong: the temporary file must lie in the target's own folder
// (a rename does not cross file systems), and a failed write must leave the
// old file as it was and no temporary file behind.
#include <string>

namespace rt {

class AtomicFile {
 public:
  // False, with the system's reason in `error`, when the file was not written.
  static bool write(const std::string& path, const std::string& data, std::string& error);
  // 0, or the errno of the call that failed.
  static int syncFolder(const std::string& dir);
};

}  // namespace rt
