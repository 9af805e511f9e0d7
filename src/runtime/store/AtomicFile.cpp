/*
 * Replaces a file in one step: the data goes to a temporary file beside it, is synced, and is then
 * renamed over the target. Up to the rename, a failure leaves the old file as it was.
 */
#include "runtime/store/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace rt {

namespace {

// write() may take only part of the data, so `done` marks where to go on; a call interrupted by a
// signal is repeated.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool failed(int err, std::string& error) {
  error = std::strerror(err);
  return false;
}

}  // namespace

// Returns 0 or the errno value. Syncing the folder makes the rename itself last through a power
// cut.
int AtomicFile::syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

bool AtomicFile::write(const std::string& path, const std::string& data, std::string& error) {
  fs::path file = path;
  fs::path dir = file.parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // In the same folder, because rename() cannot cross file systems.
  fs::path temp = file;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return failed(errno, error);
  int err = 0;
  if (!writeAll(fd, data)) err = errno;
  else if (::fsync(fd) != 0) err = errno;
  // Closes in every case, but keeps the earlier error if there was one.
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), file.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return failed(err, error);
  }
  // A failure here returns false although the new content is already in place.
  if (int synced = syncFolder(dir.string())) return failed(synced, error);
  error.clear();
  return true;
}

}  // namespace rt
