/*
 * Drives the live well by clicks and direct handler calls, and checks what its tanks show, which
 * species open a detail pop-up and what closing does. Tests fill the fish table and the owned
 * stock before open(), because a tank keeps the amount it drew then, while an open detail follows
 * later changes. The fixture logs the well's remove and back events in one list, so their order
 * can be compared as well as their number.
 */
#include <gtest/gtest.h>

#include "support/HubFixture.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/livewell/LiveWellManager.hpp"
#include "game/livewell/PopUp_LiveWellFishDetail.hpp"
#include "runtime/display/Sprite.hpp"

namespace {

class LiveWellTest : public HubTest {
 protected:
  void open() {
    well = std::make_shared<LiveWellManager>();
    well->addEventListener(LiveWellManager::EVENT_REMOVE, [this](rt::Event&) { events.push_back("remove"); });
    well->addEventListener(LiveWellManager::SHOW_MAIN_MENU, [this](rt::Event&) { events.push_back("back"); });
    host.stage().addChild(well);
  }
  std::shared_ptr<rt::MovieClip> tank(int n) const {
    return well->getChild<rt::MovieClip>("singleLiveWell" + std::to_string(n) + "_mc");
  }
  // The tank's picture, its species clip and its size clip.
  struct Picture {
    std::shared_ptr<rt::MovieClip> picture, species, size;
  };
  // The three nested clips share the name fish_mc, so each level is looked up in the one before. A
  // missing level leaves the deeper pointers null; a non-null size therefore proves all three
  // exist. Works for a tank and for the detail pop-up alike.
  static Picture picture(const rt::Container& holder) {
    Picture p;
    p.picture = holder.getChild<rt::MovieClip>("fish_mc");
    if (p.picture) p.species = p.picture->getChild<rt::MovieClip>("fish_mc");
    if (p.species) p.size = p.species->getChild<rt::MovieClip>("fish_mc");
    return p;
  }

  std::shared_ptr<LiveWellManager> well;
  std::vector<std::string> events;
};

TEST_F(LiveWellTest, TanksShowWhatWasCaughtAndTheStock) {
  auto& fish = DatabaseFish::getInstance();
  fish.addFishFound(3, 2);          // caught, all of them put on stands
  fish.addFishFound(5, 4);
  state().addOwnedFishAmount(5, 4);
  fish.addMonsterFishFound(9, 1);   // a monster
  state().addOwnedFishAmount(9, 1234);
  // Without this the comparison below would also see reports sent before the well was opened.
  quests->reports.clear();  // the catches' own reports
  open();
  EXPECT_EQ(quests->reports, std::vector<std::string>{DatabaseQuest::ID_QUEST_VISIT_FISH_CARE_AND_BREEDING});
  struct Row {
    int id;
    bool shown;
    int sizeFrame;
    const char* amount;
  };
  // Species 3 was caught but has no stock, so its tank still shows and reads 0, while 1 and 20
  // were not caught and stay blank. Size frame 3 goes to the species with a monster, 2 to the
  // others. The tank writes 1234 without a comma, unlike the detail.
  const Row rows[] = {{1, false, 2, ""}, {3, true, 2, "Sellable : 0"}, {5, true, 2, "Sellable : 4"},
                      {9, true, 3, "Sellable : 1234"}, {20, false, 2, ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    ASSERT_TRUE(tank(r.id));
    EXPECT_EQ(well->getIdLiveWell(r.id), r.id);
    auto p = picture(*tank(r.id));
    ASSERT_TRUE(p.size);
    EXPECT_DOUBLE_EQ(p.picture->x(), 48.6);
    EXPECT_DOUBLE_EQ(p.picture->y(), 40);
    EXPECT_EQ(p.species->currentFrame(), r.id);
    EXPECT_EQ(p.species->visible(), r.shown);
    EXPECT_EQ(p.size->currentFrame(), r.sizeFrame);
    EXPECT_EQ(text(*tank(r.id), "amount_txt"), r.amount);
    EXPECT_EQ(tank(r.id)->buttonMode(), r.shown);
  }
  // The pop-up layer lies above the tanks.
  EXPECT_EQ(well->getChildIndex(well->getPopUpLayer().get()), well->numChildren() - 1);
}

// Tank 8 holds a species not caught, so its click opens nothing and makes no sound: the single
// drip counted belongs to tank 7. The amounts have four and five digits so that the detail's
// commas show.
TEST_F(LiveWellTest, OnlyCaughtSpeciesOpenTheirDetail) {
  DatabaseFish::getInstance().addMonsterFishFound(7, 1234);
  state().addOwnedFishAmount(7, 56789);
  open();
  clickAt(*tank(8));
  EXPECT_EQ(well->getNumberOfPopUp_LiveWellFishDetail(), 0);
  clickAt(*tank(7));
  ASSERT_EQ(well->getNumberOfPopUp_LiveWellFishDetail(), 1);
  EXPECT_EQ(sounds.count("drip"), 1);
  auto detail = well->getPopUp_LiveWellFishDetail();
  EXPECT_EQ(detail->parent(), well->getPopUpLayer().get());
  EXPECT_EQ(PopUp_LiveWellFishDetail::getInstance(), detail);
  EXPECT_EQ(detail->getIdFishInLiveWell(), 7);
  auto p = picture(*detail);
  ASSERT_TRUE(p.size);
  EXPECT_EQ(p.species->currentFrame(), 7);
  EXPECT_EQ(p.size->currentFrame(), 3);
  EXPECT_EQ(text(*detail, "fishName_txt"), DatabaseFish::getInstance().getName(7));
  EXPECT_EQ(text(*detail, "fishInfo_txt"), DatabaseFish::getInstance().getDescription(7));
  EXPECT_EQ(text(*detail, "monsterFound_txt"), "1,234");
  EXPECT_EQ(text(*detail, "sellableStock_txt"), "56,789");

  clickAt(*detail->find<rt::DisplayObject>("close_btn"));
  EXPECT_EQ(well->getNumberOfPopUp_LiveWellFishDetail(), 0);
  EXPECT_EQ(PopUp_LiveWellFishDetail::getInstance(), detail);  // the record outlives the closing
}

// 999 plus 2 passes a thousand, so the detail must redraw the number with its comma, 1,001. The
// tank still reads the 999 it drew on opening.
TEST_F(LiveWellTest, AnOpenDetailFollowsTheStockButTheTankDoesNot) {
  DatabaseFish::getInstance().addFishFound(2, 1);
  state().addOwnedFishAmount(2, 999);
  open();
  well->onClickLiveWell(2);
  auto detail = well->getPopUp_LiveWellFishDetail();
  state().addOwnedFishAmount(2, 2);  // breeding adds two
  EXPECT_EQ(text(*detail, "sellableStock_txt"), "1,001");
  EXPECT_EQ(text(*tank(2), "amount_txt"), "Sellable : 999");
}

// One close sends remove before back and takes the open detail off its layer. Calling remove()
// again adds one more remove but no second back, which makes three events; the late clicks after
// it must leave that count alone.
TEST_F(LiveWellTest, ClosingRemovesFirstThenAsksToLeave) {
  DatabaseFish::getInstance().addFishFound(4, 1);
  open();
  well->onClickLiveWell(4);
  auto detail = well->getPopUp_LiveWellFishDetail();
  well->onClickClose_btn();  // the detail's veil covers the well's own button
  EXPECT_EQ(events, (std::vector<std::string>{"remove", "back"}));
  EXPECT_EQ(well->getNumberOfPopUp_LiveWellFishDetail(), 0);
  EXPECT_EQ(detail->parent(), nullptr);
  well->remove();  // the shell's second call: only the event again
  EXPECT_EQ(events, (std::vector<std::string>{"remove", "back", "remove"}));
  clickAt(*tank(4));  // a late click opens nothing
  well->onClickClose_btn();
  EXPECT_EQ(well->getNumberOfPopUp_LiveWellFishDetail(), 0);
  EXPECT_EQ(events.size(), 3u);
}

// The steps build the case in order: a detail is opened and becomes the recorded one, the well is
// removed and taken off the stage, and reset() drops the test's own hold on it. Only then does the
// stock change, which refreshed an open detail in the test above. Getting past that call is the
// real check; the final 3 shows that the stock was still counted.
TEST_F(LiveWellTest, RefreshingTheLastDetailAfterItsWellIsGoneIsHarmless) {
  DatabaseFish::getInstance().addFishFound(6, 1);
  open();
  well->onClickLiveWell(6);
  well->remove();
  host.stage().removeChild(well.get());
  well.reset();
  state().addOwnedFishAmount(6, 3);  // reaches no destroyed pop-up
  EXPECT_EQ(state().getOwnedFishAmount(6), 3);
}

}  // namespace
