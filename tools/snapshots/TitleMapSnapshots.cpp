// Snapshots of the title menu, the island map and their pop-ups.
#include "Snapshot.hpp"
#include "runtime/services/Services.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"

namespace {

// The map alone, at the origin given, with the quest level's locks.
void mapScene(rt::HeadlessHost& host, int origin, bool allOpen) {
  DatabaseKAVMap::resetInstance();
  if (allOpen)
    for (int p : {KAVMap::PLACE_BEACH, KAVMap::PLACE_RIVER, KAVMap::PLACE_SHIP})
      DatabaseKAVMap::getInstance().setPlaceToUnlocked(p);
  auto map = std::make_shared<KAVMap>();
  host.stage().addChild(map);
  map->setOrigin(origin, false);
  map->initKAVMap();
  map->updateAppearance();
  host.tick(2);
}

}  // namespace

SNAPSHOT("map_with_locks", [](rt::HeadlessHost& host) { mapScene(host, KAVMap::PLACE_MARKET, false); });
SNAPSHOT("map_all_open_at_ship", [](rt::HeadlessHost& host) { mapScene(host, KAVMap::PLACE_SHIP, true); });
SNAPSHOT("map_walking", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  KAVMap::getInstance()->onClickLake_btn();
  host.tick(60);
});
// Across the bridge once the villa is owned: the villa side with its two buttons.
SNAPSHOT("map_villa_side", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  auto& state = GlobalVariableManager::getInstance();
  state.setCurrentLevelQuest(12);
  state.setIsHasConqueredTheVilla(true);
  KAVMap::getInstance()->onClickLockedBridge_btn();
  host.seconds(1.2);
});
// The villa question on the map, with the gold for it and without.
SNAPSHOT("popup_buy_villa", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  GlobalVariableManager::getInstance().setUserMoney(100000);
  KAVMap::getInstance()->attachPopUp_BuyVilla();
  host.seconds(1.5);
});
SNAPSHOT("popup_buy_villa_short", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  GlobalVariableManager::getInstance().setUserMoney(99999);
  KAVMap::getInstance()->attachPopUp_BuyVilla();
  host.seconds(1.5);
});
// Halfway across: the bridge between the two islands.
SNAPSHOT("map_villa_crossing", [](rt::HeadlessHost& host) {
  mapScene(host, KAVMap::PLACE_MARKET, true);
  KAVMap::getInstance()->setX(-400);
  host.tick(1);
});

#include "game/mainmenu/HubServices.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/mainmenu/PopUp_NewGameLoadGame.hpp"
#include "game/mainmenu/Scoreboard.hpp"

namespace {

std::shared_ptr<MainMenuManager> menuScene(rt::HeadlessHost& host) {
  DatabaseKAVMap::resetInstance();
  auto menu = std::make_shared<MainMenuManager>();
  host.stage().addChild(menu);
  return menu;
}

}  // namespace

SNAPSHOT("title_menu", [](rt::HeadlessHost& host) {
  menuScene(host);
  host.tick(90);
});
SNAPSHOT("title_map_side", [](rt::HeadlessHost& host) {
  auto menu = menuScene(host);
  menu->setY(-480);
  host.tick(2);
});
SNAPSHOT("popup_credits", [](rt::HeadlessHost& host) {
  menuScene(host)->onClickCreditBtn_btn();
  host.tick(45);
});
SNAPSHOT("popup_quit", [](rt::HeadlessHost& host) {
  menuScene(host)->onClickQuit_btn();
  host.tick(45);
});
SNAPSHOT("popup_new_game_no_save", [](rt::HeadlessHost& host) {
  menuScene(host)->onClickPlay_btn();
  host.tick(45);
});
SNAPSHOT("popup_new_game_confirmation", [](rt::HeadlessHost& host) {
  auto menu = menuScene(host);
  menu->onClickPlay_btn();
  host.tick(45);
  menu->getPopUp_NewGameLoadGame()->attachPopUp_NewGameConfirmation();
  host.tick(1);
});
SNAPSHOT("popup_high_scores", [](rt::HeadlessHost& host) {
  menuScene(host)->onClickHighScore_btn();
  host.tick(1);
});
SNAPSHOT("popup_high_scores_list", [](rt::HeadlessHost& host) {
  auto menu = menuScene(host);
  const double scores[] = {48210, 31900, 22575, 12040, 9900, 5120, 3300, 1200};
  for (double score : scores) rt::ScoreBoard::instance().submit(HubServices::get().highScoreId(), "", score);
  menu->onClickHighScore_btn();
  host.tick(1);
});

namespace {
// A saved game to continue, without touching the real store.
struct WithSave : HubServices {
  bool isSavedDataExist() override { return true; }
};

// A damaged saved game was kept aside at start-up: no Continue, and a line says why.
struct SaveKeptAside : HubServices {
  bool isSavedDataExist() override { return false; }
  bool isSavedGameSetAside() override { return true; }
};
// The last save could not be written, a good one from before is there.
struct SaveFailed : WithSave {
  bool isLastSaveFailed() override { return true; }
};
// A damaged saved game could not be kept aside and stays in place, and the
// saves since failed as well.
struct SaveLeftInPlace : HubServices {
  bool isSavedDataExist() override { return false; }
  bool isSavedGameLeftInPlace() override { return true; }
  bool isLastSaveFailed() override { return true; }
};
// The PLAY choice as those services have it.
void playChoiceWith(rt::HeadlessHost& host, std::shared_ptr<HubServices> services) {
  HubServices::use(std::move(services));
  menuScene(host)->onClickPlay_btn();
  host.tick(45);
  HubServices::use(nullptr);
}
}  // namespace

SNAPSHOT("popup_continue_or_new_game",
         [](rt::HeadlessHost& host) { playChoiceWith(host, std::make_shared<WithSave>()); });
SNAPSHOT("popup_new_game_save_kept_aside",
         [](rt::HeadlessHost& host) { playChoiceWith(host, std::make_shared<SaveKeptAside>()); });
SNAPSHOT("popup_new_game_save_failed",
         [](rt::HeadlessHost& host) { playChoiceWith(host, std::make_shared<SaveFailed>()); });
SNAPSHOT("popup_new_game_save_left_in_place",
         [](rt::HeadlessHost& host) { playChoiceWith(host, std::make_shared<SaveLeftInPlace>()); });
// New Game over the save left in place: the confirmation first.
SNAPSHOT("popup_new_game_save_left_in_place_asks", [](rt::HeadlessHost& host) {
  HubServices::use(std::make_shared<SaveLeftInPlace>());
  auto menu = menuScene(host);
  menu->onClickPlay_btn();
  host.tick(45);
  menu->getPopUp_NewGameLoadGame()->onClickNewGame_btn();
  host.tick(1);
  HubServices::use(nullptr);
});

#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "runtime/display/SimpleButton.hpp"

namespace {
// The map as the player sees it in play: back from the market on day 1.
std::shared_ptr<Main> mapInPlay(rt::HeadlessHost& host) {
  DatabaseKAVMap::resetInstance();
  SaveLoadManager::getInstance().clearAllSavedData();
  auto main = std::make_shared<Main>();
  host.stage().addChild(main);
  host.seconds(5);
  auto menu = main->getMainMenuManager();
  menu->onClickPlay_btn();
  host.seconds(1);
  menu->getPopUp_NewGameLoadGame()->onClickNewGame_btn();
  host.seconds(2.5);
  main->remove_PopUp_TipsAndTutorial();
  if (auto park = main->getEnviroZEL())
    if (auto close = park->find<rt::SimpleButton>("close_btn")) host.clickObject(*close);
  host.seconds(1);
  main->remove_PopUp_TipsAndTutorial();
  host.seconds(0.6);
  return main;
}
}  // namespace

SNAPSHOT("map_in_play", [](rt::HeadlessHost& host) { mapInPlay(host); });
// The status pop-up over the map in play: it covers the day display and the score button.
SNAPSHOT("map_in_play_status", [](rt::HeadlessHost& host) {
  auto main = mapInPlay(host);
  host.clickObject(*main->getMainMenuManager()->getKAVMap()->find<rt::SimpleButton>("playerStatus_btn"));
  host.seconds(1.2);
});

SNAPSHOT("popup_score_submitted", [](rt::HeadlessHost& host) {
  auto menu = menuScene(host);
  menu->setY(-480);
  menu->onClickHiscoreStatus_btn();
  host.tick(1);
});
