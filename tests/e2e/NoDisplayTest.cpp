// The game started with no display to open (a text console, ssh without X
// forwarding) says so in one line and ends, instead of running unseen on SDL's
// offscreen driver; only a run that asks for a headless driver by name gets one.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "E2eHarness.hpp"

namespace {

// A folder of its own for the run, gone with the test.
struct TempDir {
  std::string path = (std::filesystem::temp_directory_path() / "bv-nodisplay-XXXXXX").string();
  TempDir() {
    if (!mkdtemp(path.data())) path.clear();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

int linesWith(const std::string& text, const std::string& part) {
  std::istringstream in(text);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
  return n;
}

}  // namespace

TEST(NoDisplay, TheGameSaysThereIsNoDisplayAndEndsUnlessAHeadlessDriverIsAskedFor) {
  struct Case {
    const char* videoDriver;  // nullptr: SDL_VIDEODRIVER unset
    bool endsAtOnce;
  };
  for (Case c : {Case{nullptr, true}, Case{"dummy", false}, Case{"offscreen", false}}) {
    SCOPED_TRACE(std::string("SDL_VIDEODRIVER ") + (c.videoDriver ? c.videoDriver : "unset"));
    TempDir data, runtime;  // an empty runtime folder holds no Wayland socket
    ASSERT_FALSE(data.path.empty() || runtime.path.empty());
    std::vector<std::string> env{"XDG_DATA_HOME=" + data.path, "XDG_RUNTIME_DIR=" + runtime.path,
                                 "SDL_AUDIODRIVER=dummy"};
    if (c.videoDriver) env.push_back(std::string("SDL_VIDEODRIVER=") + c.videoDriver);
    // A headless run that holds for two seconds has started for good.
    auto end = e2e::runFor(c.endsAtOnce ? 5 : 2, {e2e::Game::defaultBinary()}, env, {"DISPLAY", "WAYLAND_DISPLAY"});
    if (c.endsAtOnce) {
      ASSERT_TRUE(end.exitCode.has_value()) << "still running after " << end.seconds << " s; it said:\n" << end.err;
      EXPECT_NE(*end.exitCode, 0);
      EXPECT_EQ(linesWith(end.err, "no display found"), 1) << end.err;
      EXPECT_EQ(linesWith(end.err, "SDL_VIDEODRIVER=dummy"), 1) << "how to run it headless\n" << end.err;
    } else {
      EXPECT_FALSE(end.exitCode.has_value()) << "ended with " << end.exitCode.value_or(-1) << "; it said:\n"
                                             << end.err;
      EXPECT_EQ(linesWith(end.err, "no display found"), 0) << end.err;
    }
  }
}
