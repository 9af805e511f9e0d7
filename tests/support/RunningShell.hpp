#pragma once
// The whole game on a headless stage, played through the pointer: the shell
// boots to the title, and a player clicks at the middle of what is drawn, so
// whatever lies on top under the pointer takes the click. boot() again is a
// new run of the program over the same saved game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/services/Services.hpp"
#include "support/SoundRecorder.hpp"

class RunningShell : public ::testing::Test {
 protected:
  void SetUp() override {
    DatabaseKAVMap::resetInstance();
    saves.clearAllSavedData();
    saves.setIsGameInPlay(false);
    rt::Links::instance().setEnabled(false);
    rt::Links::instance().clear();
    boot();
  }
  void TearDown() override {
    rt::Interstitials::instance().closeOverlay();
    if (main) host.stage().removeChild(main.get());
    saves.clearAllSavedData();
    saves.setIsGameInPlay(false);
  }

  // A fresh start of the program: loading, splash, then the title.
  void boot() {
    if (main) host.stage().removeChild(main.get());
    main.reset();
    main = std::make_shared<Main>();
    host.stage().addChild(main);
    host.seconds(5);
    menu = main->getMainMenuManager();
    ASSERT_TRUE(menu);
    map = menu->getKAVMap();
  }

  // Clicks the middle of a drawn object where it stands on the stage.
  void clickAt(const rt::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    host.click(b.x + b.width / 2, b.y + b.height / 2);
  }
  void clickAt(const rt::Container& in, const std::string& name) {
    auto b = in.find<rt::SimpleButton>(name);
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(b->visible()) << name;
    clickAt(*b);
  }

  // Play, new game, through the slide and the wipe into the market, and back
  // to the map with the two greeting tips closed.
  void newGameOnTheMap() {
    clickAt(*menu, "play_btn");
    host.seconds(1);
    clickAt(*menu->getPopUp_NewGameLoadGame(), "newGame_btn");
    host.seconds(2.5);
    main->remove_PopUp_TipsAndTutorial();
    ASSERT_TRUE(main->getEnviroZEL());
    clickAt(*main->getEnviroZEL(), "close_btn");
    host.seconds(1);
    main->remove_PopUp_TipsAndTutorial();
    host.seconds(0.6);
    ASSERT_TRUE(menu->visible());
    ASSERT_NEAR(menu->y(), -480, 1e-9);
  }
  // Play, continue, and the slide to the map.
  void continueOnTheMap() {
    clickAt(*menu, "play_btn");
    host.seconds(1);
    clickAt(*menu->getPopUp_NewGameLoadGame(), "continue_btn");
    host.seconds(1.2);
  }

  rt::HeadlessHost host;
  SoundRecorder sounds;
  std::shared_ptr<Main> main;
  std::shared_ptr<MainMenuManager> menu;
  KAVMap* map = nullptr;
  GlobalVariableManager& state = GlobalVariableManager::getInstance();
  SaveLoadManager& saves = SaveLoadManager::getInstance();
};
