/*
 * These tests open the player status pop-up from the map and compare its labels and picture frames
 * with the game state, the fish database and the quests. Most values are read once at the opening,
 * so a test sets them up before calling open(); gold and incomes are also refreshed while the
 * pop-up is on screen. The last tests follow the slide in and out and the map buttons that open
 * the pop-ups.
 */
#include <gtest/gtest.h>

#include "game/equipment/PopUp_EquipmentStatus.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimationRod.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "support/HubFixture.hpp"

namespace {

class PlayerStatusTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    map = std::make_shared<KAVMap>();
    host.stage().addChild(map);
  }
  // Returns the pop-up just added: the list counts from 0, so the newest is at count - 1.
  std::shared_ptr<PopUp_PlayerStatus> open() {
    map->attachPopUp_PlayerStatus();
    return map->getPopUp_PlayerStatus(map->getNumberOfPopUp_PlayerStatus() - 1);
  }
  // Frames start at 1, so -1 can only mean that the clip is missing. The test then fails on the
  // comparison and does not crash.
  static int frameOf(const rt::Container& c, const std::string& name) {
    auto clip = c.find<rt::MovieClip>(name);
    return clip ? clip->currentFrame() : -1;
  }
  std::shared_ptr<KAVMap> map;
};

TEST_F(PlayerStatusTest, ANewGameBeforeAnythingIsEarned) {
  state().addNumberOfStand(1);  // no park built here: the game state's count
  auto status = open();
  ASSERT_TRUE(status);
  EXPECT_EQ(text(*status, "playerLevel_txt"), "Player Level 1");
  for (const char* name : {"userMoney_txt", "questCompleted_txt", "fishCatched_txt", "totalIncomeFromStands_txt",
                           "totalIncomeFromTickets_txt", "totalIncome_txt"})
    EXPECT_EQ(text(*status, name), "0") << name;
  EXPECT_EQ(text(*status, "totalStandsOwned_txt"), "1");
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const std::string id = std::to_string(n);
    // Frame 1 is the picture of a fish not caught yet; a caught one shows frame 2.
    EXPECT_EQ(frameOf(*status, "fish" + id + "_mc"), 1);
    EXPECT_EQ(text(*status, "fish" + id + "Amount_txt"), "0");
    EXPECT_FALSE(status->find<rt::DisplayObject>("monsterLogo" + id + "_mc")->visible());
  }
  auto rod = status->find<FishingSceneAnimationRod>("rood_mc");
  auto bait = status->find<FishingSceneAnimationBait>("bait_mc");
  ASSERT_TRUE(rod && bait);
  EXPECT_TRUE(rod->fishingSceneAnimationRod_mc);  // it drew the rod in use by itself
  EXPECT_TRUE(bait->fishingSceneAnimationBait_mc);
  EXPECT_EQ(rod->currentFrame(), 1);
  EXPECT_EQ(bait->currentFrame(), 6);  // the Grub
  EXPECT_EQ(frameOf(*status, "radar_mc"), 1);
}

TEST_F(PlayerStatusTest, TheOpeningShowsTheWholeState) {
  auto& fish = DatabaseFish::getInstance();
  fish.addFishFound(3, 1234);
  // Monster fish go into the same total as the others: 1,234 + 2 gives the 1,236 expected below.
  fish.addMonsterFishFound(9, 2);
  quests->resetData();  // only the quests set below are done
  state().setIdRadarUsed(2);
  state().setIdBaitUsed(3);
  state().setIdRodUsed(4);
  state().setCurrentLevelQuest(3);
  quests->setIsQuestCompleted(1, 1);
  quests->setIsQuestCompleted(2, 1);
  quests->setIsQuestCompleted(4, 1);  // a later level is not counted
  state().setUserMoney(1234567);
  state().addTotalIncomeFromStands(1500);
  state().addTotalIncomeFromTickets(700);
  auto status = open();
  EXPECT_EQ(text(*status, "userMoney_txt"), "1,234,567");
  EXPECT_EQ(text(*status, "playerLevel_txt"), "Player Level 3");
  // Three quests are marked done, but the player is at level 3, so only 1 and 2 count.
  EXPECT_EQ(text(*status, "questCompleted_txt"), "2");
  EXPECT_EQ(text(*status, "fishCatched_txt"), "1,236");
  EXPECT_EQ(text(*status, "totalIncomeFromStands_txt"), "1,500");
  EXPECT_EQ(text(*status, "totalIncomeFromTickets_txt"), "700");
  // The total is the two incomes, 1,500 + 700. The gold in hand is not part of it.
  EXPECT_EQ(text(*status, "totalIncome_txt"), "2,200");
  EXPECT_EQ(frameOf(*status, "rood_mc"), 4);
  // Bait and radar show the frame after their id (bait 3 is frame 4, radar 2 is frame 3), while
  // the rod's frame equals its id.
  EXPECT_EQ(frameOf(*status, "bait_mc"), 4);
  EXPECT_EQ(frameOf(*status, "radar_mc"), 3);
  struct Row {
    int id, frame;
    const char* count;
    bool yellow, mark;
  };
  // An ordinary catch, a monster catch and a fish never caught. Both catches turn the count
  // yellow, but only the monster shows its mark.
  for (const Row& r : {Row{3, 2, "1,234", true, false}, Row{9, 2, "2", true, true}, Row{4, 1, "0", false, false}}) {
    SCOPED_TRACE(r.id);
    const std::string id = std::to_string(r.id);
    EXPECT_EQ(frameOf(*status, "fish" + id + "_mc"), r.frame);
    auto count = status->find<rt::TextField>("fish" + id + "Amount_txt");
    EXPECT_EQ(count->text(), r.count);
    EXPECT_EQ(count->format().color == PopUp_PlayerStatus::CAUGHT_COUNT_COLOR, r.yellow);
    EXPECT_EQ(status->find<rt::DisplayObject>("monsterLogo" + id + "_mc")->visible(), r.mark);
  }
}

TEST_F(PlayerStatusTest, GoldAndIncomesFollowWhileItIsOpen) {
  auto status = open();
  DatabaseFish::getInstance().addFishFound(1, 5);
  state().addTotalIncomeFromTickets(40);
  state().addTotalIncomeFromStands(60);
  state().addUserMoney(100);
  EXPECT_EQ(text(*status, "userMoney_txt"), "100");
  EXPECT_EQ(text(*status, "totalIncomeFromTickets_txt"), "40");
  EXPECT_EQ(text(*status, "totalIncomeFromStands_txt"), "60");
  // The sum of 40 and 60, kept up to date as each income changes. It equals the gold only by the
  // choice of numbers.
  EXPECT_EQ(text(*status, "totalIncome_txt"), "100");
  EXPECT_EQ(text(*status, "fishCatched_txt"), "0");  // read at the opening only
}

TEST_F(PlayerStatusTest, SlidesInThenTheCoinTurnsAndCloseSlidesOut) {
  auto status = open();
  auto coin = status->find<rt::MovieClip>("coin_mc");
  EXPECT_DOUBLE_EQ(status->y(), 480);
  host.tick(10);
  // Ten ticks in, the pop-up is still sliding and the coin must rest; it turns only after the
  // slide has ended.
  EXPECT_EQ(coin->currentFrame(), 1);
  host.seconds(1);
  EXPECT_DOUBLE_EQ(status->y(), 0);
  host.tick(2);
  EXPECT_NE(coin->currentFrame(), 1);
  clickAt(*status->find<rt::DisplayObject>("close_btn"));
  EXPECT_EQ(sounds.count("drip"), 1);
  host.seconds(0.6);
  EXPECT_EQ(map->getNumberOfPopUp_PlayerStatus(), 0);
  // The test's own pointer keeps the closed pop-up alive, so its missing parent can be checked and
  // the gold change below happens while the object still exists.
  EXPECT_EQ(status->parent(), nullptr);
  state().addUserMoney(5);  // nobody to refresh, nothing breaks
}

TEST_F(PlayerStatusTest, TheMapButtonsOpenTheirPopUps) {
  host.clickObject(*map->find<rt::SimpleButton>("playerStatus_btn"));
  EXPECT_EQ(map->getNumberOfPopUp_PlayerStatus(), 1);
  // remove() takes the pop-up off at once, with no time passing. removeUsingTween() below needs
  // its slide to finish before the count drops.
  map->getPopUp_PlayerStatus()->remove();
  EXPECT_EQ(map->getNumberOfPopUp_PlayerStatus(), 0);
  host.clickObject(*map->find<rt::SimpleButton>("equipmentStatus_btn"));
  ASSERT_EQ(map->getNumberOfPopUp_EquipmentStatus(), 1);
  auto picker = map->getPopUp_EquipmentStatus();
  EXPECT_EQ(picker->parent(), map.get());
  picker->removeUsingTween();
  host.seconds(0.6);
  EXPECT_EQ(map->getNumberOfPopUp_EquipmentStatus(), 0);
  EXPECT_EQ(picker->parent(), nullptr);
}

}  // namespace
