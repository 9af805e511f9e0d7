// Saves the game writes at the far end of what it can reach must load: no
// bound of the loader's checks may turn away a save of a long game.
#include <functional>
#include <limits>

#include "support/GameStateFixture.hpp"
#include "game/core/SavedGameEnvelope.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandSaveText.hpp"

namespace {

constexpr int INT_EDGE = std::numeric_limits<int>::max();

class LongGameSave : public GameStateTest {
 protected:
  // Saves as the game does, starts a new game over it, then continues: the
  // save must pass the title's check and load back to the state that wrote it.
  void expectItComesBack() {
    auto& saves = SaveLoadManager::getInstance();
    ASSERT_TRUE(saves.saveGame());
    auto saved = snapshot();
    BreedingManager::getInstance().resetAllData();
    state().resetAllData();
    ASSERT_TRUE(saves.isSavedDataExist()) << "the save was judged damaged";
    ASSERT_TRUE(saves.loadGame());
    expectSameEntries(snapshot(), saved);
    EXPECT_FALSE(saves.isSavedGameSetAside());
  }

  // Five stands, one per slot, every number at the largest its text holds.
  static std::string fiveFullStands() {
    std::string text;
    for (int slot = 1; slot <= Stand::NUMBER_OF_SLOTS; ++slot) {
      int type = 1 + (slot - 1) % 4;
      Stand stand(0, 0, type, 1, 1, 1, slot, 0, 0, false, slot, INT_EDGE);
      auto data = StandSaveText::parse(StandSaveText::write(stand));
      EXPECT_TRUE(data);
      if (!data) return text;
      for (auto* list : {&data->stock, &data->sold, &data->stockYesterday, &data->soldYesterday, &data->quickRestock})
        list->fill(INT_EDGE);
      for (auto& goods : data->goods) goods.price = INT_EDGE;
      StandSaveText::apply(*data, stand);
      text += (slot > 1 ? EnviroZEL::SPLITTER_SAVE : "") + StandSaveText::write(stand);
    }
    return text;
  }
};

// Every way a long game pushes a number past where the checks stopped, and
// all of them at once with every list at its longest.
TEST_F(LongGameSave, TheLargestCountsTheGameReachesLoad) {
  auto& fish = DatabaseFish::getInstance();
  struct Reach {
    const char* what;
    std::function<void(GlobalVariableManager&, FakePartners&)> play;
  };
  const std::vector<Reach> reaches = {
      {"gold of sixteen digits", [](auto& s, auto&) { s.addUserMoney(1e16); }},
      {"gold as far as its number goes", [](auto& s, auto&) { s.setUserMoney(std::numeric_limits<double>::max()); }},
      {"day, ticket price and totals at the int's edge",
       [](auto& s, auto&) {
         s.setDay(INT_EDGE);
         s.setTicketPrice(INT_EDGE);
         s.setTotalIncomeFromStands(INT_EDGE);
         s.setTotalIncomeFromTickets(INT_EDGE);
         s.setTotalVisitor(INT_EDGE);
         s.setTotalFishSold(INT_EDGE);
         s.setTotalBreed(INT_EDGE);
       }},
      {"totals counted on past the int's edge",
       [](auto& s, auto&) {
         s.setTotalBreed(INT_EDGE);
         s.addTotalBreed(10);
         s.setTotalVisitor(INT_EDGE);
         s.addTotalVisitorEachDay(s.getDay(), 5);
         s.setTotalFishSold(INT_EDGE);
         s.addTotalFishSold();
         s.setTotalIncomeFromStands(INT_EDGE);
         s.addTotalIncomeFromStands(100);
         s.setDay(INT_EDGE);
         s.addDay();
       }},
      {"live-well stock bred past the int's edge",
       [](auto& s, auto&) {
         for (int f = 1; f <= 20; ++f) {
           s.addOwnedFishAmount(f, INT_EDGE);
           s.addOwnedFishAmount(f, INT_EDGE);
         }
       }},
      // All catches together stay within the int: one species takes nearly all.
      {"one species caught as monsters nearly to the int's edge",
       [&fish](auto&, auto&) { fish.addMonsterFishFound(DatabaseFish::FISH_MARLIN, INT_EDGE - 100); }},
      // No catch comes after this one: the fish table adds up some of these
      // statistics as ints when it records a catch.
      {"statistics kept as real numbers, past the int's edge",
       [](auto& s, auto&) {
         using G = GlobalVariableManager;
         for (auto add : {&G::addTotalVisitorEachDay, &G::addTotalItemSoldEachDay, &G::addTotalExpenseEachDay,
                          &G::addTotalIncomeEachDay, &G::addTotalFishCatchEachDay,
                          &G::addTotalIncomeFromStandEachDay, &G::addTotalIncomeFromTicketEachDay})
           (s.*add)(s.getDay(), 3.0 * INT_EDGE);
         // Each count twice to the int's edge: the lists hold it, the getters stop.
         struct Kinds {
           void (G::*add)(int, int);
           int count;
         };
         for (auto [add, count] : {Kinds{&G::addTotalFishCatchUsingCertainBait, 5},
                                   Kinds{&G::addTotalFishCatchUsingCertainRod, 5},
                                   Kinds{&G::addTotalMonsterFishCatchUsingCertainBait, 5},
                                   Kinds{&G::addTotalMonsterFishCatchUsingCertainRod, 5},
                                   Kinds{&G::addTotalFishSoldEachType, 20}})
           for (int k = 1; k <= count; ++k)
             for (int twice = 0; twice < 2; ++twice) (s.*add)(k, INT_EDGE);
       }},
  };
  // The rest of a long game, for the run with every reach at once.
  auto everythingElse = [&fish](GlobalVariableManager& s, FakePartners& fakes) {
    auto& shop = DatabaseEquipmentShop::getInstance();
    for (int e = 1; e <= DatabaseEquipmentShop::NUMBER_OF_EQUIPMENT; ++e)
      shop.setEquipmentStatus(e, DatabaseEquipmentShop::BOUGHT);
    for (int f = 1; f <= 20; ++f) fish.addMonsterFishFound(f, 2);
    s.setIdRodUsed(4);
    s.setIdBaitUsed(5);
    s.setIdRadarUsed(3);
    s.setCurrentLevelQuest(12);
    s.setSubdayCounter(999);
    s.setIsHasConqueredTheVilla(true);
    fakes.mapOrigin = 7;
    fakes.heads = {};  // every head went to a stand
    fakes.stands = fiveFullStands();
    for (auto& level : fakes.quests) level.fill(true);
    fakes.achievements.fill(true);
    fakes.tips = std::make_shared<QVArray>();
    for (int t = 0; t < 15; ++t) fakes.tips->push(true);
  };
  for (std::size_t run = 0; run <= reaches.size(); ++run) {
    SCOPED_TRACE(run < reaches.size() ? reaches[run].what : "a long game, everything at once");
    p = FakePartners{};
    SetUp();
    if (run < reaches.size()) {
      reaches[run].play(state(), p);
    } else {
      everythingElse(state(), p);
      for (const auto& r : reaches) r.play(state(), p);
    }
    expectItComesBack();
  }
}

// Breeders only grow: a save of a hundred thousand of them loads, every one
// back with its species and progress, and the loader still has a size limit.
TEST_F(LongGameSave, AHundredThousandBreedersLoad) {
  auto& breeding = BreedingManager::getInstance();
  constexpr int BREEDERS = 100000;
  for (int i = 0; i < BREEDERS; ++i) breeding.startBreeding(1 + i % 20, i % 10);
  expectItComesBack();
  ASSERT_EQ(breeding.getNumberOfBreeder(), BREEDERS);
  EXPECT_EQ(breeding.getBreederFishId(BREEDERS - 1), 20);
  EXPECT_EQ(breeding.getBreederProgress(BREEDERS - 1), 9);
  // Base64 that would decode, refused on its size alone.
  EXPECT_FALSE(SavedGameEnvelope::open(std::string(SavedGameEnvelope::MAX_STORED_SIZE + 4, 'A')));
}

}  // namespace
