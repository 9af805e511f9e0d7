// The window as a desktop program has it: F11 and Alt+Enter switch to
// fullscreen and back, the window comes back as it was left, a damaged
// settings file gives the default window, and the window carries its icon and
// its class for the dock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <signal.h>

#include "E2eHarness.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/TestFolder.hpp"
#include "game/core/Settings.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int SCREEN_W = 1280, SCREEN_H = 1024;  // the harness's Xvfb screen

// A configuration folder that outlives the games started on it.
struct ConfigHome {
  // Must stay declared before path, which is initialised from it.
  testfolder::TestFolder folder{"bv-config"};
  std::string path = folder.path().string();
  std::string file() const { return path + "/" + Settings::PROGRAM_NAME + "/window.conf"; }
  // Gives an empty string when the file does not exist, so a comparison then fails with readable
  // output.
  std::string text() const {
    std::ifstream in(file());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // An ofstream does not create missing folders, so they are made first. The temporary stream
  // closes at the end of its statement, which puts the text on disk before a game is started on
  // it.
  void write(const std::string& text) const {
    fs::create_directories(fs::path(file()).parent_path());
    std::ofstream(file()) << text;
  }
};

std::string shown(const std::optional<e2e::Game::Geometry>& g) {
  if (!g) return "no geometry";
  return std::to_string(g->w) + "x" + std::to_string(g->h) + " at " + std::to_string(g->x) + "," +
         std::to_string(g->y);
}

bool fillsTheScreen(const e2e::Game::Geometry& g) {
  return g.x == 0 && g.y == 0 && g.w == SCREEN_W && g.h == SCREEN_H;
}

// Polls the window's geometry until `ok` holds; the last one seen.
std::optional<e2e::Game::Geometry> waitForGeometry(const e2e::Game& game,
                                                   const std::function<bool(const e2e::Game::Geometry&)>& ok) {
  // On a timeout this holds the last reading, which may be empty or may not satisfy `ok`; callers
  // therefore test the result again. With a patience of 1 that is about 50 readings, a tenth of a
  // second apart.
  std::optional<e2e::Game::Geometry> g;
  for (double t = 0; t < 5 * e2e::patience(); t += 0.1) {
    g = game.geometry();
    if (g && ok(*g)) return g;
    e2e::sleepSeconds(0.1);
  }
  return g;
}

// The sizes are captured by value because the returned predicate outlives this call.
auto sized(int w, int h) {
  return [w, h](const e2e::Game::Geometry& g) { return g.w == w && g.h == h; };
}

// Closes the game with its close button and waits for its end.
::testing::AssertionResult closeAndWait(e2e::Game& game) {
  // The exit code is optional, and an empty one also differs from 0, so a game that has not ended
  // in time fails here and is reported as -1.
  if (!game.closeWindow()) return ::testing::AssertionFailure() << "the close request was not sent";
  auto code = game.waitForExit(10);
  if (code != 0) return ::testing::AssertionFailure() << "ended with " << code.value_or(-1) << "; it said:\n" << game.logText();
  return ::testing::AssertionSuccess();
}

// Where the title's Quit and its confirmation's Yes stand on the stage, found
// by a player on a headless stage.
struct TitleQuit {
  rt::Point quit, yes;
  std::vector<std::uint32_t> title, asking;  // the stage before and after the Quit
  // The order matters: the title's picture and the Quit button's place are taken before the click,
  // since the click brings up the confirmation, and Yes is looked up only after the wait.
  TitleQuit() {
    ScriptedPlayer player;
    player.boot();
    title = player.host().renderPixels();
    quit = centre(player, "quit_btn");
    player.click("quit_btn");
    player.wait(2);
    asking = player.host().renderPixels();
    yes = centre(player, "yes_btn");
  }
  // Gives the middle of the button in stage coordinates: a button at x 300 and 80 wide gives 340.
  // A missing button is recorded with EXPECT, as ASSERT cannot be used in a function that returns
  // a value, and yields the point 0,0.
  static rt::Point centre(ScriptedPlayer& player, const char* name) {
    auto button = player.clickable(name);
    EXPECT_TRUE(button) << name;
    if (!button) return {};
    auto b = button->getBounds(&player.host().stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
};

// Quits by the title's Quit button and its Yes, as a player does.
bool quitAtTheTitle(const e2e::Game& game) {
  // Static, so the headless play runs once, at the first call, and later calls reuse its points
  // and pictures. The predicates below keep references to those pictures.
  static const TitleQuit at;
  auto like = [](const std::vector<std::uint32_t>& picture) {
    return [&picture](const e2e::Image& img) { return e2e::likeness(img, picture) > 0.8; };
  };
  // The loading screen and the splash come first.
  return game.waitForStage(20, like(at.title)) && game.clickStage(at.quit.x, at.quit.y) &&
         game.waitForStage(10, like(at.asking)) && game.clickStage(at.yes.x, at.yes.y);
}

class DesktopWindow : public ::testing::Test {
 protected:
  // A skip or a failed ASSERT here keeps the test body from running, so a machine without an X
  // server skips these tests instead of failing them. The window manager has to run before a game
  // opens its window.
  void SetUp() override {
    if (!x.ok()) GTEST_SKIP() << "no X server: " << x.why();
    ASSERT_TRUE(x.startWindowManager()) << x.why();
  }
  // Each test gets a fixture of its own, and so its own server object, which outlives the games
  // declared in the test body.
  e2e::XServer x;
};

}  // namespace

TEST_F(DesktopWindow, F11AndAltEnterEachFillTheScreenLetterboxedAndReturn) {
  e2e::Game game(x);
  ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
  // The title screen, drawn and waiting.
  ASSERT_TRUE(game.waitForStage(15, [](const e2e::Image& s) { return !s.blank(); })) << game.logText();
  // The size each way back is compared with, so it has to be read before the first key is pressed.
  // The second key starts from the window that the first one restored.
  auto before = game.geometry();
  ASSERT_TRUE(before) << "no geometry";
  for (const char* key : {"F11", "alt+Return"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(game.pressKeys(key));
    auto full = waitForGeometry(game, fillsTheScreen);
    ASSERT_TRUE(full && fillsTheScreen(*full)) << shown(full);
    // 1280 × 1024 holds the stage at 1.6 times, 768 high: 128 rows of black
    // above and below, and the picture between them.
    e2e::Image shot;
    // Waits for a picture drawn at the new size, as a screenshot taken too early could catch a
    // blank stage.
    ASSERT_TRUE(game.waitForStage(5, [](const e2e::Image& s) { return !s.blank(); }, &shot));
    auto screen = x.screenshot();
    ASSERT_TRUE(screen);
    // The strips stay clear of the picture's edges at rows 128 and 896: the black ones cover rows
    // 0 to 119 and 904 to 1023, the middle one rows 140 to 879.
    EXPECT_GT(screen->crop(0, 0, SCREEN_W, 120).share(0x000000, 8), 0.99);
    EXPECT_GT(screen->crop(0, SCREEN_H - 120, SCREEN_W, 120).share(0x000000, 8), 0.99);
    EXPECT_LT(screen->crop(0, 140, SCREEN_W, 740).share(0x000000, 8), 0.2);

    ASSERT_TRUE(game.pressKeys(key));
    auto back = waitForGeometry(game, sized(before->w, before->h));
    ASSERT_TRUE(back && back->w == before->w && back->h == before->h) << shown(back);
  }
  EXPECT_TRUE(game.running()) << game.logText();
  EXPECT_TRUE(closeAndWait(game));
}

TEST_F(DesktopWindow, AResizedWindowComesBackAtItsSizeWhicheverWayTheGameWasQuit) {
  struct Way {
    const char* name;
    std::function<bool(const e2e::Game&)> quit;
  };
  // Each way only asks the game to end; the wait for exit code 0 below shows that it did so in
  // order, after SIGTERM too. Every way has a configuration folder of its own, so none can pass on
  // a file that another left.
  for (const Way& way : {Way{"close button", [](const e2e::Game& g) { return g.closeWindow(); }},
                         Way{"SIGTERM", [](const e2e::Game& g) { return g.sendSignal(SIGTERM); }},
                         Way{"title's Quit", quitAtTheTitle}}) {
    SCOPED_TRACE(way.name);
    ConfigHome config;
    ASSERT_FALSE(config.path.empty());
    {
      e2e::Game game(x, e2e::Launch{{}, config.path, {}});
      ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
      ASSERT_TRUE(game.resizeWindow(1000, 700));
      ASSERT_TRUE(way.quit(game));
      EXPECT_EQ(game.waitForExit(10), 0) << game.logText();
    }
    // Read only after the game has ended. The whole text is compared, so a changed key, order or
    // extra line fails as well.
    EXPECT_EQ(config.text(), "width=1000\nheight=700\nmaximized=false\nfullscreen=false\n");
    e2e::Game again(x, e2e::Launch{{}, config.path, {}});
    ASSERT_TRUE(again.waitForWindow(10)) << again.logText();
    auto g = waitForGeometry(again, sized(1000, 700));
    EXPECT_TRUE(g && g->w == 1000 && g->h == 700) << shown(g) << "\n" << config.text();
  }
}

TEST_F(DesktopWindow, AWindowClosedInFullscreenStartsInFullscreenUnlessAskedForAWindow) {
  ConfigHome config;
  ASSERT_FALSE(config.path.empty());
  // Unlike the default of 800 x 480, this size can only come from the file, so finding it again
  // later proves that it was read and kept through fullscreen.
  config.write("width=900\nheight=600\nmaximized=false\nfullscreen=false\n");
  {
    e2e::Game game(x, e2e::Launch{{}, config.path, {}});
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    ASSERT_TRUE(game.pressKeys("F11"));
    auto full = waitForGeometry(game, fillsTheScreen);
    ASSERT_TRUE(full && fillsTheScreen(*full)) << shown(full);
    ASSERT_TRUE(closeAndWait(game));
  }
  {
    e2e::Game game(x, e2e::Launch{{}, config.path, {}});
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    auto full = waitForGeometry(game, fillsTheScreen);
    EXPECT_TRUE(full && fillsTheScreen(*full)) << shown(full) << "\n" << config.text();
    // Out of fullscreen it is the window it was before.
    ASSERT_TRUE(game.pressKeys("F11"));
    auto back = waitForGeometry(game, sized(900, 600));
    EXPECT_TRUE(back && back->w == 900 && back->h == 600) << shown(back);
    // Back into fullscreen before closing, so that the file asks for fullscreen when the next run
    // overrides it with --window.
    ASSERT_TRUE(game.pressKeys("F11"));
    ASSERT_TRUE(closeAndWait(game));
  }
  // --window for this run only: what is kept at its quit is the state at quit.
  {
    e2e::Game game(x, e2e::Launch{{"--window"}, config.path, {}});
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    auto g = waitForGeometry(game, sized(900, 600));
    EXPECT_TRUE(g && g->w == 900 && g->h == 600) << shown(g);
    ASSERT_TRUE(closeAndWait(game));
  }
  // The run before was closed as a window, so the file no longer asks for fullscreen, and the run
  // below can fill the screen only through its option.
  EXPECT_EQ(config.text(), "width=900\nheight=600\nmaximized=false\nfullscreen=false\n");
  e2e::Game game(x, e2e::Launch{{"--fullscreen"}, config.path, {}});
  ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
  auto full = waitForGeometry(game, fillsTheScreen);
  EXPECT_TRUE(full && fillsTheScreen(*full)) << shown(full);
}

TEST_F(DesktopWindow, AMaximizedWindowStartsMaximizedAndKeepsItsSizeForTheWayBack) {
  ConfigHome config;
  ASSERT_FALSE(config.path.empty());
  // More than the 1000 x 700 the window has before, yet short of the full 1280 x 1024, as a
  // maximized window may give up some room to its frame.
  auto large = [](const e2e::Game::Geometry& g) { return g.w > 1200 && g.h > 900; };
  {
    e2e::Game game(x, e2e::Launch{{}, config.path, {}});
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    ASSERT_TRUE(game.resizeWindow(1000, 700));
    e2e::sleepSeconds(1);  // held long enough to be the window's own size
    ASSERT_TRUE(game.maximizeWindow());
    auto g = waitForGeometry(game, large);
    ASSERT_TRUE(g && large(*g)) << shown(g);
    ASSERT_TRUE(closeAndWait(game));
  }
  // The size kept is the one from before maximizing, not the size on screen at the quit; the
  // second run needs it to have something to return to.
  EXPECT_EQ(config.text(), "width=1000\nheight=700\nmaximized=true\nfullscreen=false\n");
  e2e::Game game(x, e2e::Launch{{}, config.path, {}});
  ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
  auto g = waitForGeometry(game, large);
  EXPECT_TRUE(g && large(*g)) << shown(g);
  ASSERT_TRUE(game.maximizeWindow(false));
  auto back = waitForGeometry(game, sized(1000, 700));
  EXPECT_TRUE(back && back->w == 1000 && back->h == 700) << shown(back);
}

TEST_F(DesktopWindow, ADamagedOrOversizedSettingsFileGivesAWindowThatFits) {
  struct Case {
    const char* text;
    bool damaged;
    int width, height;  // the window it gives; 0: no wider or higher than the screen
  };
  // The first text breaks off after a height that is too small. Its usable width of 1000 is
  // dropped too: a damaged file gives the whole default and not a mixture. The last text is well
  // formed and merely larger than the screen, so it has to be fitted without any complaint.
  for (Case c : {Case{"width=1000\nheight=70", true, 800, 480}, Case{"\x01\x02garbage\xff", true, 800, 480},
                 Case{"width=0\nheight=-5\nmaximized=false\nfullscreen=false\n", true, 800, 480},
                 Case{"width=5000\nheight=4000\nmaximized=false\nfullscreen=false\n", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    ConfigHome config;
    ASSERT_FALSE(config.path.empty());
    config.write(c.text);
    e2e::Game game(x, e2e::Launch{{}, config.path, {}});
    ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
    // A width of 0 in the case selects the upper limits instead of an exact size.
    auto g = waitForGeometry(game, [&](const e2e::Game::Geometry& g) {
      return c.width ? g.w == c.width && g.h == c.height : g.w <= SCREEN_W && g.h <= SCREEN_H;
    });
    ASSERT_TRUE(g) << "no geometry";
    if (c.width) EXPECT_TRUE(g->w == c.width && g->h == c.height) << shown(g);
    else EXPECT_TRUE(g->w <= SCREEN_W && g->h <= SCREEN_H && g->w >= 400) << shown(g);
    std::string said = game.logText();
    std::string line = "the window settings in " + config.file() + " are damaged";
    EXPECT_EQ(said.find(line) != std::string::npos, c.damaged) << said;
    // Counts line ends in all that the game said: the complaint must be the only line, and an
    // undamaged file must leave the log empty.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.damaged ? 1 : 0) << said;
    ASSERT_TRUE(closeAndWait(game));
    // Written whole at the quit.
    auto text = config.text();
    // Position 0 means the file begins with the width, so nothing of the damaged text is left in
    // front of it. The line break before fullscreen ties that match to the start of a line.
    EXPECT_EQ(text.find("width="), 0u) << text;
    EXPECT_NE(text.find("\nfullscreen=false\n"), std::string::npos) << text;
  }
}

TEST_F(DesktopWindow, TheWindowCarriesItsIconAndTheDesktopEntrysClass) {
  e2e::Game game(x);
  ASSERT_TRUE(game.waitForWindow(10)) << game.logText();
  std::string out;
  ASSERT_EQ(e2e::run({"xprop", "-id", game.windowId(), "WM_CLASS", "_NET_WM_ICON"}, x.env(), &out), 0);
  std::string id = Settings::APPLICATION_ID;
  // xprop prints two strings for WM_CLASS, the instance and the class, and both must be the
  // application's id.
  EXPECT_NE(out.find("WM_CLASS(STRING) = \"" + id + "\", \"" + id + "\""), std::string::npos) << out;
  // The printed icon can be very long, so a failure shows only the first 300 characters.
  EXPECT_NE(out.find("_NET_WM_ICON(CARDINAL) = "), std::string::npos) << out.substr(0, 300);
  EXPECT_NE(out.find("Icon (128 x 128)"), std::string::npos) << out.substr(0, 300);
}
