// Breeders over time on the second tween engine: one and two breeders of a
// species, a saved progress carried over, the stock pop-up of its own species.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/BreedingManager.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/QVArray.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/Stand.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/SaveCounter.hpp"

namespace {

class Breeding : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stock and totals live in one object for the whole program and would carry over from the test
    // before.
    state().resetAllData();
    // Plays the part of an open stock pop-up: it reads the stock at the moment of the notice, so
    // `refreshed` also shows whether the fish was added before the notice went out. While
    // popUpFish is empty it equals no fish, and nothing is noted.
    bred = GameNotices::getInstance().subscribe(GameNotice::FishBred, [this](int fish) {
      if (popUpFish == fish) refreshed.push_back(state().getOwnedFishAmount(fish));
    });
  }
  static GlobalVariableManager& state() { return GlobalVariableManager::getInstance(); }
  static int stock(int fish) { return state().getOwnedFishAmount(fish); }

  rt::HeadlessHost host;
  BreedingManager breeding;
  std::optional<int> popUpFish;
  std::vector<int> refreshed;  // the stock each refresh showed
  // Declared last and so destroyed first, before the fields its callback uses.
  GameNotices::Subscription bred;
};

// The times count from the start of the test and have to rise, since the test only ever moves
// forward.
struct Timing {
  const char* name;
  std::vector<std::pair<int, int>> breeders;  // fish, progress
  std::vector<std::pair<double, int>> stockOf3;  // seconds -> stock of fish 3
};

// A breeder gives a fish every 10 s, and saved progress shortens the first wait. In
// each_on_its_own_count the one starting at 4 breeds at 6 and 16 s, the one starting at 0 at 10
// and 20 s, so the stock climbs 1, 2, 3, 4.
const Timing TIMINGS[] = {
    {"one_breeder", {{3, 0}}, {{9.9, 0}, {10, 1}, {19.9, 1}, {20, 2}, {60, 6}}},
    {"two_breeders", {{3, 0}, {3, 0}}, {{9.9, 0}, {10, 2}, {20, 4}}},
    {"each_on_its_own_count", {{3, 0}, {3, 4}}, {{5.9, 0}, {6, 1}, {10, 2}, {16, 3}, {20, 4}}},
    {"other_species_untouched", {{5, 0}}, {{30, 0}}},
    // A progress saved at or past the delay breeds at the next step.
    {"saved_past_the_delay", {{3, 12}}, {{0.9, 0}, {1, 1}, {11, 2}}},
};

class BreedingTiming : public Breeding, public ::testing::WithParamInterface<Timing> {};

TEST_P(BreedingTiming, StockOverTime) {
  for (auto [fish, progress] : GetParam().breeders) breeding.startBreeding(fish, progress);
  double at = 0;
  for (auto [seconds, expected] : GetParam().stockOf3) {
    // Both times are turned into whole frames from the start before subtracting, so rounding
    // errors don't add up: from 9.9 to 10 s is 300 - 297 = 3 frames.
    host.tick(static_cast<int>(seconds * 30 + 0.5) - static_cast<int>(at * 30 + 0.5));
    at = seconds;
    EXPECT_EQ(stock(3), expected) << "at " << seconds << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BreedingTiming, ::testing::ValuesIn(TIMINGS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Breeding, LoadedProgressOfSevenGivesAFishThreeSecondsLater) {
  // Two breeders of another species are already running, to show that a load replaces the breeders
  // instead of adding to them.
  breeding.startBreeding(8);
  breeding.startBreeding(8);
  QVArray fish, progress;
  fish.push(4.0);
  progress.push(7.0);
  breeding.restartBreeding(fish.getContentOnString(), progress.getContentOnString());
  EXPECT_EQ(breeding.getNumberOfBreeder(), 1);
  EXPECT_EQ(breeding.getNumberOfTimer(), 1);
  // With 7 of the 10 s done, 3 s or 90 frames remain: nothing after 89, a fish on the next. The
  // progress then starts again at 0, so the following fish takes the full 300.
  host.tick(89);
  EXPECT_EQ(stock(4), 0);
  host.tick(1);
  EXPECT_EQ(stock(4), 1);
  EXPECT_EQ(breeding.getBreederProgress(0), 0);
  host.tick(300);
  EXPECT_EQ(stock(4), 2);
  EXPECT_EQ(stock(8), 0) << "the breeders before the load are gone";
}

TEST_F(Breeding, LoadWithoutBreedersLeavesNoneRunning) {
  breeding.startBreeding(2);
  breeding.restartBreeding("", "");
  EXPECT_EQ(breeding.getNumberOfBreeder(), 0);
  EXPECT_EQ(breeding.getNumberOfTimer(), 0);
  host.tick(600);
  EXPECT_EQ(stock(2), 0);
}

TEST_F(Breeding, ResetStopsEveryTimerAndSavesEmptyLists) {
  breeding.startBreeding(1);
  breeding.startBreeding(6, 3);
  // The two lists run in parallel: entry 0 has fish 1 with progress 0, entry 1 fish 6 with
  // progress 3. A load pairs them by position, so they have to change together.
  EXPECT_EQ(breeding.arrayOfFishTimerData->getContentOnString(), "0#0#1#NM_1#0#6#NM");
  EXPECT_EQ(breeding.arrayOfProgressData->getContentOnString(), "0#0#0#NM_1#0#3#NM");
  breeding.resetAllData();
  EXPECT_EQ(breeding.getNumberOfTimer(), 0);
  EXPECT_EQ(breeding.arrayOfFishTimerData->getContentOnString(), "");
  EXPECT_EQ(breeding.arrayOfProgressData->getContentOnString(), "");
  host.tick(600);
  EXPECT_EQ(stock(1) + stock(6), 0);
}

TEST_F(Breeding, KeepsBreedingWhileTheGameTweenerIsPaused) {
  breeding.startBreeding(3);
  rt::Tweener::pauseAll();
  host.tick(300);
  // The pause holds for the whole program, so it is lifted before the checks.
  rt::Tweener::resumeAll();
  EXPECT_EQ(stock(3), 1);
  EXPECT_EQ(state().getTotalBreed(), 1);
}

TEST_F(Breeding, StockPopUpRefreshedOnlyForItsSpecies) {
  breeding.startBreeding(3);
  breeding.startBreeding(7);
  popUpFish = 7;
  // Both species breed on the same frame, yet only the notice for fish 7 may be recorded.
  host.tick(300);
  EXPECT_EQ(refreshed, std::vector<int>{1}) << "once, for fish 7, showing the new stock";
  popUpFish.reset();
  host.tick(300);
  EXPECT_EQ(refreshed.size(), 1u) << "no pop-up: nothing to refresh";
  EXPECT_EQ(stock(3), 2);
}

class CountingStockPopUp : public PopUp_ManageStock {
 public:
  using PopUp_ManageStock::PopUp_ManageStock;
  // Counts the refreshes in place of writing the text. A call made from the base constructor
  // wouldn't arrive here, as the override isn't in force yet.
  void updateBreederStock_txt() override { ++refreshes; }
  int refreshes = 0;
};

TEST(BreedingStockPopUp, AnOpenStockPopUpOfTheBredSpeciesIsRefreshed) {
  rt::HeadlessHost host;
  GlobalVariableManager::getInstance().resetAllData();
  BreedingManager breeding;
  breeding.startBreeding(3);  // Blue Gill, slot 1 of a lake stand
  host.tick(300);             // no pop-up ever opened: nothing to refresh, nothing fails
  auto stand = std::make_shared<Stand>(0, 0, 1, 1, 1, 1, 3, 2, 1, false, 1, -1);
  // The second argument is a slot of the stand, not a fish number: 3 opens on another species,
  // while slot 1 holds fish 3, the one being bred.
  auto other = std::make_shared<CountingStockPopUp>(stand, 3);  // Tilapia
  auto own = std::make_shared<CountingStockPopUp>(stand, 1);
  host.stage().addChild(other);
  host.stage().addChild(own);
  // Taken after the opening, which refreshes once by itself.
  const int before = own->refreshes;
  host.tick(300);
  EXPECT_EQ(own->refreshes, before + 1);
  EXPECT_EQ(other->refreshes, 1) << "only its opening";
  own->remove();
  host.tick(300);
  EXPECT_EQ(own->refreshes, before + 1) << "a closed pop-up is left alone";
}

TEST_F(Breeding, FollowsTheLiveWellStock) {
  state().addOwnedFishAmount(3, 5);
  breeding.startBreeding(3);
  host.tick(300);
  // The new fish joins the five already there, but the total below counts only fish that were
  // bred.
  EXPECT_EQ(stock(3), 6);
  EXPECT_EQ(state().getTotalBreed(), 1);
}

TEST_F(Breeding, ThousandthBredFishCompletesTheAchievement) {
  auto achievements = std::make_shared<AchievementManager>();
  SaveCounter saves;
  // The first fish brings the total to 999, which must neither complete the achievement nor save;
  // the second reaches 1000 and causes the one save.
  state().setTotalBreed(998);
  breeding.startBreeding(3);
  host.tick(300);
  EXPECT_FALSE(achievements->isAchievementCompleted(9));
  host.tick(300);
  EXPECT_EQ(state().getTotalBreed(), 1000);
  EXPECT_TRUE(achievements->isAchievementCompleted(9));
  EXPECT_EQ(saves.count, 1);
}

}  // namespace
