// The real game in a window, one fishing trip long: from the title a new game,
// the welcome and island tips answered, the explorer sent to the lake by a
// click on its sign, a throw, taps through the catch minigame until the fish is
// landed or the line breaks, the caught-fish scene and the advert page closed,
// back to the map. Then the saved game on disk is decoded and must hold the trip.
//
// Where to click and what each screen looks like come from the same game run
// headless in this test (a scripted player on the same screens), so the window
// is clicked at the centres of the real buttons.
#include <gtest/gtest.h>

#include <algorithm>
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

struct Point {
  double x = 0, y = 0;
};

// What the headless run saw: button centres and screen pictures.
struct Reference {
  std::map<std::string, Point> at;
  std::map<std::string, std::vector<std::uint32_t>> picture;
};

Point centreOf(const rt::DisplayObject& o) {
  auto r = o.getBounds(nullptr);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

Reference lookHeadless() {
  Reference ref;
  ScriptedPlayer p;
  p.boot();
  auto note = [&](const std::string& key, const std::string& name, const rt::DisplayObject* within = nullptr) {
    if (auto o = p.clickable(name, within)) ref.at[key] = centreOf(*o);
  };
  auto snap = [&](const std::string& key) { ref.picture[key] = p.host().renderPixels(); };
  snap("title");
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
    if (t->text() == "LAKE") ref.at["lake sign"] = centreOf(*t);
  p.travel(KAVMap::PLACE_LAKE);
  p.host().seconds(2.5);
  auto place = p.main().getFishingSceneAnimation();
  if (!place) return ref;
  snap("lake");
  note("throw", "throwBait_btn", place.get());
  note("quit", "quitFishing_btn", place.get());
  // A trip of the scripted player, looking at the caught-fish scene and the advert page.
  p.onTick = [&] {
    auto pull = p.main().getFishingSceneAnimation();
    if (pull && pull->getNumberOfGotFishScene() > 0 && !ref.at.count("back to fishing"))
      if (auto scene = pull->getGotFishScene())
        if (auto b = p.clickable("backToFishing_btn", scene.get()); b && !rt::Tweener::isTweening(b.get()))
          ref.at["back to fishing"] = centreOf(*b);
    if (rt::Interstitials::instance().overlayVisible() && !ref.picture.count("advert")) {
      snap("advert");
      if (auto c = p.clickable("close_btn")) ref.at["advert close"] = centreOf(*c);
    }
  };
  p.fishOnce();
  p.onTick = nullptr;
  return ref;
}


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
  for (const char* key : {"welcome ok", "market close", "island ok", "lake sign", "throw", "quit"})
    ASSERT_TRUE(ref.at.count(key)) << "the headless run never saw " << key;

  e2e::Game game(x);
  ASSERT_TRUE(game.waitForWindow(10)) << "no window; the game said:\n" << game.logText();
  auto like = [&](const std::string& screen, double share, double seconds) {
    double best = 0;
    bool ok = game.waitForStage(seconds, [&](const e2e::Image& img) {
      best = std::max(best, e2e::likeness(img, ref.picture.at(screen)));
      return best > share;
    });
    EXPECT_TRUE(ok) << "the " << screen << " never showed (best likeness " << best << ")\n" << game.logText();
    return ok;
  };
  auto click = [&](const std::string& key) {
    auto p = ref.at.at(key);
    return game.clickStage(p.x, p.y);
  };

  ASSERT_TRUE(like("title", 0.6, 20));
  // Play, then New Game once its button has slid in.
  ASSERT_TRUE(game.clickStage(400, 262));
  e2e::sleepSeconds(1.5 * e2e::patience());
  ASSERT_TRUE(game.clickStage(417.4, 256.2));
  ASSERT_TRUE(like("market with tip", 0.6, 15));
  ASSERT_TRUE(click("welcome ok"));
  e2e::sleepSeconds(1.0 * e2e::patience());
  ASSERT_TRUE(click("market close"));
  ASSERT_TRUE(like("map with tip", 0.6, 15));
  ASSERT_TRUE(click("island ok"));
  ASSERT_TRUE(like("map", 0.7, 10));
  ASSERT_TRUE(click("lake sign"));
  ASSERT_TRUE(like("lake", 0.7, 30)) << "the explorer never reached the lake";

  // The throw: the bar swings, a press on the scene casts.
  ASSERT_TRUE(click("throw"));
  e2e::sleepSeconds(0.8);
  ASSERT_TRUE(game.clickStage(300, 300));
  // The catch minigame replaces the scene; tap until the lake shows again (the
  // pull-in), which happens once the fish is landed or the line has broken.
  e2e::sleepSeconds(2.5 * e2e::patience());
  int taps = 0;
  bool pulled = false;
  for (double t = 0; t < 120 * e2e::patience() && !pulled; t += 0.35) {
    auto shot = game.screenshotStage();
    if (shot && e2e::likeness(*shot, ref.picture.at("lake")) > 0.6) pulled = true;
    else game.clickStage(400, 240), ++taps;
  }
  ASSERT_TRUE(pulled) << "the minigame never ended after " << taps << " taps\n" << game.logText();
  EXPECT_GT(taps, 0);

  // Whatever follows (the caught-fish scene, the advert page), on to the map.
  bool onMap = false;
  for (double t = 0; t < 60 * e2e::patience() && !onMap; t += 1.5) {
    auto shot = game.screenshotStage();
    if (!shot) continue;
    // The explorer now stands at the lake, so the map matches its picture less.
    const double map = e2e::likeness(*shot, ref.picture.at("map"));
    if (map > 0.45) onMap = true;
    else if (ref.picture.count("advert") && e2e::likeness(*shot, ref.picture.at("advert")) > 0.8) click("advert close");
    else if (e2e::likeness(*shot, ref.picture.at("lake")) > 0.7) click("quit");
    else if (map < 0.3 && ref.at.count("back to fishing")) click("back to fishing");
    e2e::sleepSeconds(1.2);
  }
  ASSERT_TRUE(onMap) << "never came back to the map\n" << game.logText();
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
