#pragma once
// Helpers for tests that run the real game binary in a virtual X server:
// start Xvfb on a free display, start the game in it, take screenshots of the
// screen, click at stage coordinates through xdotool and check pixels.
//
//   e2e::XServer x;                      // GTEST_SKIP when !x.ok()
//   e2e::Game game(x);                   // the built binary, fresh save folder
//   ASSERT_TRUE(game.waitForWindow(10));
//   auto shot = game.screenshotStage();  // the stage's 800 × 480 pixels
//   game.clickStage(400, 300);
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Runs a program (no shell) and returns its exit code, or -1 when it could not
// start; its standard output goes to `out` when given.
int run(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
        std::string* out = nullptr);

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
  Image crop(int x, int y, int w, int h) const;
  // Fraction of the pixels within `tolerance` (per channel) of the colour.
  double share(std::uint32_t color, int tolerance = 24) const;
  // True when every pixel is within a few levels of the first one.
  bool blank() const;
  static std::optional<Image> loadPng(const std::string& path);
};

class XServer {
 public:
  XServer();  // starts Xvfb on a free display
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool ok() const { return display_ >= 0; }
  const std::string& why() const { return why_; }  // why it did not start
  std::string display() const { return ":" + std::to_string(display_); }
  std::vector<std::string> env() const { return {"DISPLAY=" + display()}; }
  std::optional<Image> screenshot() const;

 private:
  pid_t pid_ = -1;
  int display_ = -1;
  std::string why_;
};

class Game {
 public:
  explicit Game(const XServer& x, const std::string& binary = defaultBinary());
  ~Game();  // ends the game if it still runs
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  static std::string defaultBinary();

  bool running() const;
  // Waits for the game's window; false when it did not appear in time. Like
  // every wait here it stretches by patience().
  bool waitForWindow(double seconds);
  // The window's stage area (letterboxed inside the window) as screen pixels.
  std::optional<Image> screenshotStage() const;
  // Polls screenshots until `ok` holds for one (true) or time runs out.
  bool waitForStage(double seconds, const std::function<bool(const Image&)>& ok, Image* last = nullptr) const;
  // Moves the pointer to the stage point and clicks the left button.
  bool clickStage(double x, double y) const;
  const std::string& log() const { return logPath_; }
  std::string logText() const;

 private:
  struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
  };
  std::optional<Geometry> geometry() const;
  const XServer& x_;
  pid_t pid_ = -1;
  std::string window_;
  std::string dataDir_;
  std::string logPath_;
};

void sleepSeconds(double s);
// How much longer than asked every wait lasts (1 on an idle machine, up to 4
// when the machine is busy and the game runs behind real time).
double patience();

}  // namespace e2e
