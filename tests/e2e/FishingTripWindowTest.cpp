// The real game in a window, one fishing trip long: from the title a new game,
// the welcome and island tips answered, the explorer sent to the lake by a
// click on its sign, a throw, taps through the catch minigame until the fish is
// landed or the line breaks, the caught-fish scene and the advert page closed,
// back to the map. Then the saved game on disk is decoded and must hold the trip.
//
// Where to click and what each screen looks like come from the same game run
// headless in this test (a scripted player on the same screens), so the window
// is clicked at the centres of the real buttons. The window keeps real time and
// the game drops time when the machine is busy, so no step waits a fixed time:
// a button is clicked once it shows at rest, and each screen is waited for.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "E2eHarness.hpp"
#include "game/core/GuardedNumber.hpp"
#include "game/core/Main.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/QVArray.hpp"
#include "game/core/QVArrayText.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/Settings.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimation.hpp"
#include "game/ruvezuzivevad/GotFishScene.hpp"
#include "runtime/services/Services.hpp"
#include "runtime/store/LocalStore.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/ScriptedPlayer.hpp"
#include "support/TextFit.hpp"

namespace {

// A button as the headless run saw it at rest: where to click it, and how its
// box looked then, which the window must show in the same place before the
// click goes in (a click during a slide or a fade misses or is refused).
struct Target {
  double x = 0, y = 0;
  int left = 0, top = 0, width = 0, height = 0;
  e2e::Image look;
};

// What the headless run saw: buttons and screen pictures.
struct Reference {
  std::map<std::string, Target> at;
  std::map<std::string, std::vector<std::uint32_t>> picture;
};

e2e::Image pictureOf(ScriptedPlayer& p) { return {800, 480, p.host().renderPixels()}; }

Target targetOf(const rt::DisplayObject& o, const e2e::Image& stage) {
  auto r = o.getBounds(nullptr);
  Target t;
  t.x = r.x + r.width / 2;
  t.y = r.y + r.height / 2;
  t.left = static_cast<int>(r.x);
  t.top = static_cast<int>(r.y);
  t.look = stage.crop(t.left, t.top, static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height)));
  t.width = t.look.width;
  t.height = t.look.height;
  return t;
}

Reference lookHeadless() {
  Reference ref;
  ScriptedPlayer p;
  p.boot();
  auto note = [&](const std::string& key, const std::string& name, const rt::DisplayObject* within = nullptr) {
    if (auto o = p.clickable(name, within)) ref.at[key] = targetOf(*o, pictureOf(p));
  };
  auto snap = [&](const std::string& key) { ref.picture[key] = p.host().renderPixels(); };
  snap("title");
  note("play", "play_btn");
  // Play, and New Game once the choice has slid in.
  p.clickUntil("play_btn", [&] { return p.clickable("newGame_btn") != nullptr; }, 10);
  p.host().seconds(1.5);
  note("new game", "newGame_btn");
  // New game: the market with its welcome tip, then the map with the island tip.
  p.startNewGame();
  p.host().seconds(1.2);
  if (auto tip = p.main().getPopUp_TipsAndTutorial()) {
    p.host().seconds(1.2);
    note("welcome ok", "ok_btn", tip.get());
    snap("market with tip");
    p.click("ok_btn", tip.get());
  }
  p.host().seconds(1);
  note("market close", "close_btn", p.park());
  p.click("close_btn", p.park());
  p.host().seconds(0.8);
  if (auto tip = p.main().getPopUp_TipsAndTutorial()) {
    p.host().seconds(1.2);
    note("island ok", "ok_btn", tip.get());
    snap("map with tip");
    p.click("ok_btn", tip.get());
  }
  p.host().seconds(1);
  snap("map");
  // The window sends the explorer by the lake's sign, which answers as its picture.
  for (const auto* t : textfit::textsUnder(*p.map()))
    if (t->text() == "LAKE") ref.at["lake sign"] = targetOf(*t, pictureOf(p));
  p.travel(KAVMap::PLACE_LAKE);
  p.host().seconds(2.5);
  auto place = p.main().getFishingSceneAnimation();
  if (!place) return ref;
  snap("lake");
  note("throw", "throwBait_btn", place.get());
  note("quit", "quitFishing_btn", place.get());
  // Trips of the scripted player, looking at the throw's prompt, the catch
  // minigame, the caught-fish scene and the advert page; trips until a fish is
  // landed, since the window may land one whichever way this run goes.
  p.onTick = [&] {
    auto scene = p.main().getFishingSceneAnimation();
    if (auto hint = scene ? scene->getChildByName("clickThrow_txt") : nullptr; hint && hint->visible())
      if (!ref.at.count("throw hint")) ref.at["throw hint"] = targetOf(*hint, pictureOf(p));
    if (p.main().getNumberOfRuvezuZivevadManager() > 0 && !ref.picture.count("minigame")) snap("minigame");
    if (scene && scene->getNumberOfGotFishScene() > 0 && !ref.at.count("back to fishing"))
      if (auto got = scene->getGotFishScene())
        if (auto b = p.clickable("backToFishing_btn", got.get()); b && !rt::Tweener::isTweening(b.get()))
          ref.at["back to fishing"] = targetOf(*b, pictureOf(p));
    if (rt::Interstitials::instance().overlayVisible() && !ref.at.count("advert close"))
      if (auto c = p.clickable("close_btn")) ref.at["advert close"] = targetOf(*c, pictureOf(p));
  };
  for (int trip = 0; trip < 12 && !ref.at.count("back to fishing"); ++trip) p.fishOnce();
  p.onTick = nullptr;
  return ref;
}

// The window's side of the trip: waits on what the stage shows, and says what
// it saw when it gives up.
class WindowTrip {
 public:
  WindowTrip(e2e::Game& game, const Reference& ref) : game_(game), ref_(ref) {}

  // Waits until the stage looks like the headless picture of `screen`.
  bool shows(const std::string& screen, double share, double seconds) {
    double best = 0;
    if (game_.waitForStage(seconds, [&](const e2e::Image& img) {
          best = std::max(best, likeness(img, screen));
          return best > share;
        }, &last_))
      return true;
    ADD_FAILURE() << game_.report("the " + screen + " (best likeness " + std::to_string(best) + ")", &last_);
    return false;
  }

  double likeness(const e2e::Image& shot, const std::string& screen) const {
    return e2e::likeness(shot, ref_.picture.at(screen));
  }

  // True when the shot shows the button as the headless run saw it at rest,
  // give or take the few pixels a tip's OK bobs up and down.
  bool rests(const e2e::Image& shot, const std::string& key) const {
    auto it = ref_.at.find(key);
    if (it == ref_.at.end()) return false;
    const Target& t = it->second;
    double best = 0;
    for (int dy = -BOB; dy <= BOB; dy += 2)
      best = std::max(best, e2e::likeness(shot.crop(t.left, t.top + dy, t.width, t.height), t.look.rgb));
    return best > RESTING;
  }

  // Waits until the button rests in two pictures in a row, then clicks it.
  bool clickAtRest(const std::string& key, double seconds) {
    int inARow = 0;
    if (game_.waitForStage(seconds, [&](const e2e::Image& img) {
          inARow = rests(img, key) ? inARow + 1 : 0;
          return inARow >= 2;
        }, &last_))
      return click(key);
    ADD_FAILURE() << game_.report("the " + key + " button at rest", &last_);
    return false;
  }

  bool click(const std::string& key) const { return game_.clickStage(ref_.at.at(key).x, ref_.at.at(key).y); }
  e2e::Image& last() { return last_; }

  // Share of a button's pixels that must look as they did at rest.
  static constexpr double RESTING = 0.9;
  static constexpr int BOB = static_cast<int>(PopUp_TipsAndTutorial::BOB_DEPTH) + 2;

 private:
  e2e::Game& game_;
  const Reference& ref_;
  e2e::Image last_;
};

// The saved game's entries as the game's own loader would accept them.
std::optional<std::vector<std::string>> savedEntries(const std::string& dataHome) {
  rt::LocalStore::setRootDirectory(dataHome + "/brinmoor-vestral");
  auto store = rt::LocalStore::open(SaveLoadManager::storeName(), Settings::SAVE_STORE_PATH);
  rt::LocalStore::setRootDirectory("");
  auto stored = store->get(SaveLoadManager::SAVED_FIELD);
  if (!stored) return std::nullopt;
  auto payload = SavedGameEnvelope::open(*stored);
  if (!payload) return std::nullopt;
  return SavedGamePayload::check(*payload);
}

double listSum(const std::string& text) {
  QVArray list;
  list.updateContent(text);
  double sum = 0;
  for (int i = 0; i < list.length(); ++i)
    if (auto g = list.getGuardedNumber(i)) sum += g->value();
  return sum;
}

}  // namespace

TEST(EndToEnd, ATripToTheLakeAndBackIsSaved) {
  e2e::XServer x;
  if (!x.ok()) GTEST_SKIP() << "no virtual X server here (" << x.why() << "), so the window test cannot run";
  const Reference ref = lookHeadless();
  for (const char* key : {"play", "new game", "welcome ok", "market close", "island ok", "lake sign", "throw",
                          "throw hint", "quit", "back to fishing"})
    ASSERT_TRUE(ref.at.count(key)) << "the headless run never saw " << key;
  ASSERT_TRUE(ref.picture.count("minigame")) << "the headless run never played the minigame";

  e2e::Game game(x);
  ASSERT_TRUE(game.waitForWindow(10)) << "no window; the game said:\n" << game.logText();
  WindowTrip trip(game, ref);
  using clock = std::chrono::steady_clock;
  auto deadline = [](double seconds) { return clock::now() + std::chrono::duration<double>(seconds * e2e::patience()); };

  ASSERT_TRUE(trip.shows("title", 0.6, 20));
  ASSERT_TRUE(trip.clickAtRest("play", 10));
  ASSERT_TRUE(trip.clickAtRest("new game", 15));
  ASSERT_TRUE(trip.shows("market with tip", 0.6, 15));
  ASSERT_TRUE(trip.clickAtRest("welcome ok", 10));
  ASSERT_TRUE(trip.clickAtRest("market close", 10));
  ASSERT_TRUE(trip.shows("map with tip", 0.6, 15));
  ASSERT_TRUE(trip.clickAtRest("island ok", 10));
  ASSERT_TRUE(trip.shows("map", 0.7, 10));
  ASSERT_TRUE(trip.clickAtRest("lake sign", 10));
  ASSERT_TRUE(trip.shows("lake", 0.7, 30)) << "the explorer never reached the lake";

  // The throw: the bar swings and the prompt shows, a press on the scene casts.
  ASSERT_TRUE(trip.clickAtRest("throw", 15));
  ASSERT_TRUE(trip.clickAtRest("throw hint", 10)) << "the throw button did not answer";
  ASSERT_TRUE(game.clickStage(300, 300));
  // The cast flies over the lake; then the catch minigame replaces the scene.
  ASSERT_TRUE(trip.shows("minigame", 0.5, 20)) << "the cast never led to the minigame";
  // Tap until the lake shows again (the pull-in), which happens once the fish
  // is landed or the line has broken.
  int taps = 0;
  bool pulled = false;
  for (auto end = deadline(120); !pulled && clock::now() < end;) {
    auto shot = game.screenshotStage();
    if (!shot) continue;
    trip.last() = *shot;
    if (trip.likeness(*shot, "lake") > 0.6) pulled = true;
    else game.clickStage(400, 240), ++taps;
  }
  ASSERT_TRUE(pulled) << game.report("the pull-in after " + std::to_string(taps) + " taps", &trip.last());
  EXPECT_GT(taps, 0);

  // Whatever follows (the caught-fish scene, the advert page), on to the map:
  // each button is clicked once it rests in two pictures in a row.
  bool onMap = false;
  std::map<std::string, int> resting;
  for (auto end = deadline(60); !onMap && clock::now() < end;) {
    auto shot = game.screenshotStage();
    if (!shot) continue;
    trip.last() = *shot;
    // The explorer now stands at the lake, so the map matches its picture less.
    if (trip.likeness(*shot, "map") > 0.45) onMap = true;
    // A monster's catch opens a tip over the scene; its OK stands where the
    // welcome tip's did.
    for (const char* key : {"welcome ok", "advert close", "back to fishing", "quit"}) {
      if (onMap) break;
      resting[key] = trip.rests(*shot, key) ? resting[key] + 1 : 0;
      if (resting[key] < 2) continue;
      trip.click(key);
      resting.clear();
      break;
    }
    e2e::sleepSeconds(0.15);
  }
  ASSERT_TRUE(onMap) << game.report("the map after the trip", &trip.last());
  EXPECT_TRUE(game.running()) << game.logText();

  // The saved game: the explorer at the lake, the lake explored, and a landed
  // fish (if any) counted by species, by day and by the first quest.
  auto entries = savedEntries(game.dataDir());
  ASSERT_TRUE(entries) << "the saved game on disk does not decode";
  EXPECT_EQ((*entries)[3], std::to_string(KAVMap::PLACE_LAKE)) << "saved on arrival at the lake";
  auto quests = QVArrayText::parseStrict((*entries)[20]);
  ASSERT_TRUE(quests);
  auto level1 = quests->getQVArray(0);
  ASSERT_TRUE(level1 && level1->getGuardedNumber(0));
  EXPECT_EQ(level1->getGuardedNumber(0)->value(), 1) << "quest 1.1, the lake explored";
  const double caught = listSum((*entries)[1]);
  EXPECT_LE(caught, 1);
  EXPECT_EQ(listSum((*entries)[11]), caught) << "today's catches";
  EXPECT_EQ(level1->getGuardedNumber(1)->value(), caught) << "quest 1.2 follows the catch";
  std::printf("window trip: %d taps, %s\n", taps, caught ? "a fish landed" : "the line broke or nothing bit");
}
