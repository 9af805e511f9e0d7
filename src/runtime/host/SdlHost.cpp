#include "runtime/host/SdlHost.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "runtime/audio/SoundLibrary.hpp"
#include "runtime/host/CairoRenderer.hpp"
#include "runtime/host/Letterbox.hpp"
#include "runtime/host/QuitSignals.hpp"
#include "runtime/host/WindowIcon.hpp"
#include "runtime/host/WindowMemory.hpp"
#include "runtime/host/WindowPresenter.hpp"
#include "runtime/host/WindowSettings.hpp"
#include "runtime/services/AppNotices.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace rt {

namespace {
constexpr int MAX_CATCH_UP_TICKS = 4;
// Large enough for a dock's icon; the window manager scales it down.
constexpr int ICON_SIZE = 128;
// How long after a fullscreen switch a focus change waits to be believed.
constexpr std::uint64_t FOCUS_HOLD_MS = 500;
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

bool fullscreenKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_F11) return true;
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
}
}  // namespace

struct SdlHost::Impl {
  explicit Impl(const WindowOptions& o) : options(o) {}
  WindowOptions options;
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
  std::string settingsPath;        // empty: the window is not remembered
  std::optional<WindowMemory> memory;
  // A fullscreen switch may come with a focus loss and gain; until this time
  // (SDL ticks) focus changes are held, and then only the last one counts.
  std::uint64_t focusHeldUntil = 0;
  std::optional<bool> heldFocus;

  bool open() {
    // QuitSignals takes the quit signals; SDL's own handlers know no SIGHUP
    // and no second signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL 2.26 takes the X11 window class from this variable only (it has no
    // hint for it), read when its video starts.
    if (!options.windowClass.empty()) ::setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 1);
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
    WindowSettings start = startingWindow();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (start.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (start.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.width,
                              start.height, flags);
    if (!window) {
      error = SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(window, WindowSettings::MIN_WIDTH, WindowSettings::MIN_HEIGHT);
    setIcon();
    presenter = WindowPresenter::open(window, error);
    if (!presenter) return false;
    arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
  }

  // The window as it was left (or the default), this run's choice laid over
  // it, its size fitted into the display.
  WindowSettings startingWindow() {
    WindowSettings s;
    if (!options.settingsFolder.empty()) {
      settingsPath = WindowSettings::pathIn(options.settingsFolder);
      auto loaded = WindowSettings::load(settingsPath);
      if (!loaded.damage.empty())
        std::fprintf(stderr, "%s: the window settings in %s are damaged (%s); starting with the default window\n",
                     options.programName.c_str(), settingsPath.c_str(), loaded.damage.c_str());
      s = loaded.settings;
    }
    if (options.fullscreen) s.fullscreen = *options.fullscreen;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      s.width = std::min(s.width, std::max(usable.w, 1));
      s.height = std::min(s.height, std::max(usable.h, 1));
    }
    memory.emplace(s);
    return s;
  }

  void setIcon() {
    auto icon = options.icon ? options.icon(ICON_SIZE) : nullptr;
    if (!icon) return;
    std::vector<std::uint32_t> pixels = WindowIcon::pixels(*icon, ICON_SIZE);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), ICON_SIZE, ICON_SIZE, 32, ICON_SIZE * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;  // a window without its icon still plays
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }

  void toggleFullscreen() {
    bool on = !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    focusHeldUntil = SDL_GetTicks64() + FOCUS_HOLD_MS;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      std::fprintf(stderr, "%s: cannot switch %s fullscreen: %s\n", options.programName.c_str(), on ? "to" : "from",
                   SDL_GetError());
    dirty = whole = true;
  }

  void focusEvent(bool on) {
    if (SDL_GetTicks64() < focusHeldUntil) heldFocus = on;
    else setFocus(on);
  }

  // Once a frame: held focus changes settle, and the window's size is followed.
  void watchWindow() {
    std::uint64_t now = SDL_GetTicks64();
    if (heldFocus && now >= focusHeldUntil) {
      setFocus(*heldFocus);
      heldFocus.reset();
    }
    if (!memory) return;
    Look look = lookNow();
    memory->observe(look.width, look.height, look.maximized, look.fullscreen, now);
  }

  struct Look {
    int width = 0, height = 0;
    bool maximized = false, fullscreen = false;
  };
  Look lookNow() const {
    Look look;
    SDL_GetWindowSize(window, &look.width, &look.height);
    Uint32 flags = SDL_GetWindowFlags(window);
    look.maximized = flags & SDL_WINDOW_MAXIMIZED;
    look.fullscreen = flags & SDL_WINDOW_FULLSCREEN;
    return look;
  }

  // At quit, whatever ended the run.
  void rememberWindow() {
    if (settingsPath.empty() || !memory) return;
    Look look = lookNow();
    std::string why;
    if (!memory->atQuit(look.width, look.height, look.maximized, look.fullscreen).save(settingsPath, why))
      std::fprintf(stderr, "%s: cannot write the window settings to %s: %s\n", options.programName.c_str(),
                   settingsPath.c_str(), why.c_str());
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
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusEvent(false);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusEvent(true);
        else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) focusEvent(false);
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          dirty = whole = true;
        break;
      case SDL_KEYDOWN:
        if (fullscreenKey(e.key.keysym)) {
          if (!e.key.repeat) toggleFullscreen();
        } else if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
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

SdlHost::SdlHost(const WindowOptions& options)
    : stage_(std::make_shared<Stage>()), loop_(*stage_), impl_(std::make_unique<Impl>(options)) {
  if (!impl_->open())
    std::fprintf(stderr, "%s: %s%s\n", impl_->options.programName.c_str(), impl_->noDisplay ? "" : "cannot open a window: ",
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
    impl_->watchWindow();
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
  impl_->rememberWindow();
  return 0;
}

int SdlHost::runGame(const std::function<std::shared_ptr<DisplayObject>()>& makeRoot,
                     const WindowOptions& options) {
  SdlHost host(options);
  if (!host.ok()) return 1;
  if (auto root = makeRoot()) host.stage().addChild(root);
  return host.run();
}

}  // namespace rt
