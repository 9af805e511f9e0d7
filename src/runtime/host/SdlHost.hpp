#pragma once
// The game's window: an SDL2 window (resizable, titled as the program asks) that
// shows the 800 × 480 stage letterboxed at its 5:3 shape, feeds it the pointer
// in stage coordinates and runs fixed ticks of 30 a second off the real clock
// (catching up at most a few ticks, then dropping time). Focus loss and gain
// become deactivate and activate notices and Escape the back key. The close
// button is the desktop's quit: the window-close notice goes out (the game
// saves on it) and the program ends, whatever the game says. SIGTERM, SIGHUP
// and SIGINT are the same quit (QuitSignals). It also ends once the game calls
// AppNotices::exit(). With no display to open it opens nothing and says so,
// with SDL's reason: SDL is told to try only its display drivers, since it
// would otherwise fall back on its offscreen one and give no reason; the dummy
// and offscreen drivers run only when asked for by name. How the
// picture reaches the window is WindowPresenter's business.
//
// F11 and Alt+Enter switch between the window and desktop fullscreen; they are
// the window's keys and never reach the game, nor does the focus flicker a
// window manager may send while it switches. The window's size and state are
// remembered at every quit (WindowSettings) and restored at the next start.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"
#include "runtime/host/WindowOptions.hpp"

namespace rt {

class SdlHost {
 public:
  explicit SdlHost(const WindowOptions& options = {});
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // False when no window could be opened (the reason is in error()).
  bool ok() const;
  const std::string& error() const;
  Stage& stage() { return *stage_; }
  FrameLoop& loop() { return loop_; }

  // Runs until the game asks to end; returns the process exit code.
  int run();

  // Opens the window, puts the root made by `makeRoot` on the stage and runs.
  static int runGame(const std::function<std::shared_ptr<DisplayObject>()>& makeRoot,
                     const WindowOptions& options = {});

 private:
  struct Impl;
  std::shared_ptr<Stage> stage_;
  FrameLoop loop_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
