/*
 * Converts the window settings to a four-line text and back, and moves that text to and from disk.
 * Loading checks what kind of file it has and how long it is before reading, then leaves the
 * content to the parser, which wants each of the four keys exactly once with a value in range.
 * What goes wrong comes back as a short reason beside the default settings. Saving hands the whole
 * text to AtomicFile.
 */
#include "runtime/host/WindowSettings.hpp"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/store/AtomicFile.hpp"
#include "runtime/store/UserFolder.hpp"

namespace fs = std::filesystem;

namespace rt {

namespace {

// Far more than the four lines ever written; anything longer is not ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 4096;

// The number must fill the whole text: from_chars stops at the 'p' of "800px", so ptr == end
// fails. A number out of range, such as a width of 399, is refused only after it has been stored
// in `out`, so use `out` only when this returns true.
bool readSide(const std::string& text, int low, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= low && out <= WindowSettings::MAX_SIDE;
}

bool readFlag(const std::string& text, bool& out) {
  if (text != "true" && text != "false") return false;
  out = text == "true";
  return true;
}

}  // namespace

std::string WindowSettings::pathIn(const std::string& folder) {
  return (fs::path(UserFolder::base("XDG_CONFIG_HOME", ".config")) / folder / "window.conf").string();
}

std::string WindowSettings::text() const {
  auto flag = [](bool b) { return b ? "true" : "false"; };
  return "width=" + std::to_string(width) + "\nheight=" + std::to_string(height) + "\nmaximized=" +
         flag(maximized) + "\nfullscreen=" + flag(fullscreen) + "\n";
}

std::string WindowSettings::parse(const std::string& text, WindowSettings& out) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    auto eq = line.find('=');
    if (eq == std::string::npos) return "a line without '='";
    std::string key = line.substr(0, eq);
    if (key != "width" && key != "height" && key != "maximized" && key != "fullscreen")
      return "an unknown key '" + key + "'";
    // emplace() keeps the first value and reports the second, so a repeated key is refused instead
    // of silently winning.
    if (!values.emplace(key, line.substr(eq + 1)).second) return "'" + key + "' given twice";
  }
  // Values are read into a local copy, so a bad last line leaves `out` untouched; load() relies on
  // this to return defaults along with the damage.
  WindowSettings s;
  for (const char* key : {"width", "height", "maximized", "fullscreen"})
    if (!values.count(key)) return std::string("no '") + key + "'";
  if (!readSide(values["width"], MIN_WIDTH, s.width)) return "a width of '" + values["width"] + "'";
  if (!readSide(values["height"], MIN_HEIGHT, s.height)) return "a height of '" + values["height"] + "'";
  if (!readFlag(values["maximized"], s.maximized)) return "maximized '" + values["maximized"] + "'";
  if (!readFlag(values["fullscreen"], s.fullscreen)) return "fullscreen '" + values["fullscreen"] + "'";
  out = s;
  return "";
}

WindowSettings::Loaded WindowSettings::load(const std::string& path) {
  Loaded result;
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (!fs::exists(status)) return result;
  if (!fs::is_regular_file(status)) {
    result.damage = fs::is_directory(status) ? "a folder stands in its place" : "not a plain file";
    return result;
  }
  // On an error file_size() returns the largest value there is, so this branch is taken either way
  // and `ec` picks the reason.
  if (fs::file_size(path, ec) > MAX_FILE_BYTES || ec) {
    result.damage = ec ? ec.message() : "far too long";
    return result;
  }
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  // An empty file sets the fail bit on `text`, not on `file`, so it reaches parse() and comes back
  // as "no 'width'".
  text << file.rdbuf();
  if (!file) {
    result.damage = "it cannot be read";
    return result;
  }
  result.damage = parse(text.str(), result.settings);
  return result;
}

bool WindowSettings::save(const std::string& path, std::string& error) const {
  return AtomicFile::write(path, text(), error);
}

}  // namespace rt
