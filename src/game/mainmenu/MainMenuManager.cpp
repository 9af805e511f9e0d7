#include "game/mainmenu/MainMenuManager.hpp"

#include "game/mainmenu/KAVMap.hpp"

namespace {
MainMenuManager* lastMenu = nullptr;
}

MainMenuManager::MainMenuManager() {
  lastMenu = this;
  kavMap_ = std::make_shared<KAVMap>();
  kavMap_->setName("kavMap_mc");
  kavMap_->setPosition(0, 480);
  addChild(kavMap_);
}
MainMenuManager::~MainMenuManager() {
  if (lastMenu == this) lastMenu = nullptr;
}
MainMenuManager* MainMenuManager::getInstance() { return lastMenu; }
KAVMap* MainMenuManager::getKAVMap() const { return kavMap_.get(); }

void MainMenuManager::hide() {
  setVisible(false);
  kavMap_->hide();
}
void MainMenuManager::show() {
  setVisible(true);
  kavMap_->show();
}
void MainMenuManager::backToShowKAVMapAfterConqueredTheVilla() {}
void MainMenuManager::attachPopUp_QuitConfirmation() {}
void MainMenuManager::playAllWaterWavesAndSeagulls() {}
void MainMenuManager::stopAllWaterWavesAndSeagulls() {}
void MainMenuManager::remove() {}
