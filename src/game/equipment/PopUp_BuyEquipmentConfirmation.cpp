/*
 * Asks about one shop item and, on yes, carries out the purchase. init() wires the three buttons,
 * compares gold with price and shows either the question or the refusal. A yes click tests status
 * and gold again, sets bought_ and hands over to purchase(). There the status is written to the
 * equipment table first, because the quest and achievement reports read ownership back from it.
 * Gold and expense follow, then the save, the redraw event for the shop and the removal.
 */
#include "game/equipment/PopUp_BuyEquipmentConfirmation.hpp"

#include <string>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/Main.hpp"
#include "game/core/PopUp_TipsAndTutorial.hpp"
#include "game/core/SaveLoadManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseAchievement.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

namespace {

using Table = DatabaseEquipmentShop;

bool owned(int id) { return Table::getInstance().getIdEquipmentStatus(id) == Table::BOUGHT; }

// Stops at the first item that is not bought; an empty list would count as owned.
bool ownsAll(std::initializer_list<int> ids) {
  for (int id : ids)
    if (!owned(id)) return false;
  return true;
}

// Puts a just-bought item in use: radars 1, 2, 8; baits 3..7; rods 12..14.
void putInUse(int id) {
  auto& state = GlobalVariableManager::getInstance();
  // The ids in use are numbered within their own kind, not by item id, so each kind needs its own
  // conversion. Radar item 8 becomes radar 3, since items 3 to 7 are baits.
  switch (id) {
    case 1: state.setIdRadarUsed(1); break;
    case 2: state.setIdRadarUsed(2); break;
    case 8: state.setIdRadarUsed(3); break;
    case 12:
    case 13:
    // Item 12 gives rod 2, 13 gives rod 3 and 14 gives rod 4; rod 1 is the regular rod, which the
    // shop does not sell.
    case 14: state.setIdRodUsed(id - 10); break;
    default:
      // Item 3 gives bait 1 and item 7 gives bait 5. Any id outside the known ranges leaves the
      // equipment in use as it was.
      if (id >= 3 && id <= 7) state.setIdBaitUsed(id - 2);
      break;
  }
}

void reportQuest(const char* id) {
  if (auto quests = QuestManager::getInstance()) quests->updateStatus(id);
}

void reportAchievement(const char* id) {
  if (auto achievements = AchievementManager::getInstance()) achievements->updateStatus(id);
}

// The cast drops the fraction, so 1250.9 is shown as 1250, and it avoids the decimals to_string
// would print for a double.
std::string wholeText(double v) { return std::to_string(static_cast<long long>(v)); }

void setText(rt::MovieClip& clip, const char* name, const std::string& text) {
  if (auto t = clip.find<rt::TextField>(name)) t->setText(text);
}

}  // namespace

PopUp_BuyEquipmentConfirmation::PopUp_BuyEquipmentConfirmation(int id) : MenuPopUp(CLASS_NAME), idEquipment(id) {}

void PopUp_BuyEquipmentConfirmation::init() {
  wire("ok_btn", [this] { onClickOk_btn(); });
  wire("yes_btn", [this] { onClickYes_btn(); });
  wire("no_btn", [this] { onClickNo_btn(); });
  // The item id doubles as the frame number of the picture.
  if (auto picture = find<rt::MovieClip>("equipment_mc")) picture->gotoAndStop(idEquipment);
  // Strictly more is required: with a price of 500, gold of 500 shows the refusal and 501 shows
  // the question.
  affordable_ = GlobalVariableManager::getInstance().getUserMoney() > Table::getInstance().getPrice(idEquipment);
  if (affordable_) showConfirmation();
  else showInsufficientMoney();
}

void PopUp_BuyEquipmentConfirmation::showConfirmation() {
  auto& table = Table::getInstance();
  setText(*this, "itemDetails_txt", table.getName(idEquipment) + "\n" + table.getDescription(idEquipment));
  setText(*this, "messageConfirmation_txt",
          "ARE YOU SURE TO BUY THIS ITEM \n FOR " + wholeText(table.getPrice(idEquipment)) + " GOLD?");
}

// Reached from init() and also from a yes click whose gold no longer suffices, so it has to
// replace texts already on screen and hide the yes and no buttons.
void PopUp_BuyEquipmentConfirmation::showInsufficientMoney() {
  setText(*this, "itemDetails_txt", "SORRY!\n YOU HAVE INSUFFICIENT MONEY!");
  setText(*this, "messageConfirmation_txt", " ");
  if (auto ok = find<rt::DisplayObject>("ok_btn")) ok->setX(OK_BUTTON_X);
  for (const char* name : {"yes_btn", "no_btn"})
    if (auto b = find<rt::DisplayObject>(name)) b->setVisible(false);
}

void PopUp_BuyEquipmentConfirmation::onClickNo_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  remove();
}

// The layout asks only for EVENT_REMOVE here; remove() sends it and also
// unwires the buttons, so a late click finds nothing.
void PopUp_BuyEquipmentConfirmation::onClickOk_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  remove();
}

void PopUp_BuyEquipmentConfirmation::onClickYes_btn() {
  // bought_ is set before purchase() starts, so a second click arriving during or after the
  // purchase stops here.
  if (bought_ || isRemoved()) return;
  SoundManager::getInstance().play_sFX_Drip();
  // The gold may have moved since the opening, or the item been bought by
  // another question: then nothing is bought and the player is told why.
  const bool stillOnSale = Table::getInstance().getIdEquipmentStatus(idEquipment) == Table::UNBOUGHT;
  const bool stillAffordable =
      GlobalVariableManager::getInstance().getUserMoney() > Table::getInstance().getPrice(idEquipment);
  // An item no longer on sale closes the question. Too little gold keeps it open as the refusal,
  // with ok as the way out.
  if (!stillOnSale || !stillAffordable) {
    affordable_ = false;
    if (!stillOnSale) remove();
    else showInsufficientMoney();
    return;
  }
  bought_ = true;
  purchase();
}

void PopUp_BuyEquipmentConfirmation::purchase() {
  auto& table = Table::getInstance();
  auto& state = GlobalVariableManager::getInstance();
  // Must come before the reports: owned() and ownsAll() read this status, and the item just bought
  // has to count.
  table.setEquipmentStatus(idEquipment, Table::BOUGHT);
  putInUse(idEquipment);

  // These tests look at what is owned, not at the item just bought, so buying a bait while owning
  // radar 1 reports the radar quest again.
  if (owned(1)) {
    reportQuest(DatabaseQuest::ID_QUEST_BUY_SAPPHIRE_RADAR);
    if (auto shell = Main::getInstance())
      shell->attachPopUp_TipsAndTutorialIfHasNotBeenShown(PopUp_TipsAndTutorial::ID_TUTORIAL_OWNED_SAPPHIRE_RADAR);
  }
  if (owned(2)) reportQuest(DatabaseQuest::ID_QUEST_BUY_CITRINE_RADAR);
  if (owned(12)) reportQuest(DatabaseQuest::ID_QUEST_BUY_MERANTI_ROD);
  if (owned(13)) reportQuest(DatabaseQuest::ID_QUEST_BUY_SUPER_ROD);

  const double gold = state.getUserMoney();
  const double newGold = gold - table.getPrice(idEquipment);
  // The expense is the whole part of the gold spent: 1500 gold and a price of 400 leave 1100 and
  // book 400 on the current day.
  state.addTotalExpenseEachDay(state.getDay(), static_cast<double>(static_cast<long long>(gold - newGold)));
  state.setUserMoney(newGold);

  if (ownsAll({3, 4, 5, 6, 7})) reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_BAIT);
  if (ownsAll({1, 2, 8})) reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_RADAR);
  if (ownsAll({12, 13, 14})) reportAchievement(DatabaseAchievement::ID_ACHIEVEMENT_OWN_ALL_KINDS_OF_ROD);

  // Saved after status, equipment in use, expense and gold have changed, so the save is taken from
  // the finished purchase.
  SaveLoadManager::getInstance().saveGame();
  // A strong reference keeps this object alive until the function ends, even if a listener or
  // remove() lets go of the last other one.
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(UPDATE_SHOP_APPEARANCE));
  remove();
}
