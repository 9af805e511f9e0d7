/*
 * Shows one stand in two alternating panels and passes the stand to the parts that edit it. The
 * constructor looks up the drawn children; init(), run on reaching the stage, activates them with
 * the stand and selects the goods tab. A tab click stores its id in idManageStand, and
 * showSelectedTab() brings buttons and panels into line with it. Closing goes from the button
 * through removeUsingTween() to remove(), which shuts the parts down and sends EVENT_REMOVE last.
 */
#include "game/market/PopUp_StandManagement.hpp"

#include "game/core/LastInstance.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/ParkGameState.hpp"
#include "game/market/ParkPopUpKit.hpp"
#include "game/market/SellerOfStand.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandBodyManager.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
LastInstance<PopUp_StandManagement> lastBuilt;
}  // namespace

PopUp_StandManagement::PopUp_StandManagement(std::shared_ptr<Stand> stand) : standReference(std::move(stand)) {
  lastBuilt.record(this);
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  gotoAndStop(1);
  close_btn = getChild<rt::SimpleButton>("close_btn");
  // The button and box arrays are indexed by the number in the child's name, so slot 0 stays
  // empty. A child that is not found leaves a null pointer, which later code tests for.
  for (int tab = 1; tab <= 2; ++tab)
    manageStandBtn_mc[tab] = getChild<rt::MovieClip>("manageStandBtn" + std::to_string(tab) + "_mc");
  goodsBoxManager_mc = getChild<rt::MovieClip>("goodsBoxManager_mc");
  if (goodsBoxManager_mc)
    for (int n = 1; n <= NUMBER_OF_GOODS_BOXES; ++n)
      goodsBoxes_[n] = goodsBoxManager_mc->getChild<GoodsBox>("goodsBox" + std::to_string(n) + "_mc");
  standBodyManager_mc = getChild<StandBodyManager>("standBodyManager_mc");
  seller_mc = getChild<SellerOfStand>("seller_mc");
  circleButtonBlocker1_mc = getChild<rt::MovieClip>("circleButtonBlocker1_mc");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

PopUp_StandManagement::~PopUp_StandManagement() {
  lastBuilt.forget(this);
  rt::Tweener::killTweensOf(this);
}

std::shared_ptr<PopUp_StandManagement> PopUp_StandManagement::getInstance() { return lastBuilt.get(); }

std::shared_ptr<GoodsBox> PopUp_StandManagement::getGoodsBox(int n) const {
  return n >= 1 && n <= NUMBER_OF_GOODS_BOXES ? goodsBoxes_[n] : nullptr;
}

void PopUp_StandManagement::init() {
  // Once: being put on stage again (a park moving its children) starts nothing new.
  if (started_ || removed_ || !standReference) return;
  started_ = true;
  setX(0);
  setY(SLIDE_DISTANCE);
  if (auto self = sharedSelf()) rt::Tweener::to(self, SLIDE_SECONDS, {{"y", 0}}, rt::Ease::CircOut);
  if (standBodyManager_mc) standBodyManager_mc->activate(standReference);
  // The click listeners sit on the tab clips and not on this object, so each is tied to the pop-up
  // by this weak guard; their lambdas hold a plain this, which must not be used once the pop-up is
  // gone.
  std::weak_ptr<const void> guard(sharedSelf());
  for (int tab = 1; tab <= 2; ++tab) {
    auto clip = manageStandBtn_mc[tab];
    if (!clip) continue;
    clip->gotoAndStop(1);
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    clip->addEventListener(rt::MouseEvent::CLICK, [this, tab](rt::Event&) { onClickManageStandBtn(tab); }, guard);
  }
  idManageStand.setValue(ID_MANAGE_STAND_GOODS);
  showSelectedTab();
  park_popup::activateButton(close_btn, *this, [this] { onClickClose_btn(); });
  // Boxes beyond what the stand handles are not activated: a stand with 3 kinds uses boxes 1 to 3,
  // and one reporting 7 is cut to the 5 boxes that exist.
  const int kinds = std::min(standReference->getNumberOfKindOfGoodsCanBeHandled(), NUMBER_OF_GOODS_BOXES);
  for (int n = 1; n <= kinds; ++n)
    if (goodsBoxes_[n]) goodsBoxes_[n]->activate(true, standReference, n);
  if (circleButtonBlocker1_mc) circleButtonBlocker1_mc->setVisible(false);
  // Runs as a second pass, after every box in use has been given its stand and slot.
  for (int n = 1; n <= kinds; ++n)
    if (goodsBoxes_[n]) goodsBoxes_[n]->showAllChangableValueChangerButtonsAndNoteInfos();
  if (seller_mc)
    seller_mc->showAppearance(standReference->getIdHeadSeller(), standReference->getIdColourLower(),
                              standReference->getIdColourUpper());
}

void PopUp_StandManagement::onClickManageStandBtn(int tab) {
  if (removed_ || (tab != ID_MANAGE_STAND_GOODS && tab != ID_MANAGE_STAND_BODY)) return;
  park_state::playDrip();
  idManageStand.setValue(tab);
  showSelectedTab();
}

// With tab 2 selected, button 2 goes to frame 2, button 1 to frame 1, and of the two panels only
// the stand body stays visible.
void PopUp_StandManagement::showSelectedTab() {
  const int selected = getIdManageStand();
  for (int tab = 1; tab <= 2; ++tab)
    if (manageStandBtn_mc[tab]) manageStandBtn_mc[tab]->gotoAndStop(tab == selected ? 2 : 1);
  if (goodsBoxManager_mc) goodsBoxManager_mc->setVisible(selected == ID_MANAGE_STAND_GOODS);
  if (standBodyManager_mc) standBodyManager_mc->setVisible(selected == ID_MANAGE_STAND_BODY);
}

void PopUp_StandManagement::updateAppearanceAllGoodsBoxes() {
  if (removed_ || !standReference) return;
  const int kinds = std::min(standReference->getNumberOfKindOfGoodsCanBeHandled(), NUMBER_OF_GOODS_BOXES);
  for (int n = 1; n <= kinds; ++n)
    if (goodsBoxes_[n]) goodsBoxes_[n]->updateAppearance();
}

void PopUp_StandManagement::hideArrow() {
  if (standReference) standReference->hideChoosenArrow_mc();
}

void PopUp_StandManagement::onClickClose_btn() {
  // Tested here as well as in removeUsingTween(), so that a click during the slide plays no sound.
  if (removed_ || sliding_) return;
  park_state::playDrip();
  hideArrow();
  removeUsingTween();
}

void PopUp_StandManagement::removeUsingTween() {
  if (removed_ || sliding_) return;
  sliding_ = true;
  park_popup::slideOut(*this, "y", SLIDE_DISTANCE, [this] { remove(); }, SLIDE_SECONDS);
}

void PopUp_StandManagement::remove() {
  if (removed_) return;
  removed_ = true;
  // Holds the pop-up until the function ends, as a listener of EVENT_REMOVE may release its last
  // other owner.
  auto keep = sharedSelf();
  rt::Tweener::killTweensOf(this);
  hideArrow();
  if (standBodyManager_mc) standBodyManager_mc->remove();
  for (int tab = 1; tab <= 2; ++tab)
    if (manageStandBtn_mc[tab]) {
      // The key is the address of the DisplayObject part, matching the guard used in init(); a
      // plain this could give a different address once converted to void.
      manageStandBtn_mc[tab]->removeEventListenersOf(static_cast<const void*>(static_cast<const rt::DisplayObject*>(this)));
      manageStandBtn_mc[tab]->setButtonMode(false);
    }
  park_popup::deactivateButton(close_btn, *this);
  for (int n = 1; n <= NUMBER_OF_GOODS_BOXES; ++n)
    if (goodsBoxes_[n]) goodsBoxes_[n]->remove();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
