// The map's pop-ups and buttons in the running game, clicked where they are
// drawn: a pop-up lies over everything under the pointer (the title menu's
// buttons, the day display, the map's own), and each map button plays its
// sound and does what it says, and nothing more.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/Settings.hpp"
#include "game/equipment/PopUp_EquipmentStatus.hpp"
#include "game/mainmenu/PopUp_BuyVilla.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "game/mainmenu/Scoreboard.hpp"
#include "game/mainmenu/settingspanel/PopUp_Settings.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "support/RunningShell.hpp"

namespace {

// Looks at direct children, not deeper. dynamic_cast gives null for a child of another type, so it
// adds 0; a class derived from T counts as well.
template <class T>
int childrenOf(const rt::Container& c) {
  int n = 0;
  for (int i = 0; i < c.numChildren(); ++i) n += dynamic_cast<T*>(c.getChildAt(i).get()) != nullptr;
  return n;
}

// Everything a click could have opened, moved or started.
struct World {
  int playerStatus = 0, loadouts = 0, questPanels = 0, villaQuestions = 0, scoreBoards = 0, menuPopUps = 0, tips = 0;
  bool moreApps = false, villaSideButtons = false, travelling = false;
  size_t links = 0;
  double menuY = 0, mapX = 0;
  // Compares field by field, with the two positions compared exactly, so take a World when slides
  // have come to rest; halfway through one, menuY or mapX would differ.
  bool operator==(const World&) const = default;
};

// gtest finds this operator through World's namespace and prints both sides of a failed EXPECT_EQ
// with it, so a new field in World belongs here too.
std::ostream& operator<<(std::ostream& o, const World& w) {
  return o << "{status " << w.playerStatus << ", loadouts " << w.loadouts << ", quest panels " << w.questPanels
           << ", villa questions " << w.villaQuestions << ", score boards " << w.scoreBoards << ", menu pop-ups "
           << w.menuPopUps << ", tips " << w.tips << ", more apps " << w.moreApps << ", villa side buttons "
           << w.villaSideButtons << ", travelling " << w.travelling << ", links " << w.links << ", menu y "
           << w.menuY << ", map x " << w.mapX << "}";
}

// Adds a snapshot of the shell's state to the running game. The table tests take one world()
// before a click and compare a second one once the slides are over, so a side effect shows up even
// where no row names it.
class MapPopUpsScenario : public RunningShell {
 protected:
  World world() const {
    World w;
    w.playerStatus = map->getNumberOfPopUp_PlayerStatus();
    w.loadouts = map->getNumberOfPopUp_EquipmentStatus();
    w.questPanels = childrenOf<PopUp_QuestManager>(*map);
    w.villaQuestions = map->getNumberOfPopUp_BuyVilla();
    w.scoreBoards = childrenOf<Scoreboard>(*map) + childrenOf<Scoreboard>(*menu);
    // The four kinds share one sum: a mismatch tells that a menu pop-up opened or closed, not
    // which one.
    w.menuPopUps = menu->getNumberOfPopUp_Settings() + menu->getNumberOfPopUp_Credit() +
                   menu->getNumberOfPopUp_NewGameLoadGame() + menu->getNumberOfPopUp_QuitConfirmation();
    w.tips = main->getNumberOfPopUp_TipsAndTutorial();
    w.moreApps = rt::Interstitials::instance().overlayVisible();
    w.villaSideButtons = map->getChildByName("back_btn")->visible() && map->getChildByName("tarvickPromo_btn")->visible();
    w.travelling = map->isTravelling();
    // The list of opened links is a running history, so tests compare its growth, not its absolute
    // size.
    w.links = rt::Links::instance().opened().size();
    w.menuY = menu->y();
    w.mapX = map->x();
    return w;
  }
  // The button of that name on the map, or else on the menu.
  std::shared_ptr<rt::SimpleButton> button(const std::string& name) const {
    // The map wins when both hold a button of that name. The result is null when neither does, and
    // callers dereference it at once.
    if (auto b = map->getChild<rt::SimpleButton>(name)) return b;
    return menu->getChild<rt::SimpleButton>(name);
  }
};

// Each pop-up of the map (and the settings over the title) closes by a click
// at the middle of its close or OK button, and that click opens nothing else.
TEST_F(MapPopUpsScenario, AClickOnAPopUpsCloseButtonClosesItAndOpensNothingElse) {
  newGameOnTheMap();
  // A tip opened by closing the quest panel would raise World::tips and fail the comparison with
  // the state before.
  main->setTutorialHasBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_GOTO_TIRANY_LAKE);  // the quest panel's follow-up
  struct Case {
    const char* popUp;
    const char* opener;
    const char* closer;
    int level;
    // The two villa rows sit on either side of the price: with 99999 the question offers ok_btn,
    // with 100000 it offers no_btn.
    double gold;
    bool overTheTitle;
  } cases[] = {
      {"player status", "playerStatus_btn", "close_btn", 3, 0, false},
      {"loadout", "equipmentStatus_btn", "close_btn", 3, 0, false},
      {"quest panel", "questStatus_btn", "ok_btn", 3, 0, false},
      {"villa question, too little gold", "lockedBridge_btn", "ok_btn", 12, 99999, false},
      {"villa question, declined", "lockedBridge_btn", "no_btn", 12, 100000, false},
      {"score board", "hiscoreStatus_btn", "close_btn", 3, 0, false},
      {"settings over the title", "options_btn", "quitBtn_btn", 3, 0, true},
  };
  // The rows share one game, and the title row comes last because it leaves the map, where the
  // other openers are clicked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    state.setCurrentLevelQuest(c.level);
    state.setUserMoney(c.gold);
    if (c.overTheTitle) {
      clickAt(*button("close_btn"));  // back to the title
      host.seconds(1.2);
      ASSERT_EQ(menu->y(), 0);
    }
    // The settings pop-up becomes a child of the menu, the others of the map. The cast gives both
    // branches of the conditional one type.
    rt::Container& owner = c.overTheTitle ? static_cast<rt::Container&>(*menu) : *map;
    // Taken after level, gold and any move to the title are set, so what differs later comes from
    // the two clicks.
    const World before = world();
    const int children = owner.numChildren();
    clickAt(*button(c.opener));
    host.seconds(1.2);  // slid in
    ASSERT_EQ(owner.numChildren(), children + 1) << "the pop-up opened";
    // Relies on a new pop-up being added on top, as the last child. The shared pointer keeps it
    // alive after it closes, so its parent can still be read.
    auto popUp = std::dynamic_pointer_cast<rt::Container>(owner.getChildAt(owner.numChildren() - 1));
    ASSERT_TRUE(popUp);
    auto closer = popUp->find<rt::SimpleButton>(c.closer);
    ASSERT_TRUE(closer && closer->visible()) << c.closer;
    clickAt(*closer);
    host.seconds(1.2);  // slid out
    EXPECT_FALSE(popUp->parent()) << "closed";
    EXPECT_EQ(world(), before);
  }
}

// The score button lies under the map's blocker: a walk takes its clicks.
TEST_F(MapPopUpsScenario, TheScoreButtonTakesNoClickDuringAWalk) {
  newGameOnTheMap();
  clickAt(*map->getPlaceButton(KAVMap::PLACE_LAKE));
  host.tick(5);
  ASSERT_TRUE(map->isThePlayerWalking());
  // Read after the walk has begun, so a sound from the click on the lake is not counted. Checking
  // the sound as well as the board also catches a click that is heard but opens nothing.
  const int drips = sounds.count("drip");
  clickAt(*button("hiscoreStatus_btn"));
  EXPECT_EQ(childrenOf<Scoreboard>(*map), 0);
  EXPECT_EQ(sounds.count("drip"), drips);
}

enum class Effect { Nothing, QuestPanelTipClosed, MoreAppsPage, VillaQuestion, ToTheVillaSide, ToTheIsland, DeveloperPage };

// (button, quest level, villa owned) -> (sound, effect), each clicked on the
// stage; a slide takes 1 s with a circular ease-out.
TEST_F(MapPopUpsScenario, MapButtonsPlayTheirSoundAndDoTheirOneThing) {
  newGameOnTheMap();
  struct Case {
    const char* button;
    int level;
    bool villa;
    // Rows depend on their order: each starts where the one before left the map. The
    // tarvickPromo_btn row stays on the villa side, so the back_btn row after it still starts at
    // -800.
    bool fromTheVillaSide;
    const char* sound;  // "" for none
    Effect effect;
  } cases[] = {
      {"questStatus_btn", 4, false, false, "drip", Effect::QuestPanelTipClosed},
      {"moreGames_btn", 4, false, false, "drip", Effect::MoreAppsPage},
      {"lockedBridge_btn", 11, false, false, "drip", Effect::Nothing},
      {"lockedBridge_btn", 11, true, false, "drip", Effect::Nothing},
      {"lockedBridge_btn", 12, false, false, "drip", Effect::VillaQuestion},
      {"lockedBridge_btn", 12, true, false, "drip", Effect::ToTheVillaSide},
      {"tarvickPromo_btn", 12, true, true, "quickMove", Effect::DeveloperPage},
      {"back_btn", 12, true, true, "quickMove", Effect::ToTheIsland},
      {"lockedBridge_btn", 12, true, false, "drip", Effect::ToTheVillaSide},  // and once more
      {"back_btn", 12, true, true, "quickMove", Effect::ToTheIsland},
      {"bridge_btn", 4, false, false, "", Effect::Nothing},
      {"oakhorn_btn", 4, false, false, "", Effect::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level) + (c.villa ? ", villa owned" : ""));
    state.setCurrentLevelQuest(c.level);
    state.setIsHasConqueredTheVilla(c.villa);
    ASSERT_EQ(map->x(), c.fromTheVillaSide ? -800 : 0);
    // The tip goes up before the click, so that the click on the quest button has one to close.
    if (c.effect == Effect::QuestPanelTipClosed)
      main->attachPopUp_TipsAndTutorialIfHasNotBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_QUEST_BUTTON_INFO);
    // Starts as a copy of the present state; the switch changes just the fields the effect names,
    // and the rest must come out as they were.
    World expected = world();
    // The counts are running totals, so the checks use differences. They are read straight after
    // the click, before another frame runs.
    const int drips = sounds.count("drip"), moves = sounds.count("quickMove");
    clickAt(*button(c.button));
    EXPECT_EQ(sounds.count("drip") - drips, std::string(c.sound) == "drip" ? 1 : 0);
    EXPECT_EQ(sounds.count("quickMove") - moves, std::string(c.sound) == "quickMove" ? 1 : 0);
    switch (c.effect) {
      case Effect::Nothing: break;
      case Effect::QuestPanelTipClosed:
        expected.questPanels += 1;
        expected.tips = 0;
        break;
      case Effect::MoreAppsPage: expected.moreApps = true; break;
      case Effect::VillaQuestion: expected.villaQuestions += 1; break;
      case Effect::ToTheVillaSide:
        expected.mapX = -800;
        expected.villaSideButtons = true;
        break;
      // villaSideButtons keeps its value from the copy: both side buttons are expected to stay
      // visible after the way back.
      case Effect::ToTheIsland: expected.mapX = 0; break;
      case Effect::DeveloperPage: expected.links += 1; break;
    }
    // Halfway in time the ease-out has covered sqrt(1 - 0.5 * 0.5), about 0.866 of the way: from 0
    // to -800 the map stands near -692.8, and on the way back near -107.2.
    if (expected.mapX != map->x()) {
      const double from = map->x();
      host.seconds(0.5);
      EXPECT_NEAR(map->x(), from + (expected.mapX - from) * std::sqrt(0.75), 1) << "circular ease-out, halfway";
    }
    host.seconds(1.2);
    EXPECT_EQ(world(), expected);
    if (c.effect == Effect::DeveloperPage) {
      // World counts the links; this checks that the new one is the right page.
      EXPECT_EQ(rt::Links::instance().opened().back(), Settings::DEVELOPER_URL);
    }
    // Put away what was opened, for the next row.
    if (c.effect == Effect::QuestPanelTipClosed) {
      main->setTutorialHasBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_GOTO_TIRANY_LAKE);
      clickAt(*std::dynamic_pointer_cast<rt::Container>(map->getChildAt(map->numChildren() - 1)), "ok_btn");
    }
    // The overlay is not a child of the map, so it is closed through its service and not by a
    // click.
    if (c.effect == Effect::MoreAppsPage) rt::Interstitials::instance().closeOverlay();
    // This test does not set the gold, so the button to click is chosen by the same price limit
    // that decides which one the question offers.
    if (c.effect == Effect::VillaQuestion)
      clickAt(*std::dynamic_pointer_cast<rt::Container>(map->getChildAt(map->numChildren() - 1)),
              state.getUserMoney() >= PopUp_BuyVilla::PRICE ? "no_btn" : "ok_btn");
    // Lets the closing pop-up slide out, or the next row would start from a state that is still
    // changing.
    host.seconds(1.2);
  }
  EXPECT_FALSE(map->isAlphaBlockerShown()) << "the slides leave the map free";
}

}  // namespace
