// The program's command line, answered before any window or display is
// sought: the runs below have no display at all.
#include <gtest/gtest.h>

#include <string>

#include "E2eHarness.hpp"

namespace {

const std::vector<std::string> NO_DISPLAY{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

}  // namespace

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
  std::string version;
  EXPECT_EQ(e2e::run({e2e::Game::defaultBinary(), "--version"}, {}, &version), 0);
  EXPECT_EQ(version, "brinmoor-vestral 1.0.0\n");

  std::string help;
  EXPECT_EQ(e2e::run({e2e::Game::defaultBinary(), "--help"}, {}, &help), 0);
  for (const char* part : {"--fullscreen", "--window", "F11", "Alt+Enter", "~/.local/share/brinmoor-vestral/",
                           "~/.config/brinmoor-vestral/window.conf"})
    EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;

  for (const char* arg : {"--version", "--help"}) {
    auto end = e2e::runFor(5, {e2e::Game::defaultBinary(), arg}, {}, NO_DISPLAY);
    EXPECT_EQ(end.exitCode, 0) << arg << ": " << end.err;
    EXPECT_EQ(end.err, "") << arg;
  }
}

TEST(CommandLine, AnUnknownOptionIsOneLineAndExitTwoBeforeAnyDisplayIsSought) {
  for (const char* arg : {"--fulscreen", "-h", "savegame.store"}) {
    // With no display to open, a look for one would add its own line.
    auto end = e2e::runFor(5, {e2e::Game::defaultBinary(), "--window", arg}, {}, NO_DISPLAY);
    EXPECT_EQ(end.exitCode, 2) << arg << ": " << end.err;
    EXPECT_EQ(end.err, std::string("brinmoor-vestral: unknown option '") + arg + "'; see 'brinmoor-vestral --help'\n");
  }
}
