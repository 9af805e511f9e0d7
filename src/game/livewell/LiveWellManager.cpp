/*
 * Draws one tank per species and opens a detail pop-up for a species already found. init() reports
 * the visit to the quests, makes the layer that holds the pop-ups and then draws and wires the
 * tanks. A click passes through onClickLiveWell() to the pop-up list on that layer. remove() sets
 * closed_, which makes later tank and close clicks do nothing, and it can be called more than
 * once.
 */
#include "game/livewell/LiveWellManager.hpp"

#include <string>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/livewell/PopUp_LiveWellFishDetail.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"

LiveWellManager::LiveWellManager() : MenuPopUp(CLASS_NAME) {}

void LiveWellManager::init() {
  wire("close_btn", [this] { onClickClose_btn(); });
  if (auto quests = QuestManager::getInstance()) quests->updateStatus(DatabaseQuest::ID_QUEST_VISIT_FISH_CARE_AND_BREEDING);
  popUpLayer_ = std::make_shared<rt::Sprite>();
  addChild(popUpLayer_);
  drawTanks();
}

void LiveWellManager::drawTanks() {
  auto& fish = DatabaseFish::getInstance();
  auto& state = GlobalVariableManager::getInstance();
  std::weak_ptr<const void> guard = sharedSelf();
  for (int n = 1; n <= NUMBER_OF_TANKS; ++n) {
    auto tank = getChild<rt::MovieClip>("singleLiveWell" + std::to_string(n) + "_mc");
    if (!tank) continue;
    // Set for each tank the layout has, found or not, so a number here does not mean the tank can
    // be clicked.
    idLiveWell_[n] = n;
    const bool found = fish.isFishFound(n);
    auto picture = tank->getChild<rt::MovieClip>("fish_mc");
    if (picture) {
      picture->setPosition(FISH_X, FISH_Y);
      // Three clips named fish_mc lie inside one another: the outer one is positioned, the middle
      // one takes the species as its frame and the inner one the size.
      if (auto species = picture->getChild<rt::MovieClip>("fish_mc")) {
        species->gotoAndStop(n);
        species->setVisible(found);
        // Frame 3 is the monster, shown once one was found; otherwise frame 2.
        if (auto size = species->getChild<rt::MovieClip>("fish_mc"))
          size->gotoAndStop(fish.isMonsterFishFound(n) ? 3 : 2);
      }
    }
    auto amount = tank->getChild<rt::TextField>("amount_txt");
    // Runs for tanks not found too, so a redraw leaves no old listener on them and does not double
    // those on the others.
    tank->removeEventListenersOf(key());
    tank->setButtonMode(found);
    if (!found) {
      if (amount) amount->setText("");
      continue;
    }
    if (amount) amount->setText("Sellable : " + std::to_string(state.getOwnedFishAmount(n)));
    tank->addEventListener(rt::MouseEvent::CLICK, [this, n](rt::Event&) { onClickLiveWell(n); }, guard);
  }
}

int LiveWellManager::getIdLiveWell(int n) const { return n >= 1 && n <= NUMBER_OF_TANKS ? idLiveWell_[n] : 0; }

void LiveWellManager::onClickLiveWell(int idFish) {
  // The species is checked again at the click, so a direct call with one not yet found opens
  // nothing.
  if (closed_ || !DatabaseFish::getInstance().isFishFound(idFish)) return;
  SoundManager::getInstance().play_sFX_Drip();
  attachPopUp_LiveWellFishDetail(idFish);
}

void LiveWellManager::onClickClose_btn() {
  if (closed_) return;
  SoundManager::getInstance().play_sFX_Drip();
  // remove() may release the last other reference, and the event is still sent from this object
  // afterwards.
  auto hold = sharedSelf();
  remove();
  dispatchEvent(rt::Event(SHOW_MAIN_MENU));
}

void LiveWellManager::attachPopUp_LiveWellFishDetail(int idFish) {
  // The layer exists only from init() on; before that there is nowhere to put a pop-up.
  if (!popUpLayer_) return;
  arrayOfPopUp_LiveWellFishDetails.attach(*popUpLayer_, std::make_shared<PopUp_LiveWellFishDetail>(idFish));
}

std::shared_ptr<PopUp_LiveWellFishDetail> LiveWellManager::getPopUp_LiveWellFishDetail(int i) const {
  return arrayOfPopUp_LiveWellFishDetails.get(i);
}
int LiveWellManager::getNumberOfPopUp_LiveWellFishDetail() const { return arrayOfPopUp_LiveWellFishDetails.count(); }
void LiveWellManager::removeAllPopUp_LiveWellFishDetails() {
  if (popUpLayer_) arrayOfPopUp_LiveWellFishDetails.removeAll(*popUpLayer_);
}

// The shell calls this once more after the close button did; each call sends
// EVENT_REMOVE, the later ones to nobody.
void LiveWellManager::remove() {
  // Keeps the screen alive to the end, since listeners of EVENT_REMOVE may let go of it.
  auto hold = sharedSelf();
  closed_ = true;
  removeAllPopUp_LiveWellFishDetails();
  for (int n = 1; n <= NUMBER_OF_TANKS; ++n)
    if (auto tank = getChild<rt::MovieClip>("singleLiveWell" + std::to_string(n) + "_mc"))
      tank->removeEventListenersOf(key());
  // The first call goes through the base class; later ones skip that teardown and only send the
  // event.
  if (!isRemoved()) {
    MenuPopUp::remove();
    return;
  }
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
