/*
 * Fills the pop-up's named texts and clips once at opening, then rewrites only the gold and the
 * income texts when a money notice arrives. Nothing is stored here: each figure is read from the
 * game state, the fish database, the quest manager or the park at the moment it is written. A text
 * or clip that the art does not have is skipped.
 */
#include "game/mainmenu/PopUp_PlayerStatus.hpp"

#include <string>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

void setText(rt::MovieClip& clip, const std::string& name, const std::string& text) {
  if (auto t = clip.find<rt::TextField>(name)) t->setText(text);
}

std::string grouped(double v) { return StringOperation::getSplitNumberStringBy3(v); }

}  // namespace

PopUp_PlayerStatus::PopUp_PlayerStatus() : MenuPopUp(CLASS_NAME) {
  // The notice's number is ignored; each refresh reads the state afresh, so repeated notices do no
  // harm.
  follow(GameNotice::UserMoneyChanged, [this](int) {
    updateTotalIncomeFromStandsText();
    updateTotalIncomeFromTicketText();
    updateTotalIncomeText();
    updateUserMoneyText();
  });
}

void PopUp_PlayerStatus::init() {
  auto coin = find<rt::MovieClip>("coin_mc");
  if (coin) coin->stop();
  // Written before the slide starts, so the panel comes in already filled.
  writeValues();
  setY(480);
  // Held weakly: the tween's callback must not keep the coin alive, and does nothing once it is
  // gone.
  std::weak_ptr<rt::MovieClip> weakCoin = coin;
  rt::Tweener::to(sharedSelf(), 1.0, {{"y", 0}}, rt::Ease::ElasticOut, 0, [weakCoin] {
    if (auto c = weakCoin.lock()) c->play();
  });
  wire("close_btn", [this] { onClickClose_btn(); });
}

void PopUp_PlayerStatus::writeValues() {
  auto& state = GlobalVariableManager::getInstance();
  auto& fish = DatabaseFish::getInstance();
  // The two display clips drew their own art when they came on stage.
  if (auto rod = find<rt::MovieClip>("rood_mc")) rod->gotoAndStop(state.getIdRodUsed());
  // Bait and radar ids are shifted by one, so id 0 shows frame 1; the rod's id is the frame
  // itself.
  if (auto bait = find<rt::MovieClip>("bait_mc")) bait->gotoAndStop(1 + state.getIdBaitUsed());
  if (auto radar = find<rt::MovieClip>("radar_mc")) radar->gotoAndStop(state.getIdRadarUsed() + 1);
  updateUserMoneyText();
  setText(*this, "playerLevel_txt", "Player Level " + std::to_string(state.getCurrentLevelQuest()));
  auto quests = QuestManager::getInstance();
  setText(*this, "questCompleted_txt", grouped(quests ? quests->getTotalCompletedQuest() : 0));
  setText(*this, "fishCatched_txt", grouped(fish.getTotalNumberOfCatchedFish()));
  auto park = EnviroZEL::getInstance();
  // A standing park counts its own list; without one the number kept in the game state is shown.
  setText(*this, "totalStandsOwned_txt",
          std::to_string(park ? park->getNumberOfStand() : state.getNumberOfStand()));
  updateTotalIncomeFromStandsText();
  updateTotalIncomeFromTicketText();
  updateTotalIncomeText();
  // The species number is part of the child names: 7 leads to fish7_mc, fish7Amount_txt and
  // monsterLogo7_mc.
  for (int n = 1; n <= NUMBER_OF_SPECIES; ++n) {
    const std::string id = std::to_string(n);
    const bool found = fish.isFishFound(n);
    if (auto picture = find<rt::MovieClip>("fish" + id + "_mc")) picture->gotoAndStop(found ? 2 : 1);
    auto count = find<rt::TextField>("fish" + id + "Amount_txt");
    if (count) {
      // Only a found species changes colour; the others keep the art's own, and still get their
      // count.
      if (found) count->setColor(CAUGHT_COUNT_COLOR);
      count->setText(grouped(fish.getNumberOfFoundFish(n)));
    }
    if (auto mark = find<rt::DisplayObject>("monsterLogo" + id + "_mc"))
      mark->setVisible(found && fish.getNumberOfMonsterFoundFish(n) > 0);
  }
}

void PopUp_PlayerStatus::updateUserMoneyText() {
  setText(*this, "userMoney_txt", grouped(GlobalVariableManager::getInstance().getUserMoney()));
}

void PopUp_PlayerStatus::updateTotalIncomeFromTicketText() {
  setText(*this, "totalIncomeFromTickets_txt", grouped(GlobalVariableManager::getInstance().getTotalIncomeFromTickets()));
}

void PopUp_PlayerStatus::updateTotalIncomeFromStandsText() {
  setText(*this, "totalIncomeFromStands_txt", grouped(GlobalVariableManager::getInstance().getTotalIncomeFromStands()));
}

void PopUp_PlayerStatus::updateTotalIncomeText() {
  auto& state = GlobalVariableManager::getInstance();
  // One total becomes a double before the addition, so the sum cannot overflow a whole-number
  // type.
  setText(*this, "totalIncome_txt",
          grouped(static_cast<double>(state.getTotalIncomeFromStands()) + state.getTotalIncomeFromTickets()));
}

void PopUp_PlayerStatus::onClickClose_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  removeUsingTween();
}

void PopUp_PlayerStatus::removeUsingTween() {
  slideOutUpwards([this] { remove(); });
}
