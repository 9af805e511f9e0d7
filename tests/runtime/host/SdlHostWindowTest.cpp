// The window host on SDL's dummy video driver, fed the events a desktop would
// send: its own keys stay its own, a fullscreen switch's focus flicker never
// pauses the game, and the window's state is written when the run ends.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/display/Sprite.hpp"
#include "runtime/host/SdlHost.hpp"
#include "runtime/services/AppNotices.hpp"
#include "support/TestFolder.hpp"

namespace fs = std::filesystem;

namespace {

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

struct Notices {
  int deactivations = 0, activations = 0, backKeys = 0;
};

// A fresh host: the events are queued before the run, which lasts `ticks`
// frames of the host's real-time clock and then ends as the title's Quit does.
Notices runWith(const std::vector<SDL_Event>& events, const rt::WindowOptions& options = {}, int ticks = 45) {
  Notices seen;
  auto& notices = rt::AppNotices::instance();
  notices.resetExit();
  int owner = 0;
  notices.addEventListener(rt::Event::DEACTIVATE, [&](rt::Event&) { ++seen.deactivations; }, &owner);
  notices.addEventListener(rt::Event::ACTIVATE, [&](rt::Event&) { ++seen.activations; }, &owner);
  notices.addEventListener(rt::AppNotices::BACK_KEY, [&](rt::Event&) { ++seen.backKeys; }, &owner);
  {
    rt::SdlHost host(options);
    EXPECT_TRUE(host.ok()) << host.error();
    if (host.ok()) {
      auto clock = std::make_shared<rt::Sprite>();
      int n = 0;
      clock->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        if (++n == ticks) notices.exit();
      });
      host.stage().addChild(clock);
      for (SDL_Event e : events) SDL_PushEvent(&e);
      EXPECT_EQ(host.run(), 0);
    }
  }
  notices.removeEventListenersOf(&owner);
  notices.resetExit();
  return seen;
}

class SdlHostWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    options.programName = "some-game";
    options.settingsFolder = "some-game";
  }
  std::string file() const { return (folder.path() / "some-game" / "window.conf").string(); }
  std::string text() const {
    std::ifstream in(file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testfolder::TestFolder folder{"bv-sdlhost"};
  testfolder::EnvVar config{"XDG_CONFIG_HOME", folder.path().c_str()};
  rt::WindowOptions options;
};

}  // namespace

TEST_F(SdlHostWindow, TheFullscreenKeysAreTheWindowsAndItsFocusFlickerNeverPausesTheGame) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    int deactivations, backKeys;
  };
  const std::vector<Case> cases = {
      {"F11 with a focus loss and gain", {key(SDLK_F11), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                          windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, 0, 0},
      {"Alt+Enter with a focus loss and gain", {key(SDLK_RETURN, KMOD_LALT), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                                                windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, 0, 0},
      {"F11 and a focus loss that lasts", {key(SDLK_F11), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, 1, 0},
      {"a focus loss without a switch", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, 1, 0},
      {"Escape stays the back key", {key(SDLK_ESCAPE), key(SDLK_F11), key(SDLK_RETURN)}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto seen = runWith(c.events, options);
    EXPECT_EQ(seen.deactivations, c.deactivations);
    EXPECT_EQ(seen.backKeys, c.backKeys);
  }
}

TEST_F(SdlHostWindow, TheWindowsStateIsWrittenAtTheEndOfEveryRunAndADamagedFileSaysSo) {
  runWith({}, options, 3);
  EXPECT_EQ(text(), "width=800\nheight=480\nmaximized=false\nfullscreen=false\n");
  runWith({key(SDLK_F11)}, options, 3);
  EXPECT_EQ(text(), "width=800\nheight=480\nmaximized=false\nfullscreen=true\n");

  std::ofstream(file()) << "width=12";
  ::testing::internal::CaptureStderr();
  runWith({}, options, 3);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "some-game: the window settings in " + file() +
                      " are damaged (no 'height'); starting with the default window\n");
  EXPECT_EQ(text(), "width=800\nheight=480\nmaximized=false\nfullscreen=false\n");

  // A folder in the file's place: said at the start, and again when it cannot
  // be written over at the end; the run itself goes on.
  fs::remove(file());
  fs::create_directories(fs::path(file()) / "inside");
  ::testing::internal::CaptureStderr();
  runWith({}, options, 3);
  said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "some-game: the window settings in " + file() +
                      " are damaged (a folder stands in its place); starting with the default window\n"
                      "some-game: cannot write the window settings to " + file() + ": Is a directory\n");
  EXPECT_TRUE(fs::is_directory(fs::path(file()) / "inside"));
}
