#pragma once
// Ways to make the local store's writes fail that stop root as well (tests may
// run as root, whom a read-only folder does not stop). Each undoes itself.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/store/LocalStore.hpp"

namespace storefaults {

namespace fs = std::filesystem;

// A folder standing where a file must be written: nothing can open or rename
// onto that name.
class FolderInTheWay {
 public:
  explicit FolderInTheWay(fs::path at) : at_(std::move(at)) { fs::create_directories(at_); }
  ~FolderInTheWay() {
    std::error_code ec;
    fs::remove_all(at_, ec);
  }
  FolderInTheWay(const FolderInTheWay&) = delete;
  FolderInTheWay& operator=(const FolderInTheWay&) = delete;

 private:
  fs::path at_;
};

// Points the stores at another folder for as long as it lives, then back.
class StoreFolder {
 public:
  explicit StoreFolder(const fs::path& dir) : old_(rt::LocalStore::rootDirectory()) {
    rt::LocalStore::setRootDirectory(dir.string());
  }
  ~StoreFolder() { rt::LocalStore::setRootDirectory(old_); }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;

 private:
  std::string old_;
};

// One byte of a store's file changed: the store cannot read the file.
inline void damageTheFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  in.close();
  bytes[bytes.size() / 2] ^= 1;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One byte of a field changed and the store written whole: the store reads
// it, but the field no longer holds what was written. False when it is not there.
inline bool damageTheField(const std::string& store, const std::string& field) {
  auto s = rt::LocalStore::open(store);
  auto value = s->get(field);
  if (!value || value->empty()) return false;
  (*value)[value->size() / 3] ^= 1;
  s->set(field, *value);
  return s->flush();
}

// A store folder that cannot be made: its parent is a regular file.
inline fs::path folderUnderAFile() {
  fs::path file = fs::path(rt::LocalStore::rootDirectory()).parent_path() / "a-file-not-a-folder";
  std::ofstream(file) << "x";
  return file / "brinmoor-vestral";
}

// A store folder so deep that the name the store gives an unreadable file it
// moves aside is longer than the system takes, while the store's own names fit.
inline fs::path tooDeepForTheAsideName() {
  constexpr std::size_t LENGTH = 4040;  // the store file ~4076 characters, its aside name ~4101; the limit is 4095
  fs::path p = rt::LocalStore::rootDirectory();
  p /= "deep";
  while (p.string().size() + 201 < LENGTH) p /= std::string(200, 'd');
  p /= std::string(LENGTH - p.string().size() - 1, 'd');
  return p;
}

}  // namespace storefaults
