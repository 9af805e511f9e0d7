#pragma once
// A named per-user store of text fields, one file per store under
// $XDG_DATA_HOME/brinmoor-vestral/ (or ~/.local/share/brinmoor-vestral/).
// flush() writes a temporary file in the same folder, syncs it and renames it
// over the old one, so a failed write never damages the last good store. A file
// that cannot be read is moved aside (kept) and the store starts empty; the
// store says so (wasSetAside). One that could not be moved stays where it was
// (wasLeftInPlace) and is never written over: flush() refuses until the owner
// says it may take its place (replaceUnreadable).
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class LocalStore {
 public:
  // The store of that name and path (path "/" is the default location).
  static std::shared_ptr<LocalStore> open(const std::string& name, const std::string& path = "/");
  // Tests point the stores at a folder of their own.
  static void setRootDirectory(const std::string& dir);
  static std::string rootDirectory();

  std::optional<std::string> get(const std::string& field) const;
  void set(const std::string& field, std::string value);
  void remove(const std::string& field);
  const std::map<std::string, std::string>& fields() const { return fields_; }
  // Writes to disk; false (and the old file untouched) when the write failed.
  bool flush();
  // Empties the store and its file.
  bool clear();
  // The store's file.
  const std::string& path() const { return file_; }
  // Why the last flush, or the move aside at opening, failed, in the system's
  // words (strerror); empty once a flush has worked.
  const std::string& lastError() const { return error_; }
  // True when opening found the file unreadable and moved it aside.
  bool wasSetAside() const { return setAside_; }
  // True when opening found the file unreadable and could not move it aside.
  bool wasLeftInPlace() const { return leftInPlace_; }
  // From now on flush() may write over the unreadable file left in place.
  void replaceUnreadable() { stuck_ = false; }

 private:
  std::string file_;
  std::map<std::string, std::string> fields_;
  std::string error_;
  bool setAside_ = false;
  bool leftInPlace_ = false;
  bool stuck_ = false;  // flush() refuses: the unreadable file may not be written over
};

}  // namespace rt
