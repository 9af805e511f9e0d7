#pragma once
// The window as the player left it: its size while it was neither maximized
// nor fullscreen, and whether it was maximized or fullscreen. Kept as a short
// `key=value` text in $XDG_CONFIG_HOME/<folder>/window.conf (default
// ~/.config/<folder>/window.conf), written whole at every quit.
//
// Easy to get wrong: the file is outside input. Garbage, a file cut short,
// absurd sizes or a folder in its place must give the default window and a
// reason, never a crash and never a size the window cannot take.
#include <string>

namespace rt {

struct WindowSettings {
  // The sizes a window may be given; the smallest is also the window's minimum.
  static constexpr int MIN_WIDTH = 400, MIN_HEIGHT = 240;
  static constexpr int MAX_SIDE = 16384;

  int width = 800, height = 480;
  bool maximized = false;
  bool fullscreen = false;

  bool operator==(const WindowSettings&) const = default;

  // The settings file inside the user's configuration folder `folder`.
  static std::string pathIn(const std::string& folder);

  struct Loaded;
  // Reads the file; a missing file is the default, silently.
  static Loaded load(const std::string& path);
  // Writes the file whole; false, with the reason, when it could not.
  bool save(const std::string& path, std::string& error) const;

  std::string text() const;
  // Empty when `text` is a whole, sensible settings file; else what is wrong.
  static std::string parse(const std::string& text, WindowSettings& out);
};

struct WindowSettings::Loaded {
  WindowSettings settings;  // the default unless the file was read
  std::string damage;       // why the file could not be used; empty when it could (or was missing)
};

}  // namespace rt
