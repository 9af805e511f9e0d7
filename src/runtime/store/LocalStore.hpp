#pragma once
// A named per-user store of text fields, one file per store under
// $XDG_DATA_HOME/<program>/ (or ~/.local/share/<program>/), the folder the program names.
// flush() writes a temporary file in the same folder, syncs it and renames it
// over the old one, so a failed write never damages the last good store. A file
// that cannot be read is moved aside (kept) and the store starts empty.
//
// Easy to get wrong: a file that could not be moved stays where it was, and
// the store only reports it (unreadable(), fixed at opening). Whether the
// file may go is its owner's decision, given at each flush: by default a flush
// of a store opened over such a file refuses, so an owner that knows nothing
// of it never loses it.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class LocalStore {
 public:
  // The store of that name and path (path "/" is the default location).
  static std::shared_ptr<LocalStore> open(const std::string& name, const std::string& path = "/");
  // The program's folder under the user's data folder; the program names it
  // before the first store opens.
  static void setFolderName(const std::string& name);
  // Tests point the stores at a folder of their own.
  static void setRootDirectory(const std::string& dir);
  static std::string rootDirectory();

  std::optional<std::string> get(const std::string& field) const;
  void set(const std::string& field, std::string value);
  void remove(const std::string& field);
  const std::map<std::string, std::string>& fields() const { return fields_; }
  // What opening found: no unreadable file, one moved aside, or one that
  // could not be moved and was left in place.
  enum class Unreadable { None, MovedAside, LeftInPlace };
  Unreadable unreadable() const { return unreadable_; }
  // Whether a flush may write over an unreadable file left in place.
  enum class LeftFile { Keep, Replace };

  // Writes to disk; false (and the old file untouched) when the write failed.
  bool flush(LeftFile left = LeftFile::Keep);
  // Empties the store and its file.
  bool clear(LeftFile left = LeftFile::Keep);
  // The store's file.
  const std::string& path() const { return file_; }
  // Why the last flush, or the move aside at opening, failed, in the system's
  // words (strerror); empty once a flush has worked.
  const std::string& lastError() const { return error_; }

 private:
  std::string file_;
  std::map<std::string, std::string> fields_;
  std::string error_;
  Unreadable unreadable_ = Unreadable::None;
};

}  // namespace rt
