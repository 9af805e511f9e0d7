// The game started with no display to open (a text console, ssh without X
// forwarding, a display that is gone or refuses it) says so in one line, with
// SDL's own reason, and ends with 1, instead of running unseen on SDL's
// offscreen driver; only a run that asks for a headless driver by name gets
// one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "E2eHarness.hpp"
#include "support/TestFolder.hpp"

namespace {

using testfolder::TestFolder;

std::vector<std::string> linesWith(const std::string& text, const std::string& part) {
  std::istringstream in(text);
  std::vector<std::string> found;
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// The game run for at most five seconds in `env`, with no display but the one
// named there; an empty runtime folder holds no Wayland socket.
e2e::Ending startWithout(const TestFolder& data, const TestFolder& runtime, std::vector<std::string> env,
                         double seconds = 5) {
  env.insert(env.end(), {"XDG_DATA_HOME=" + data.path().string(), "XDG_RUNTIME_DIR=" + runtime.path().string(),
                         "SDL_AUDIODRIVER=dummy"});
  return e2e::runFor(seconds, {e2e::Game::defaultBinary()}, env, {"DISPLAY", "WAYLAND_DISPLAY"});
}

// The game's one line: it ended with 1 and said `what` with SDL's reason (SDL
// names the drivers it tried as not available) and how to run headless.
void expectOneLine(const e2e::Ending& end, const std::string& what) {
  ASSERT_TRUE(end.exitCode.has_value()) << "still running after " << end.seconds << " s; it said:\n" << end.err;
  EXPECT_EQ(*end.exitCode, 1) << end.err;
  auto ours = linesWith(end.err, "brinmoor-vestral:");
  ASSERT_EQ(ours.size(), 1u) << end.err;
  EXPECT_NE(ours[0].find(what), std::string::npos) << ours[0];
  EXPECT_NE(ours[0].find("x11"), std::string::npos) << "SDL's reason\n" << ours[0];
  EXPECT_NE(ours[0].find("not available"), std::string::npos) << "SDL's reason\n" << ours[0];
  EXPECT_NE(ours[0].find("SDL_VIDEODRIVER=dummy"), std::string::npos) << "how to run it headless\n" << ours[0];
}

// A display number that no X server holds.
int freeDisplay() {
  for (int n = 600; n < 700; ++n)
    if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
        !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
  return -1;
}

}  // namespace

TEST(NoDisplay, TheGameSaysThereIsNoDisplayAndEndsUnlessAHeadlessDriverIsAskedFor) {
  for (const char* driver : {"", "dummy", "offscreen"}) {
    SCOPED_TRACE(std::string("SDL_VIDEODRIVER ") + (*driver ? driver : "unset"));
    TestFolder data{"bv-nodisplay"}, runtime{"bv-nodisplay"};
    ASSERT_FALSE(data.path().empty() || runtime.path().empty());
    if (!*driver) {
      expectOneLine(startWithout(data, runtime, {}), "no display found");
      continue;
    }
    // A headless run that holds for two seconds has started for good.
    auto end = startWithout(data, runtime, {std::string("SDL_VIDEODRIVER=") + driver}, 2);
    EXPECT_FALSE(end.exitCode.has_value()) << "ended with " << end.exitCode.value_or(-1) << "; it said:\n"
                                           << end.err;
    EXPECT_TRUE(linesWith(end.err, "brinmoor-vestral:").empty()) << end.err;
  }
}

// A display that is named but will not open is not "no display": the line
// names it, and SDL's reason stands in it.
TEST(NoDisplay, ANamedDisplayThatWillNotOpenIsNamedInTheLine) {
  // One that refuses the game: the server asks for a cookie the game lacks.
  TestFolder data{"bv-nodisplay"}, runtime{"bv-nodisplay"}, auth{"bv-nodisplay"};
  ASSERT_FALSE(data.path().empty() || runtime.path().empty() || auth.path().empty());
  const std::string cookies = auth.path().string() + "/server", none = auth.path().string() + "/client";
  {
    // One MIT-MAGIC-COOKIE-1 entry for any address and display (Xauthority's
    // format: family, then four counted strings).
    std::ofstream out(cookies, std::ios::binary);
    auto counted = [&](const std::string& s) {
      out.put(static_cast<char>(s.size() >> 8)).put(static_cast<char>(s.size() & 0xFF)) << s;
    };
    out.put('\xFF').put('\xFF');
    counted("");
    counted("");
    counted("MIT-MAGIC-COOKIE-1");
    counted("0123456789abcdef");
  }
  std::ofstream(none).close();
  e2e::XServer refusing({"-auth", cookies});
  if (!refusing.ok()) GTEST_SKIP() << "no virtual X server here (" << refusing.why() << ")";
  {
    SCOPED_TRACE("a display that refuses the game");
    expectOneLine(startWithout(data, runtime, {"DISPLAY=" + refusing.display(), "XAUTHORITY=" + none}),
                  "cannot open the display " + refusing.display() + " ");
  }
  // One where no server runs.
  int gone = freeDisplay();
  ASSERT_GE(gone, 0);
  SCOPED_TRACE("a display with no server");
  expectOneLine(startWithout(data, runtime, {"DISPLAY=:" + std::to_string(gone)}),
                "cannot open the display :" + std::to_string(gone) + " ");
}
