/*
 * Keeps a map of text fields in memory and turns it into one checksummed file and back. open()
 * builds the path from cleaned names, reads the file if there is one and decodes it; a file that
 * fails is renamed aside, and the store remembers how that went. get, set and remove then touch
 * only the map, and flush() encodes the whole map and hands it to AtomicFile. The folder name and
 * root override are process-wide, and open() reads them once, so they must be set before it.
 */
#include "runtime/store/LocalStore.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/crypto/Crypto.hpp"
#include "runtime/store/AtomicFile.hpp"
#include "runtime/store/UserFolder.hpp"

namespace fs = std::filesystem;

namespace rt {

namespace {

// A static inside a function is built on first use, so the setters work even from another file's
// static initialisers.
std::string& rootOverride() {
  static std::string dir;
  return dir;
}

std::string& folderName() {
  static std::string name = "local-store";
  return name;
}

// File names come from the game, but keep them inside the store folder anyway.
std::string safeComponent(const std::string& s) {
  std::string out;
  for (char c : s) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    out.push_back(ok ? c : '_');
  }
  // A name of dots alone would mean this folder or its parent, so ".." becomes "_.."; an empty
  // name becomes "_".
  if (out.empty() || out.find_first_not_of('.') == std::string::npos) out = "_" + out;
  return out;
}

constexpr const char* MAGIC = "BVSTORE1\n";

// The file: MAGIC, then per field "<key length> <value length>\n<key><value>\n",
// then "END <sha256 of everything before>\n". Anything else is unreadable.
std::string encode(const std::map<std::string, std::string>& fields) {
  std::string body = MAGIC;
  // The map walks in key order, so equal fields give equal bytes. One field "a" with value "hi" is
  // written as "1 2\nahi\n"; the lengths let keys and values hold spaces, newlines or even "END ".
  for (const auto& [k, v] : fields) {
    body += std::to_string(k.size()) + " " + std::to_string(v.size()) + "\n";
    body += k;
    body += v;
    body += "\n";
  }
  return body + "END " + sha256Hex(body) + "\n";
}

bool readLength(const std::string& s, std::size_t& pos, char stop, std::size_t& out) {
  std::size_t start = pos;
  out = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
    // Twelve digits at most, so the sum cannot overflow a 64-bit size; a thirteenth digit makes
    // the whole file unreadable.
    if (pos - start >= 12) return false;
    out = out * 10 + static_cast<std::size_t>(s[pos] - '0');
    ++pos;
  }
  if (pos == start || pos >= s.size() || s[pos] != stop) return false;
  ++pos;
  return true;
}

bool decode(const std::string& s, std::map<std::string, std::string>& fields) {
  std::string magic = MAGIC;
  if (s.compare(0, magic.size(), magic) != 0) return false;
  std::size_t pos = magic.size();
  std::map<std::string, std::string> out;
  // A field line starts with a digit, so "END " at this point can only be the closing line.
  while (pos < s.size() && s.compare(pos, 4, "END ") != 0) {
    std::size_t kl = 0, vl = 0;
    if (!readLength(s, pos, ' ', kl) || !readLength(s, pos, '\n', vl)) return false;
    // Subtracts from what is left rather than adding the lengths, so no sum can wrap round. The
    // last test keeps one byte for the newline that s[pos] reads below.
    if (kl > s.size() - pos || vl > s.size() - pos - kl || s.size() - pos - kl - vl < 1) return false;
    std::string key = s.substr(pos, kl);
    std::string value = s.substr(pos + kl, vl);
    pos += kl + vl;
    if (s[pos] != '\n') return false;
    ++pos;
    out[std::move(key)] = std::move(value);
  }
  // The fields ran to the end of the text with no closing line, as in a file cut short.
  if (pos >= s.size()) return false;
  std::string tail = "END " + sha256Hex(std::string_view(s).substr(0, pos)) + "\n";
  // Compares through to the end of the text, so extra bytes after the closing line fail as well as
  // a wrong digest.
  if (s.compare(pos, std::string::npos, tail) != 0) return false;
  // The caller's map changes only here, once everything has passed.
  fields = std::move(out);
  return true;
}

// Keeps an unreadable file beside the store under a name of its own; false,
// with the system's reason, when it could not be moved.
bool moveAside(const fs::path& file, std::string& error) {
  auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
  for (int i = 0; i < 1000; ++i) {
    fs::path target = file;
    target += ".unreadable-" + std::to_string(stamp) + (i ? "-" + std::to_string(i) : "");
    std::error_code ec;
    // A rename replaces an existing target on POSIX, so a taken name is skipped to keep files set
    // aside earlier.
    if (fs::exists(target, ec)) continue;
    fs::rename(file, target, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    AtomicFile::syncFolder(file.parent_path().string());
    return true;
  }
  error = std::strerror(EEXIST);
  return false;
}

}  // namespace

void LocalStore::setFolderName(const std::string& name) {
  if (!name.empty()) folderName() = safeComponent(name);
}

void LocalStore::setRootDirectory(const std::string& dir) { rootOverride() = dir; }

std::string LocalStore::rootDirectory() {
  // An override is used as it stands, without the program's folder name; setting it to empty
  // brings the usual place back.
  if (!rootOverride().empty()) return rootOverride();
  return (fs::path(UserFolder::base("XDG_DATA_HOME", ".local/share")) / folderName()).string();
}

std::shared_ptr<LocalStore> LocalStore::open(const std::string& name, const std::string& path) {
  fs::path dir = rootDirectory();
  // A path other than "/" is a sub-folder; each of its parts stays a plain name.
  std::stringstream parts(path);
  // Empty parts are skipped, so "/" adds no folder and "/a//b" gives a/b.
  for (std::string part; std::getline(parts, part, '/');)
    if (!part.empty()) dir /= safeComponent(part);

  auto store = std::make_shared<LocalStore>();
  store->file_ = (dir / (safeComponent(name) + ".store")).string();

  std::error_code ec;
  if (fs::exists(store->file_, ec)) {
    std::ifstream in(store->file_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    // Catches a file that would not open. An empty or partly read one passes this test and is
    // refused by decode() instead.
    bool unreadable = !in.good() && !in.eof();
    if (!unreadable && !decode(buf.str(), store->fields_)) {
      store->fields_.clear();
      unreadable = true;
    }
    if (unreadable)
      store->unreadable_ = moveAside(store->file_, store->error_) ? Unreadable::MovedAside : Unreadable::LeftInPlace;
  }
  return store;
}

std::optional<std::string> LocalStore::get(const std::string& field) const {
  auto it = fields_.find(field);
  if (it == fields_.end()) return std::nullopt;
  return it->second;
}

// Changes memory only; the file keeps its old content until a flush.
void LocalStore::set(const std::string& field, std::string value) { fields_[field] = std::move(value); }

void LocalStore::remove(const std::string& field) { fields_.erase(field); }

bool LocalStore::flush(LeftFile left) {
  // unreadable_ is not reset by a flush, so Replace counts for that one call: a later flush with
  // Keep refuses again.
  if (unreadable_ == Unreadable::LeftInPlace && left == LeftFile::Keep) {
    error_ = "an unreadable file that could not be moved aside is in the way";
    return false;
  }
  return AtomicFile::write(file_, encode(fields_), error_);
}

bool LocalStore::clear(LeftFile left) {
  // The map is emptied first, so when the flush refuses or fails the store is empty in memory
  // while the file stays as it was.
  fields_.clear();
  return flush(left);
}

}  // namespace rt
