#include "game/mainmenu/PopUp_NewGameLoadGame.hpp"

#include <string>

#include "game/core/QVEvent.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/HubServices.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "runtime/display/TextField.hpp"

namespace {
// The note's lines, in this order, each shown while its question holds.
struct NoteLine {
  bool (HubServices::*holds)();
  const char* text;
};
constexpr NoteLine NOTE_LINES[] = {
    {&HubServices::isSavedGameSetAside, "SAVED GAME COULD NOT BE READ; KEPT ASIDE"},
    {&HubServices::isSavedGameLeftInPlace, "SAVED GAME COULD NOT BE READ; LEFT IN PLACE"},
};
// Stands in the place of the line that promises a save on every trip.
constexpr const char* SAVE_FAILED_LINE = "THE GAME COULD NOT BE SAVED";
}  // namespace

PopUp_NewGameLoadGame::PopUp_NewGameLoadGame() : MenuPopUp("mainmenu.PopUp_NewGameLoadGame") {}

void PopUp_NewGameLoadGame::init() {
  slideInFromBelow();
  wire("quit_btn", [this] { onClickQuit_btn(); });
  wire("newGame_btn", [this] { onClickNewGame_btn(); });
  saveExisted_ = HubServices::get().isSavedDataExist();
  // Asked after the check above, which may itself set a damaged save aside:
  // without a word the player's progress would seem gone.
  std::string lines;
  for (const NoteLine& line : NOTE_LINES)
    if ((HubServices::get().*line.holds)()) lines += (lines.empty() ? "" : "\n") + std::string(line.text);
  auto note = getChild<rt::TextField>("savedGameNote_txt");
  if (note) {
    note->setText(lines);
    note->setVisible(!lines.empty());
  }
  auto saving = getChild<rt::TextField>("saving_txt");
  if (saving && HubServices::get().isLastSaveFailed()) {
    saving->setText(SAVE_FAILED_LINE);
    if (note) saving->setColor(note->format().color);  // in the colour of the other failures
  }
  if (saveExisted_) {
    wire("continue_btn", [this] { onClickContinue_btn(); });
  } else {
    if (auto b = button("continue_btn")) b->setVisible(false);
    if (auto look = getChildByName("continueNotExist_mc")) look->setPosition(417.4, 176.2);
  }
}

void PopUp_NewGameLoadGame::onClickQuit_btn() {
  HubServices::get().playDrip();
  remove();
}

void PopUp_NewGameLoadGame::onClickNewGame_btn() {
  auto& services = HubServices::get();
  services.playDrip();
  // A damaged save that could not be kept elsewhere is the player's only copy:
  // it goes only when the player says yes, as a good one does.
  if (services.isSavedDataExist() || services.isSavedGameLeftInPlace()) attachPopUp_NewGameConfirmation();
  else startNewGame();
}

void PopUp_NewGameLoadGame::onClickContinue_btn() {
  HubServices::get().playDrip();
  continueGame();
}

void PopUp_NewGameLoadGame::attachPopUp_NewGameConfirmation() {
  auto confirmation = arrayOfPopUp_NewGameConfirmations.attach(*this, std::make_shared<PopUp_NewGameConfirmation>());
  confirmation->addEventListener(PopUp_NewGameConfirmation::EVENT_NEW_GAME_CONFIRMED,
                                 [this](rt::Event&) { startNewGame(); }, std::weak_ptr<const void>(sharedSelf()));
}

std::shared_ptr<PopUp_NewGameConfirmation> PopUp_NewGameLoadGame::getPopUp_NewGameConfirmation(int index) const {
  return arrayOfPopUp_NewGameConfirmations.get(index);
}

int PopUp_NewGameLoadGame::getNumberOfPopUp_NewGameConfirmation() const {
  return arrayOfPopUp_NewGameConfirmations.count();
}

void PopUp_NewGameLoadGame::removeAllPopUp_NewGameConfirmations() { arrayOfPopUp_NewGameConfirmations.removeAll(*this); }

void PopUp_NewGameLoadGame::startNewGame() {
  if (!idGame_.empty()) return;  // the choice is made once
  auto& services = HubServices::get();
  if (services.isSavedDataExist()) {
    services.clearAllSavedData();
    services.closeLiveWellAndEquipmentShop();
  }
  services.resetAllData();
  // The places the last game opened are closed again; the menu's refresh shows their locks.
  auto& table = DatabaseKAVMap::getInstance();
  for (int place : {KAVMap::PLACE_BEACH, KAVMap::PLACE_RIVER, KAVMap::PLACE_SHIP}) table.setPlaceToUnlocked(place, false);
  services.resetBreeding();
  if (auto* map = KAVMap::getInstance()) {
    map->setOrigin(services.getOriginOfExplorer(), false);
    map->initKAVMap();
  }
  goToGame(ID_NEW_GAME);
}

void PopUp_NewGameLoadGame::continueGame() {
  if (!idGame_.empty()) return;
  // The state starts from its reset values; the title menu's one load then
  // puts the saved game over them, the explorer's place on the map included.
  HubServices::get().resetAllData();
  if (auto* map = KAVMap::getInstance()) map->initKAVMap();
  goToGame(ID_CONTINUE_GAME);
}

void PopUp_NewGameLoadGame::goToGame(const char* id) {
  idGame_ = id;
  auto hold = sharedSelf();
  dispatchEvent(QVEvent(REMOVE_THIS_AND_GO_TO_GAME, false, false, {id}));
}

void PopUp_NewGameLoadGame::remove() {
  if (isRemoved()) return;
  removeAllPopUp_NewGameConfirmations();
  MenuPopUp::remove();
}
