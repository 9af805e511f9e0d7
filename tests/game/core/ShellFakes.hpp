/*
 * Lets a test run Main without real screens, by giving it fakes through its creators and reading
 * back what it asked of them. Most overridden calls add a line of text to one ordered log, so a
 * test can check both that something happened and what came before it. Removal is answered with
 * the EVENT_REMOVE event that Main listens for. SetUp must swap the creators before Main joins the
 * stage, and toTitle then runs the start-up and empties the log, so that a test sees only its own
 * calls. Saves are counted apart from the log.
 */
#pragma once
// Recording stand-ins for the screens that Main creates, each derived from the
// real class and offering the operations and events Main relies on, plus a
// fixture that runs Main through its start-up to the title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/ChartboostManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SoundManager.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/product/AdmobManager.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/RuvezuZivevadManager.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/tween/TweenEngine.hpp"

// Every call a fake sees, in order: "menu.hide", "park.stand 1 3", ...
inline std::vector<std::string>& calls() {
  // One object for the whole program, so entries stay from test to test until someone clears them.
  static std::vector<std::string> c;
  return c;
}
inline void record(std::string s) { calls().push_back(std::move(s)); }
// Compares whole entries, arguments included: after "park.stand 1 3", countOf("park.stand") is 0.
inline int countOf(const std::string& s) {
  int n = 0;
  for (auto& c : calls()) n += c == s;
  return n;
}

class FakeMenu : public MainMenuManager {
 public:
  // Visibility is really changed, not just logged, so code that asks for it sees the result of the
  // calls.
  void hide() override { record("menu.hide"); setVisible(false); }
  void show() override { record("menu.show"); setVisible(true); }
  void backToShowKAVMapAfterConqueredTheVilla() override { record("menu.backFromVilla"); }
  void remove() override { record("menu.remove"); dispatchEvent(rt::Event(EVENT_REMOVE)); }
  // A place event as the map sends it: from the map, bubbling through the menu.
  void arriveAt(const char* placeEvent) {
    // Without a map the menu sends the event itself, so a listener on the menu hears it either
    // way.
    if (auto* map = getKAVMap()) map->dispatchEvent(rt::Event(placeEvent, true));
    else dispatchEvent(rt::Event(placeEvent, true));
  }
};

class FakePark : public EnviroZEL {
 public:
  explicit FakePark(bool removable = true) : removable_(removable) {}
  void show() override { record("park.show"); setVisible(true); }
  void hide() override { record("park.hide"); setVisible(false); }
  void updatePopularityStar() override { record("park.popularity"); }
  void attachStandFromPanel(int type, int slot, int, int) override {
    // The last two arguments are left out, so the log cannot tell apart calls that differ only in
    // them.
    record("park.stand " + std::to_string(type) + " " + std::to_string(slot));
  }
  // A park whose removal fails never reports it.
  void remove() override {
    record("park.remove");
    if (removable_) dispatchEvent(rt::Event(EVENT_REMOVE));
  }
  bool removable_;
};

class FakeFishing : public FishingSceneAnimation {
 public:
  using FishingSceneAnimation::FishingSceneAnimation;
  // The event goes out within the call itself, with no closing animation to wait for.
  void remove() override { record("fishing.remove"); dispatchEvent(rt::Event(EVENT_REMOVE)); }
};

class FakeMinigame : public RuvezuZivevadManager {
 public:
  using RuvezuZivevadManager::RuvezuZivevadManager;
  void remove() override { record("minigame.remove"); dispatchEvent(rt::Event(EVENT_REMOVE)); }
};

class FakeAdmob : public AdmobManager {
 public:
  void showBanner() override { record("banner.show"); }
  void hideBanner() override { record("banner.hide"); }
};

class FakeChartboost : public ChartboostManager {
 public:
  void showInterstitial() override { record("interstitial.show"); }
  void showMoreApps() override { record("moreApps.show"); }
};

// A recording sound player, so tests can read the music calls.
class RecordingSound : public SoundManager {
 public:
  // Really stops the tracks as well, whereas the two music calls below only log and start nothing.
  void stopAllSounds() override { record("sound.stopAll"); SoundManager::stopAllSounds(); }
  void play_BGM_MainMenu() override { record("sound.titleMusic"); }
  void play_BGM_FishingScene() override { record("sound.fishingMusic"); }
};

struct ShellTest : ::testing::Test {
  rt::HeadlessHost host;
  std::shared_ptr<Main> main;
  // Not reset when the log is cleared, so tests compare it with an earlier reading.
  int saves = 0;

  void SetUp() override {
    calls().clear();
    SoundManager::setInstance(std::make_shared<RecordingSound>());
    main = std::make_shared<Main>();
    // A reference, so the assignments below change Main's own creators and not a copy.
    auto& c = main->creators;
    c.mainMenuManager = [] { return std::make_shared<FakeMenu>(); };
    c.enviroZEL = [] { return std::make_shared<FakePark>(); };
    c.fishingSceneAnimation = [](int place, int action, int fish, int size, bool lost) {
      // The bool is written as 0 or 1: place 2, action 1, fish 7, size 3, lost gives "fishing.new
      // 2 1 7 3 1".
      record("fishing.new " + std::to_string(place) + " " + std::to_string(action) + " " + std::to_string(fish) +
             " " + std::to_string(size) + " " + std::to_string(lost));
      return std::make_shared<FakeFishing>(place, action, fish, size, lost);
    };
    c.ruvezuZivevadManager = [](int env, double strength) {
      // The strength gets six decimals: 0.5 on environment 1 gives "minigame.new 1 0.500000".
      record("minigame.new " + std::to_string(env) + " " + std::to_string(strength));
      return std::make_shared<FakeMinigame>(env, strength);
    };
    c.admobManager = [] { return std::make_shared<FakeAdmob>(); };
    c.chartboostManager = [](const std::string&, const std::string&) { return std::make_shared<FakeChartboost>(); };
    main->game.saveGame = [this] { ++saves; };
    main->game.newGameSetUp = [] { record("game.inPlay"); };
    host.stage().addChild(main);
  }

  void TearDown() override { SoundManager::setInstance(nullptr); }

  // Loading (1 s) and the splash (3.5 s), then the title with a hidden park.
  void toTitle() {
    // The two stages take 4.5 s, and 0.2 s more gets past the change to the title.
    host.seconds(4.7);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(main->getNumberOfMainMenuManager(), 1);
    calls().clear();
  }
  std::shared_ptr<FakeMenu> menu() { return std::dynamic_pointer_cast<FakeMenu>(main->getMainMenuManager()); }
  std::shared_ptr<FakePark> park() { return std::dynamic_pointer_cast<FakePark>(main->getEnviroZEL()); }
  bool saw(const std::string& s) const { return countOf(s) > 0; }
};
