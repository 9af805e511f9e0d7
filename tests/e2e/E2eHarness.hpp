#pragma once
// Helpers for tests that run the real game binary in a virtual X server:
// start Xvfb on a free display, start the game in it, take screenshots of the
// screen, click at stage coordinates through xdotool and check pixels.
//
//   e2e::XServer x;                      // GTEST_SKIP when !x.ok()
//   e2e::Game game(x);                   // the built binary, fresh save folder
//   ASSERT_TRUE(game.waitForWindow(10));
//   game.resizeWindow(1000, 700);         // letterboxed at 1.25 times the stage
//   auto shot = game.screenshotStage();  // the stage, brought to 800 × 480
//   game.clickStage(400, 300);
//   game.closeWindow();                  // as the window's close button does
//   game.sendSignal(SIGTERM);            // as a logout does
//
// Xvfb alone has no window manager, and without one nothing honours a
// fullscreen request; x.startWindowManager() starts openbox for the tests
// that need one. Every game has a configuration folder of its own unless it
// is given one (Launch::configHome), so nothing reaches the user's own.
//
// BV_E2E_DISPLAY=N starts the X server on display :N instead of a free one;
// BV_E2E_SHOTS=DIR keeps the last pictures of tests that gave up in DIR.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

// Runs a program (no shell) and returns its exit code, or -1 when it could not
// start; its standard output goes to `out` when given.
int run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
        std::string* out = nullptr);

// How a run with a time limit ended.
struct Ending {
  std::optional<int> exitCode;  // nothing when it ran past the limit or died by a signal
  double seconds = 0;           // how long it ran
  std::string err;              // what it wrote on stderr
};

// Runs a program (no shell) for at most `seconds`, then ends it; `extraEnv` is
// laid over the test's environment and the names in `unset` are taken out.
Ending runFor(double seconds, const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
              const std::vector<std::string>& unset = {});

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
  Image crop(int x, int y, int w, int h) const;
  // Fraction of the pixels within `tolerance` (per channel) of the colour.
  double share(std::uint32_t color, int tolerance = 24) const;
  // True when every pixel is within a few levels of the first one.
  bool blank() const;
  // Brought to another size, each pixel the mean of the area it covers.
  Image scaled(int w, int h) const;
  static std::optional<Image> loadPng(const std::string& path);
  bool savePng(const std::string& path) const;
};

// Share of the pixels within 40 levels per channel of the reference picture
// (same size, 0xRRGGBB); 0 when the sizes differ.
double likeness(const Image& shot, const std::vector<std::uint32_t>& reference);


// The window sizes the window tests run at: the stage's own, and a larger one
// with bars above and below.
struct WindowSize {
  int width, height;
};
std::vector<WindowSize> windowSizes();
std::string sizeName(const WindowSize& s);
inline void PrintTo(const WindowSize& s, std::ostream* os) { *os << sizeName(s); }

class XServer {
 public:
  // Starts Xvfb on a free display, with `options` added to its command line
  // (an -auth file, say).
  explicit XServer(const std::vector<std::string>& options = {});
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool ok() const { return display_ >= 0; }
  const std::string& why() const { return why_; }  // why it did not start
  std::string display() const { return ":" + std::to_string(display_); }
  std::vector<std::string> env() const { return {"DISPLAY=" + display()}; }
  std::optional<Image> screenshot() const;
  // Starts openbox and waits until it manages the screen; false (with why())
  // when it could not.
  bool startWindowManager();
  bool hasWindowManager() const { return wm_ > 0; }

 private:
  pid_t pid_ = -1;
  pid_t wm_ = -1;
  int display_ = -1;
  std::string why_;
};

// How a game is started, beyond the defaults.
struct Launch {
  std::vector<std::string> args;  // its command line
  // Its XDG_CONFIG_HOME, where its window is remembered; empty: a fresh one.
  std::string configHome;
  // Fills the data folder (its XDG_DATA_HOME) before the start.
  std::function<void(const std::string& dataDir)> prepare;
};

class Game {
 public:
  explicit Game(const XServer& x, const std::string& binary = defaultBinary());
  Game(const XServer& x, const Launch& launch);
  // The game started on a data folder that `prepare` has filled first (its
  // XDG_DATA_HOME, for example a damaged saved game).
  Game(const XServer& x, const std::function<void(const std::string& dataDir)>& prepare);
  ~Game();  // ends the game if it still runs
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  static std::string defaultBinary();

  bool running() const;
  // Waits for the game's window; false when it did not appear in time. Like
  // every wait here it stretches by patience().
  bool waitForWindow(double seconds);
  // Resizes the window and moves it to the screen's corner; false when the
  // window did not take the size in time.
  bool resizeWindow(int width, int height);
  // The window's stage area (letterboxed inside the window), brought to the
  // stage's 800 × 480 when the window shows it at another size.
  std::optional<Image> screenshotStage() const;
  // The whole window as screen pixels, bars and all.
  std::optional<Image> screenshotWindow() const;
  // Polls screenshots until `ok` holds for one (true) or time runs out.
  bool waitForStage(double seconds, const std::function<bool(const Image&)>& ok, Image* last = nullptr) const;
  // Moves the pointer to the stage point and clicks the left button.
  bool clickStage(double x, double y) const;
  // Asks the window to close as a window manager does for its close button.
  bool closeWindow() const;
  // Asks the window manager to maximize the window, or to take it back.
  bool maximizeWindow(bool on = true) const;
  // Sends the game a signal, as the desktop session or a terminal does.
  bool sendSignal(int sig) const;
  // Gives the window the input focus and types the keys (xdotool names, as
  // "F11" or "alt+Return").
  bool pressKeys(const std::string& keys) const;
  // The window's id, as xdotool and xprop take it; empty before waitForWindow.
  const std::string& windowId() const { return window_; }
  // Where the window's inside lies on the screen, decorations left out.
  struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
  };
  std::optional<Geometry> geometry() const;
  // Waits for the game to end; its exit code, or nothing when it still runs
  // (or was ended by a signal).
  std::optional<int> waitForExit(double seconds);
  // The game's XDG_DATA_HOME, where its saved game lies.
  const std::string& dataDir() const { return dataDir_; }
  const std::string& log() const { return logPath_; }
  std::string logText() const;
  // What a test that gives up should print: the step it waited for, where the
  // last picture it saw is kept (BV_E2E_SHOTS, or the temp folder; the game's
  // own folder goes with the game) and the game's log.
  std::string report(const std::string& step, const Image* last = nullptr) const;

 private:
  Game(const XServer& x, const std::string& binary, const Launch& launch);
  const XServer& x_;
  // Collects the game's end once it came; true while it runs.
  bool reap() const;
  pid_t pid_ = -1;
  mutable bool ended_ = false;
  mutable std::optional<int> exitCode_;
  std::string window_;
  std::string dataDir_;
  std::string logPath_;
};

// Sends the window the close request a window manager sends for its close
// button (WM_DELETE_WINDOW); false when the display could not be reached.
bool sendWindowClose(const std::string& display, unsigned long window);
// Asks the window manager to maximize the window or to take it back, as its
// maximize button does.
bool sendMaximize(const std::string& display, unsigned long window, bool on);

void sleepSeconds(double s);
// How much longer than asked every wait lasts (1 on an idle machine, up to 4
// when the machine is busy and the game runs behind real time).
double patience();

}  // namespace e2e

// The window tests, each run at every size of e2e::windowSizes().
class EndToEnd : public ::testing::TestWithParam<e2e::WindowSize> {
 protected:
  // Waits for the game's window and gives it this run's size.
  ::testing::AssertionResult openWindow(e2e::Game& game, double seconds = 10);
};
