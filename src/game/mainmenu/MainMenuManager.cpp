#include "game/mainmenu/MainMenuManager.hpp"

#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/QVEvent.hpp"
#include "game/mainmenu/HubServices.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/Scoreboard.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/services/Services.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

MainMenuManager* lastMenu = nullptr;

constexpr double MAP_SHOWN_Y = -480;
constexpr int TUTORIAL_FIRST_WELCOME_TO_MARKET = PopUp_TipsAndTutorial::ID_TUTORIAL_FIRST_WELCOME_TO_MARKET;
constexpr int TUTORIAL_BOUGHT_EMERALD_VILLA = PopUp_TipsAndTutorial::ID_TUTORIAL_BOUGHT_EMERALD_VILLA;
const char* const MAP_STATUS_BUTTONS[] = {"playerStatus_btn", "equipmentStatus_btn", "questStatus_btn"};
constexpr const char* ID_QUEST_BUY_EMERALD_VILLA = "ID_QUEST_BUY_EMERALD_VILLA";

}  // namespace

MainMenuManager::MainMenuManager() {
  lastMenu = this;
  rt::ClassRegistry::instance().paint("mainmenu.MainMenuManager", *this);
  // The map lies below the title screen, under the menu's own drawn buttons.
  kavMap_ = std::make_shared<KAVMap>();
  kavMap_->setName("kavMap_mc");
  kavMap_->setPosition(0, 480);
  addChildAt(kavMap_, 0);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

MainMenuManager::~MainMenuManager() {
  if (lastMenu == this) lastMenu = nullptr;
  rt::Tweener::killTweensOf(this);
  rt::Tweener::killDelayedCallsTo(this);
}

MainMenuManager* MainMenuManager::getInstance() { return lastMenu; }
KAVMap* MainMenuManager::getKAVMap() const { return kavMap_.get(); }

void MainMenuManager::init() {
  if (started_ || removed_) return;
  started_ = true;
  // Seagull n starts somewhere in the first (n - 1) thirds of its flight.
  for (int n = 1; n <= 3; ++n)
    if (auto gull = getChild<rt::MovieClip>("seagull" + std::to_string(n) + "_mc")) {
      int r = HubServices::get().getRandom(gull->totalFrames());
      int frame = r * (n - 1) / 3;
      gull->gotoAndPlay(frame < 1 ? 1 : frame);
    }
  playAllWaterWavesAndSeagulls();
  addEventListener(EVENT_BUY_VILLA, [this](rt::Event&) { onBuyVilla(); }, this);
  activateFunctionsOfAllButtons();
}

void MainMenuManager::wire(const std::string& name, void (MainMenuManager::*onClick)()) {
  // The menu's own buttons only: the map inside has a more-games button of its own.
  auto b = getChild<rt::SimpleButton>(name);
  if (!b) return;
  b->setEnabled(true);
  b->addEventListener(rt::MouseEvent::CLICK, [this, onClick](rt::Event&) { (this->*onClick)(); },
                      std::weak_ptr<const void>(sharedSelf()));
  wired_.push_back(name);
}

void MainMenuManager::activateFunctionsOfAllButtons() {
  // The back-to-title button moves onto the map, keeping its place on screen.
  if (!closeButton_)
    if (auto close = getChildByName("close_btn")) {
      closeButton_ = close;
      removeChild(close.get());
      close->setY(close->y() - 480);
      kavMap_->addChild(close);
    }
  // The score button goes under the blocker: no board opens from a walk or the villa pan.
  if (!scoreButton_)
    if (auto score = getChildByName("hiscoreStatus_btn")) {
      scoreButton_ = score;
      kavMap_->addUnderBlocker(score, score->x(), score->y() - 480);
    }
  wire("play_btn", &MainMenuManager::onClickPlay_btn);
  wire("moreGames_btn", &MainMenuManager::onClickMoreGames_btn);
  wire("creditBtn_btn", &MainMenuManager::onClickCreditBtn_btn);
  wire("options_btn", &MainMenuManager::onClickOptions_btn);
  wire("sponsor_btn", &MainMenuManager::onClickSponsor_btn);
  wire("addToSite_btn", &MainMenuManager::onClickAddToSite_btn);
  wire("highScore_btn", &MainMenuManager::onClickHighScore_btn);
  wire("quit_btn", &MainMenuManager::onClickQuit_btn);
  if (auto close = std::dynamic_pointer_cast<rt::SimpleButton>(closeButton_)) {
    close->setEnabled(true);
    close->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickClose_btn(); },
                            std::weak_ptr<const void>(sharedSelf()));
  }
  if (auto score = std::dynamic_pointer_cast<rt::SimpleButton>(scoreButton_)) {
    score->setEnabled(true);
    score->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickHiscoreStatus_btn(); },
                            std::weak_ptr<const void>(sharedSelf()));
  }
}

void MainMenuManager::deactivateFunctionsOfAllButtons() {
  const void* key = static_cast<const void*>(sharedSelf().get());
  for (auto& name : wired_)
    if (auto b = getChild<rt::SimpleButton>(name)) {
      b->removeEventListenersOf(key);
      b->setEnabled(false);
    }
  wired_.clear();
  for (auto& moved : {closeButton_, scoreButton_})
    if (auto b = std::dynamic_pointer_cast<rt::SimpleButton>(moved)) {
      b->removeEventListenersOf(key);
      b->setEnabled(false);
    }
}

void MainMenuManager::placeOnMapSide(const std::shared_ptr<rt::DisplayObject>& child, double x, double y) {
  kavMap_->addUnderBlocker(child, x, y - 480);
}

void MainMenuManager::hide() {
  setVisible(false);
  kavMap_->hide();
}

void MainMenuManager::show() {
  setVisible(true);
  kavMap_->show();
}

// ---- buttons ----

void MainMenuManager::onClickPlay_btn() {
  HubServices::get().trackPlayClick();
  HubServices::get().playDrip();
  attachPopUp_NewGameLoadGame();
}

void MainMenuManager::onClickMoreGames_btn() {
  HubServices::get().playDrip();
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(EVENT_OPEN_SPONSOR_LINK_SPECIFIC, true));
}

void MainMenuManager::onClickCreditBtn_btn() {
  HubServices::get().playDrip();
  attachPopUp_Credit();
}

void MainMenuManager::onClickOptions_btn() {
  HubServices::get().playDrip();
  attachPopUp_Settings();
}

void MainMenuManager::attachPopUp_Settings() {
  arrayOfPopUp_Settingss.attach(*this, std::make_shared<PopUp_Settings>());
}

// The settings hold the whole links, their query values already encoded.
void MainMenuManager::onClickSponsor_btn() { rt::Links::instance().open(HubServices::get().sponsorUrl()); }
void MainMenuManager::onClickAddToSite_btn() { rt::Links::instance().open(HubServices::get().addToSiteUrl()); }

void MainMenuManager::onClickHiscoreStatus_btn() {
  auto& s = HubServices::get();
  s.playDrip();
  auto board = std::make_shared<Scoreboard>(s.highScoreId());
  kavMap_->addChild(board);
  board->submitScore("", 3 * s.getTotalIncomeFromStands() + s.getTotalIncomeFromTickets());
}

void MainMenuManager::onClickHighScore_btn() {
  HubServices::get().playDrip();
  auto board = std::make_shared<Scoreboard>(HubServices::get().highScoreId());
  addChild(board);
  board->showScoreBoard();
}

void MainMenuManager::onClickQuit_btn() {
  HubServices::get().playDrip();
  attachPopUp_QuitConfirmation();
}

void MainMenuManager::onClickClose_btn() {
  // Not while he walks, while the map is blocked (a slide into a game, the
  // villa pan, a place opening) or while the menu itself slides.
  if (kavMap_->isThePlayerWalking() || kavMap_->isAlphaBlockerShown() || rt::Tweener::isTweening(this)) return;
  HubServices::get().playDrip();
  playAllWaterWavesAndSeagulls();
  HubServices::get().saveGame();
  rt::Tweener::to(sharedSelf(), 1.0, {{"y", 0}}, rt::Ease::CircOut);
}

// ---- pop-ups ----

void MainMenuManager::attachPopUp_QuitConfirmation() {
  // One question at a time; one that is sliding away may be replaced.
  for (auto& q : arrayOfPopUp_QuitConfirmations.items())
    if (!q->isLeaving()) return;
  arrayOfPopUp_QuitConfirmations.attach(*this, std::make_shared<PopUp_QuitConfirmation>());
}

void MainMenuManager::attachPopUp_NewGameLoadGame() {
  auto popUp = arrayOfPopUp_NewGameLoadGames.attach(*this, std::make_shared<PopUp_NewGameLoadGame>());
  std::weak_ptr<PopUp_NewGameLoadGame> weak = popUp;
  popUp->addEventListener(PopUp_NewGameLoadGame::REMOVE_THIS_AND_GO_TO_GAME, [this, weak](rt::Event& e) {
    auto* choice = dynamic_cast<QVEvent*>(&e);
    if (auto p = weak.lock(); p && choice) removePopUp_NewGameLoadGameAndGoToGame(*p, choice->getSentValue(0).text());
  }, std::weak_ptr<const void>(sharedSelf()));
}

void MainMenuManager::attachPopUp_Credit() {
  arrayOfPopUp_Credits.attach(*this, std::make_shared<PopUp_Credit>());
}

// ---- into the game ----

void MainMenuManager::removePopUp_NewGameLoadGameAndGoToGame(PopUp_NewGameLoadGame& popUp,
                                                             const std::string& id) {
  auto hold = popUp.sharedSelf();
  popUp.remove();
  auto& s = HubServices::get();
  auto dial = [&s] { s.updateCircularLoader(s.getSubdayCounter() / 1000.0); };
  if (id == PopUp_NewGameLoadGame::ID_NEW_GAME) {
    s.frequentlyCheckAndUpdateTheQuestCloged();
    slideTo(MAP_SHOWN_Y, true);
    kavMap_->showAlphaBlocker();
    s.resetAllData();
    // Not saved until the shell has opened the park with its first stand: a
    // close during the slide or the wipe must not leave a game without one.
    s.newGameChosen();
    s.stopDayTimer();
    s.activateDayTimer();
    dial();
    s.removeAllEnviroZELs();
    kavMap_->updateAppearance();
  } else if (id == PopUp_NewGameLoadGame::ID_CONTINUE_GAME) {
    // The park comes before the load, so that the saved stands find it.
    if (s.getNumberOfEnviroZEL() == 0) s.attachEnviroZEL();
    s.loadGame();
    s.frequentlyCheckAndUpdateTheQuestCloged();
    s.stopDayTimer();
    s.activateDayTimer();
    dial();
    slideTo(MAP_SHOWN_Y, false);
    kavMap_->updateAppearance();
    // A game that ended during the villa pan owns the villa with its quest still
    // open: the pan's ending is played now.
    if (s.isHasConqueredTheVilla() && s.reportQuest(ID_QUEST_BUY_EMERALD_VILLA))
      s.attachTipIfHasNotBeenShown(TUTORIAL_BOUGHT_EMERALD_VILLA);
  } else {
    return;
  }
  s.updateDay(s.getDay());
  stopAllWaterWavesAndSeagulls();
}

void MainMenuManager::slideTo(double y, bool thenAttachPark) {
  rt::Tweener::killTweensOf(this);
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  std::function<void()> done;
  if (thenAttachPark)
    done = [this, weak] {
      if (weak.lock()) attachVidaDurivAndShowTutorial();
    };
  rt::Tweener::to(sharedSelf(), 1.0, {{"y", y}}, rt::Ease::CircOut, 0, done);
}

void MainMenuManager::attachVidaDurivAndShowTutorial() {
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME));
  kavMap_->hideAlphaBlocker();
  rt::Tweener::delayedCall(1.0, [] { HubServices::get().attachTipIfHasNotBeenShown(TUTORIAL_FIRST_WELCOME_TO_MARKET); },
                           std::weak_ptr<const void>(sharedSelf()));
}

// ---- seagulls ----

void MainMenuManager::playAllWaterWavesAndSeagulls() {
  for (int n = 1; n <= 3; ++n)
    if (auto gull = getChild<rt::MovieClip>("seagull" + std::to_string(n) + "_mc")) gull->play();
}

void MainMenuManager::stopAllWaterWavesAndSeagulls() {
  for (int n = 1; n <= 3; ++n)
    if (auto gull = getChild<rt::MovieClip>("seagull" + std::to_string(n) + "_mc")) gull->stop();
}

// ---- the villa ----

void MainMenuManager::showMapButtons(bool shown) {
  for (const char* name : MAP_STATUS_BUTTONS)
    if (auto b = kavMap_->getChildByName(name)) b->setVisible(shown);
  for (auto& moved : {closeButton_, scoreButton_})
    if (moved) moved->setVisible(shown);
}

void MainMenuManager::onBuyVilla() {
  auto& s = HubServices::get();
  // Bought once: a second purchase event changes nothing.
  if (villaPanRunning_ || s.isHasConqueredTheVilla()) return;
  showMapButtons(false);
  s.setIsHasConqueredTheVilla(true);
  s.saveGame();
  s.stopAllSounds();
  s.playFishingMusic();
  kavMap_->showAlphaBlocker();
  rt::Tweener::killTweensOf(kavMap_.get());
  villaPanRunning_ = true;
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  rt::Tweener::to(kavMap_, 10.0, {{"x", -800}}, rt::Ease::Linear, 0, [this, weak] {
    if (weak.lock()) villaPanRunning_ = false;
    HubServices::get().reportQuest(ID_QUEST_BUY_EMERALD_VILLA);
    HubServices::get().attachTipIfHasNotBeenShown(TUTORIAL_BOUGHT_EMERALD_VILLA);
  });
}

void MainMenuManager::backToShowKAVMapAfterConqueredTheVilla() {
  // Another tip closed during the pan must not cut it short: the pan ends with
  // the villa quest and its own tip, whose closing brings the map home.
  if (villaPanRunning_) return;
  // A tip closed on a trip or at a place: the blocker is the trip's and the
  // music the place's.
  if (visible() && !kavMap_->isTravelling()) {
    auto& s = HubServices::get();
    s.stopAllSounds();
    s.playTitleMusic();
    kavMap_->hideAlphaBlocker();
  }
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  kavMap_->slideTo(0, [this, weak] {
    if (weak.lock()) showMapButtons(true);
  });
}

// ---- removal ----

void MainMenuManager::remove() {
  if (removed_) return;
  removed_ = true;
  arrayOfPopUp_QuitConfirmations.removeAll(*this);
  arrayOfPopUp_NewGameLoadGames.removeAll(*this);
  arrayOfPopUp_Credits.removeAll(*this);
  arrayOfPopUp_Settingss.removeAll(*this);
  removeEventListener(EVENT_BUY_VILLA, this);
  deactivateFunctionsOfAllButtons();
  rt::Tweener::killTweensOf(this);
  rt::Tweener::killTweensOf(kavMap_.get());
  rt::Tweener::killDelayedCallsTo(static_cast<const void*>(sharedSelf().get()));
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
