/*
 * Shows one species with its monster count and sellable stock, and keeps an open pop-up up to
 * date. The constructor records the object in lastBuilt and follows stock changes; init() and each
 * such notice lead to updateAppeareance(), which reads everything afresh from the fish table and
 * the game state.
 */
#include "game/livewell/PopUp_LiveWellFishDetail.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/LastInstance.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseFish.hpp"
#include "runtime/display/TextField.hpp"

namespace {
// Shared by all details, so building a second one takes the place of the first in getInstance().
LastInstance<PopUp_LiveWellFishDetail> lastBuilt;

void setText(rt::MovieClip& clip, const char* name, const std::string& text) {
  if (auto t = clip.find<rt::TextField>(name)) t->setText(text);
}
}  // namespace

PopUp_LiveWellFishDetail::PopUp_LiveWellFishDetail(int id) : MenuPopUp(CLASS_NAME), idFishInLiveWell(id) {
  lastBuilt.record(this);
  // The detail built last follows the stock of any species.
  follow(GameNotice::OwnedFishChanged, [this](int) {
    // The notice's number is ignored: a change of any stock redraws this detail, but an older one
    // still open is left as it was.
    if (getInstance().get() == this) updateAppeareance();
  });
}

// Takes the record back, so getInstance() does not go on pointing at a destroyed object.
PopUp_LiveWellFishDetail::~PopUp_LiveWellFishDetail() { lastBuilt.forget(this); }

std::shared_ptr<PopUp_LiveWellFishDetail> PopUp_LiveWellFishDetail::getInstance() { return lastBuilt.get(); }

void PopUp_LiveWellFishDetail::init() {
  wire("close_btn", [this] { onClickClose_btn(); });
  updateAppeareance();
}

void PopUp_LiveWellFishDetail::updateAppeareance() {
  auto& fish = DatabaseFish::getInstance();
  const int id = idFishInLiveWell;
  if (auto picture = getChild<rt::MovieClip>("fish_mc")) {
    if (auto species = picture->getChild<rt::MovieClip>("fish_mc")) {
      species->gotoAndStop(id);
      // Same frames as in the tanks: 3 once a monster was found, otherwise 2.
      if (auto size = species->getChild<rt::MovieClip>("fish_mc")) size->gotoAndStop(fish.isMonsterFishFound(id) ? 3 : 2);
    }
  }
  setText(*this, "fishName_txt", fish.getName(id));
  setText(*this, "fishInfo_txt", fish.getDescription(id));
  // Both counts are passed through the same grouping by three digits, so long numbers read alike.
  setText(*this, "monsterFound_txt", StringOperation::getSplitNumberStringBy3(fish.getNumberOfMonsterFoundFish(id)));
  setText(*this, "sellableStock_txt",
          StringOperation::getSplitNumberStringBy3(GlobalVariableManager::getInstance().getOwnedFishAmount(id)));
}

void PopUp_LiveWellFishDetail::onClickClose_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  remove();
}
