#pragma once
// What the program tells its window before it opens: the class a dock groups
// it by, its icon, where its state is remembered and how this run starts. The
// runtime knows no program; the program hands these over.
//
// Easy to get wrong: all of it is needed before the window is made (X11
// takes the class once, when the video starts), so it is given to the host's
// constructor, not set on a running window.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {

class DisplayObject;

struct WindowOptions {
  // Names the program in the lines it writes on stderr.
  std::string programName = "game";
  // The window's title bar.
  std::string title = "Game";
  // The window's class (WM_CLASS), the desktop entry's StartupWMClass.
  std::string windowClass;
  // Draws the window's icon filling the square (0, 0)-(size, size).
  std::function<std::shared_ptr<DisplayObject>(int size)> icon;
  // The folder under the user's configuration folder that keeps the window's
  // state; empty: nothing is remembered.
  std::string settingsFolder;
  // Fullscreen or not for this run only; nothing: as the window was left.
  std::optional<bool> fullscreen;
};

}  // namespace rt
