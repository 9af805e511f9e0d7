#include "runtime/host/SdlHost.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/audio/SoundLibrary.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/Letterbox.hpp"
#include "runtime/host/QuitSignals.hpp"
#include "runtime/host/WindowPresenter.hpp"
#include "runtime/services/AppNotices.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace rt {

namespace {
constexpr int MAX_CATCH_UP_TICKS = 4;
constexpr const char* HOW_TO_RUN =
    "run the game from a desktop session, or set SDL_VIDEODRIVER=dummy to run it headless";

bool headless(const char* driver) {
  std::string d = driver ? driver : "";
  return d.empty() || d == "offscreen" || d == "dummy" || d == "evdev";
}

// SDL's drivers that open a display, in SDL's own order: named as the ones to
// try, they keep SDL from falling back on its invisible offscreen driver, and
// SDL_Init then fails with SDL's own reason.
std::string displayDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
    if (const char* d = SDL_GetVideoDriver(i); !headless(d)) list += (list.empty() ? "" : ",") + std::string(d);
  return list;
}

// The line for a start with no display: none named at all, or a named one
// that would not open (no server there, or one that refuses us).
std::string noDisplayLine(const std::string& reason) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* named = x11 && *x11 ? x11 : wayland && *wayland ? wayland : nullptr;
  return (named ? "cannot open the display " + std::string(named) : std::string("no display found")) + " (" +
         reason + "); " + HOW_TO_RUN;
}
}  // namespace

struct SdlHost::Impl {
  std::string error;
  bool noDisplay = false;
  SDL_Window* window = nullptr;
  std::unique_ptr<WindowPresenter> presenter;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  bool handShown = false;
  bool focused = true;
  CairoRenderer painter;
  Letterbox box;
  std::uint64_t shownVersion = 0;  // the stage's render version last shown
  bool dirty = true;               // the window needs painting whatever changed
  bool whole = true;               // ... bars and all (a resize, an uncovered window)

  bool open() {
    // QuitSignals takes the quit signals; SDL's own handlers know no SIGHUP
    // and no second signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool askedByName = asked && *asked;
    std::string displays = askedByName ? "" : displayDrivers();
    if (!displays.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, displays.c_str());
    SDL_ClearError();
    bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // An SDL built without any display driver lands on a headless one.
    if (!started || (!askedByName && headless(SDL_GetCurrentVideoDriver()))) {
      noDisplay = !askedByName;
      error = !noDisplay ? SDL_GetError() : noDisplayLine(started ? "this SDL has no display driver" : SDL_GetError());
      return false;
    }
    window = SDL_CreateWindow("Brinmoor Vestral", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(Stage::WIDTH), static_cast<int>(Stage::HEIGHT),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      error = SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(window, 400, 240);
    presenter = WindowPresenter::open(window, error);
    if (!presenter) return false;
    arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
  }

  ~Impl() {
    presenter.reset();
    if (window) SDL_DestroyWindow(window);
    if (arrow) SDL_FreeCursor(arrow);
    if (hand) SDL_FreeCursor(hand);
    SDL_Quit();
  }

  void present(Stage& stage) {
    int w = 0, h = 0;
    presenter->outputSize(w, h);
    Letterbox fitted = Letterbox::fit(w, h);
    if (fitted.width != box.width || fitted.height != box.height || fitted.offsetX != box.offsetX ||
        fitted.offsetY != box.offsetY)
      dirty = whole = true;
    box = fitted;
    // Nothing changed on the stage: the last picture still stands.
    if (!dirty && stage.renderVersion() == shownVersion) return;
    // Drawn at the window's size, so the art stays sharp when the window grows.
    if (!presenter->present(painter, stage, box, whole)) return;  // tried again next frame
    dirty = whole = false;
    shownVersion = stage.renderVersion();
  }

  // Window coordinates (which may differ from output pixels on high-density
  // screens) to stage coordinates.
  Point toStage(int wx, int wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    presenter->outputSize(ow, oh);
    return box.toStage(wx * static_cast<double>(ow) / std::max(ww, 1), wy * static_cast<double>(oh) / std::max(wh, 1));
  }

  static Point clamped(Point p) {
    return {std::clamp(p.x, 0.0, Stage::WIDTH - 1), std::clamp(p.y, 0.0, Stage::HEIGHT - 1)};
  }

  void setFocus(bool on) {
    if (on == focused) return;
    focused = on;
    if (on) AppNotices::instance().notifyActivate();
    else AppNotices::instance().notifyDeactivate();
  }

  // The close button or a quit signal: the desktop's quit, not the phone's
  // exit request. The game may save, but it cannot refuse.
  static void desktopQuit() {
    auto& notices = AppNotices::instance();
    if (notices.exitRequested()) return;
    notices.notifyWindowClose();
    notices.exit();
  }

  void handle(const SDL_Event& e, Stage& stage) {
    switch (e.type) {
      case SDL_QUIT: desktopQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
        else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) setFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          dirty = whole = true;
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
          AppNotices::instance().notifyBackKey();
        break;
      case SDL_MOUSEMOTION: {
        Point p = toStage(e.motion.x, e.motion.y);
        if (Letterbox::onStage(p)) stage.pointerMove(p.x, p.y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Point p = toStage(e.button.x, e.button.y);
          if (Letterbox::onStage(p)) stage.pointerDown(p.x, p.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          // A press that leaves the stage still ends, at its edge.
          Point p = clamped(toStage(e.button.x, e.button.y));
          stage.pointerUp(p.x, p.y);
        }
        break;
      default: break;
    }
  }

  void updateCursor(const Stage& stage) {
    bool want = stage.wantsHandCursor();
    if (want == handShown) return;
    handShown = want;
    SDL_SetCursor(want ? hand : arrow);
  }
};

SdlHost::SdlHost() : stage_(std::make_shared<Stage>()), loop_(*stage_), impl_(std::make_unique<Impl>()) {
  if (!impl_->open())
    std::fprintf(stderr, "brinmoor-vestral: %s%s\n", impl_->noDisplay ? "" : "cannot open a window: ",
                 impl_->error.c_str());
}

SdlHost::~SdlHost() {
  // The game leaves the stage while everything it may still call exists.
  stage_->removeChildren();
  TweenEngine::main().killAll();
  TweenEngine::timeline().killAll();
  // Without a window the game never ran; asking for the sound library then
  // would open the sound device only to close it.
  if (ok()) SoundLibrary::instance().shutdown();
}

bool SdlHost::ok() const { return impl_->window && impl_->presenter; }
const std::string& SdlHost::error() const { return impl_->error; }

int SdlHost::run() {
  if (!ok()) return 1;
  auto& notices = AppNotices::instance();
  const double tickSeconds = 1.0 / FrameLoop::FPS;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double owed = tickSeconds;  // draw the first frame at once
  QuitSignals::install();
  while (!notices.exitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->handle(e, *stage_);
    if (QuitSignals::received()) Impl::desktopQuit();
    Uint64 now = SDL_GetPerformanceCounter();
    owed += (now - last) / frequency;
    last = now;
    int ticks = 0;
    while (owed >= tickSeconds && ticks < MAX_CATCH_UP_TICKS && !notices.exitRequested()) {
      loop_.tick();
      owed -= tickSeconds;
      ++ticks;
    }
    if (owed >= tickSeconds) owed = 0;  // too far behind: that time is dropped
    if (notices.exitRequested()) break;
    if (ticks > 0) {
      impl_->updateCursor(*stage_);
      impl_->present(*stage_);
    }
    double wait = tickSeconds - owed - (SDL_GetPerformanceCounter() - last) / frequency;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  return 0;
}

int SdlHost::runGame(const std::function<std::shared_ptr<DisplayObject>()>& makeRoot) {
  SdlHost host;
  if (!host.ok()) return 1;
  if (auto root = makeRoot()) host.stage().addChild(root);
  return host.run();
}

}  // namespace rt
