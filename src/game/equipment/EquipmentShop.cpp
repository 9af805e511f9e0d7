/*
 * Runs the equipment shop screen: an item panel and an achievement rack that slide in turn into
 * view, with a purchase dialog and a badge tooltip on top. init wires the buttons and badges,
 * reports the visit and draws everything once. Later redraws follow a panel switch or a signal
 * from the dialog, and read item status afresh from the shop table, so no copy of it is kept here.
 * A click on an unbought item opens the dialog. remove drops listeners, popups and tweens before
 * the base class finishes.
 */
#include "game/equipment/EquipmentShop.hpp"

#include <string>

#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/StringOperation.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/equipment/PopUp_AchievementInfo.hpp"
#include "game/equipment/PopUp_BuyEquipmentConfirmation.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

constexpr double PANEL_SLIDE_SECONDS = 0.5;
constexpr double STAGE_WIDTH = 800;
constexpr double OUT_OF_VIEW_STEP = 1000;  // an unused plate or item moves to x = n * 1000
constexpr double TOOLTIP_EDGE_OFFSET = 50;
constexpr double TOOLTIP_LOWER_ROW_LIFT = 250;

std::string indexed(const char* prefix, int n, const char* suffix) { return prefix + std::to_string(n) + suffix; }

}  // namespace

EquipmentShop::EquipmentShop() : MenuPopUp(CLASS_NAME) {
  // The gold text follows the park's takings while the shop is shown.
  follow(GameNotice::UserMoneyChanged, [this](int) { updateMoneyText(); });
}

// Repeats the tween cleanup of remove() for a screen that is destroyed without that call.
EquipmentShop::~EquipmentShop() {
  if (auto panel = getChild<rt::MovieClip>("shop_mc")) rt::Tweener::killTweensOf(panel.get());
  if (auto rack = getChild<rt::MovieClip>("rack_mc")) rt::Tweener::killTweensOf(rack.get());
}

void EquipmentShop::init() {
  wire("close_btn", [this] { onClickClose_btn(); });
  wire("achievement_btn", [this] { onClickAchievement_btn(); });
  wire("shop_btn", [this] { onClickShop_btn(); });
  wireBadges();
  // The visit itself is the quest's condition: its threshold is -1, so a single report meets it.
  if (auto quests = QuestManager::getInstance()) quests->updateStatus(DatabaseQuest::ID_QUEST_VISIT_EQUIPMENT_SHOP);
  updateShopAppearance();
}

void EquipmentShop::wireBadges() {
  auto rack = getChild<rt::MovieClip>("rack_mc");
  if (!rack) return;
  // The lambdas capture this without owning it; the weak pointer goes with them to tie the
  // listeners to the screen's life without prolonging it.
  std::weak_ptr<const void> guard = sharedSelf();
  for (int n = 1; n <= NUMBER_OF_BADGES; ++n) {
    auto badge = rack->getChild<rt::MovieClip>(indexed("achievement", n, "_mc"));
    if (!badge) continue;
    badge->addEventListener(rt::MouseEvent::ROLL_OVER, [this, n](rt::Event&) { onBadgeOver(n); }, guard);
    badge->addEventListener(rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { onBadgeOut(); }, guard);
  }
}

// Drops listeners by this screen's key() rather than one by one, the same key drawItem uses before
// wiring an item again.
void EquipmentShop::unwireItemsAndBadges() {
  auto unwire = [this](const std::shared_ptr<rt::MovieClip>& panel, const char* prefix, int count) {
    if (!panel) return;
    for (int n = 1; n <= count; ++n)
      if (auto clip = panel->getChild<rt::MovieClip>(indexed(prefix, n, "_mc"))) clip->removeEventListenersOf(key());
  };
  unwire(getChild<rt::MovieClip>("shop_mc"), "equipment", NUMBER_OF_ITEMS);
  unwire(getChild<rt::MovieClip>("rack_mc"), "achievement", NUMBER_OF_BADGES);
}

void EquipmentShop::updateMoneyText() {
  if (auto t = find<rt::TextField>("userMoney_txt"))
    t->setText(StringOperation::getSplitNumberStringBy3(GlobalVariableManager::getInstance().getUserMoney()));
}

// Doubles as the handler of the dialog's update event; the event is not read, so direct calls
// leave it out.
void EquipmentShop::updateShopAppearance(rt::Event*) {
  updateMoneyText();
  auto& table = DatabaseEquipmentShop::getInstance();
  for (int n = 1; n <= NUMBER_OF_ITEMS; ++n) drawItem(n, table.getIdEquipmentStatus(n));
  auto rack = getChild<rt::MovieClip>("rack_mc");
  auto achievements = AchievementManager::getInstance();
  // The rack test in the loop condition skips the badges when there is no rack. Frame 1 shows a
  // completed achievement and frame 2 an open one, which is also what a missing achievement
  // manager gives.
  for (int n = 1; rack && n <= NUMBER_OF_BADGES; ++n)
    if (auto badge = rack->getChild<rt::MovieClip>(indexed("achievement", n, "_mc")))
      badge->gotoAndStop(achievements && achievements->isAchievementCompleted(n) ? 1 : 2);
}

// One item by its status; a missing drawn part leaves that part alone.
void EquipmentShop::drawItem(int n, int status) {
  auto panel = getChild<rt::MovieClip>("shop_mc");
  if (!panel) return;
  auto item = panel->getChild<rt::MovieClip>(indexed("equipment", n, "_mc"));
  auto price = panel->getChild<rt::TextField>(indexed("price", n, "_txt"));
  auto blocker = panel->getChild<rt::DisplayObject>(indexed("blocker", n, "_mc"));
  idEquipment_[n] = n;
  if (item) {
    // Items are redrawn many times, so the old listeners go first; otherwise each redraw would add
    // another click handler. Resetting the button mode and frame also clears the rollover look of
    // an item that has just been bought.
    item->removeEventListenersOf(key());
    item->setButtonMode(false);
    item->gotoAndStop(1);
    if (auto name = item->getChild<rt::TextField>("name_txt")) name->setText(DatabaseEquipmentShop::getInstance().getName(n));
  }
  // Each item number has its own spot: item 3 moves to x = 3000 in the panel's coordinates.
  const double away = n * OUT_OF_VIEW_STEP;
  // A blocked item is moved away and its blocker stays put; in the other states the blocker is the
  // one that moves.
  if (status == DatabaseEquipmentShop::BLOCKED) {
    if (item) item->setX(away);
    if (price) price->setVisible(false);
    return;
  }
  if (blocker) blocker->setX(away);
  if (price) price->setVisible(true);
  // Returns before the wiring below, so a bought item reacts to neither rollover nor click.
  if (status == DatabaseEquipmentShop::BOUGHT) {
    if (price) price->setText("(bought)");
    return;
  }
  // The cast drops any fraction, so a price of 250.75 would show as "G 250".
  if (price)
    price->setText("G " + std::to_string(static_cast<long long>(DatabaseEquipmentShop::getInstance().getPrice(n))));
  if (!item) return;
  item->setButtonMode(true);
  // The item stores these handlers itself, so a strong pointer in them would form a cycle and keep
  // the item alive.
  std::weak_ptr<rt::MovieClip> weakItem = item;
  std::weak_ptr<const void> guard = sharedSelf();
  item->addEventListener(rt::MouseEvent::ROLL_OVER, [weakItem](rt::Event&) {
    if (auto i = weakItem.lock()) i->gotoAndStop(2);
  }, guard);
  item->addEventListener(rt::MouseEvent::ROLL_OUT, [weakItem](rt::Event&) {
    if (auto i = weakItem.lock()) i->gotoAndStop(1);
  }, guard);
  item->addEventListener(rt::MouseEvent::CLICK, [this, n](rt::Event&) { onClickEquipment(n); }, guard);
}

int EquipmentShop::getIdEquipmentOfItem(int n) const {
  return n >= 1 && n <= NUMBER_OF_ITEMS ? idEquipment_[n] : 0;
}

// Allows one dialog at a time and reads the status again, since it may have changed after the item
// was drawn.
void EquipmentShop::onClickEquipment(int id) {
  if (isRemoved() || arrayOfPopUp_BuyEquipmentConfirmations.count() > 0) return;
  if (DatabaseEquipmentShop::getInstance().getIdEquipmentStatus(id) != DatabaseEquipmentShop::UNBOUGHT) return;
  SoundManager::getInstance().play_sFX_Drip();
  attachPopUp_BuyEquipmentConfirmation(id);
}

void EquipmentShop::onClickClose_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  // A listener may release the last reference to this screen during the dispatch; the held pointer
  // keeps it alive until the call returns.
  auto hold = sharedSelf();
  dispatchEvent(rt::Event(SHOW_MAIN_MENU));
}

// Slides the item panel to x = -800 while the rack comes to 0; onClickShop_btn reverses this and
// parks the rack at 800. The redraw brings the badges up to date as they come into view.
void EquipmentShop::onClickAchievement_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  if (auto panel = getChild<rt::MovieClip>("shop_mc"))
    rt::Tweener::to(panel, PANEL_SLIDE_SECONDS, {{"x", -STAGE_WIDTH}}, rt::Ease::CircOut);
  if (auto rack = getChild<rt::MovieClip>("rack_mc"))
    rt::Tweener::to(rack, PANEL_SLIDE_SECONDS, {{"x", 0}}, rt::Ease::CircOut);
  updateShopAppearance();
}

void EquipmentShop::onClickShop_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  if (auto panel = getChild<rt::MovieClip>("shop_mc"))
    rt::Tweener::to(panel, PANEL_SLIDE_SECONDS, {{"x", 0}}, rt::Ease::CircOut);
  if (auto rack = getChild<rt::MovieClip>("rack_mc"))
    rt::Tweener::to(rack, PANEL_SLIDE_SECONDS, {{"x", STAGE_WIDTH}}, rt::Ease::CircOut);
  updateShopAppearance();
}

void EquipmentShop::onBadgeOver(int id) {
  if (isRemoved()) return;
  attachPopUp_AchievementInfo(id);
}

void EquipmentShop::onBadgeOut() {
  if (auto first = arrayOfPopUp_AchievementInfos.get(0)) first->remove();
}

void EquipmentShop::attachPopUp_AchievementInfo(int id) {
  auto rack = getChild<rt::MovieClip>("rack_mc");
  auto badge = rack ? rack->getChild<rt::MovieClip>(indexed("achievement", id, "_mc")) : nullptr;
  auto tip = std::make_shared<PopUp_AchievementInfo>(id);
  double x = 0, y = 0;
  // Without a badge clip the tip still opens, at 0, 0.
  if (badge) {
    // Badges stand in two rows, 1 to 6 and 7 to 12. The tip of a row's first badge shifts by +50
    // and that of its last by -50, and the lower row's tips are lifted by 250: badge 7 at (100,
    // 400) puts its tip at (150, 150).
    const bool firstOfRow = id == 1 || id == 7;
    const bool lastOfRow = id == 6 || id == 12;
    x = badge->x() + (firstOfRow ? TOOLTIP_EDGE_OFFSET : lastOfRow ? -TOOLTIP_EDGE_OFFSET : 0);
    y = id <= 6 ? badge->y() : badge->y() - TOOLTIP_LOWER_ROW_LIFT;
  }
  // Going through an integer drops the fraction, so 150.7 becomes 150.
  tip->setX(static_cast<double>(static_cast<long long>(x)));
  tip->setY(static_cast<double>(static_cast<long long>(y)));
  arrayOfPopUp_AchievementInfos.attach(*this, tip);
}

std::shared_ptr<PopUp_AchievementInfo> EquipmentShop::getPopUp_AchievementInfo(int i) const {
  return arrayOfPopUp_AchievementInfos.get(i);
}
int EquipmentShop::getNumberOfPopUp_AchievementInfo() const { return arrayOfPopUp_AchievementInfos.count(); }
void EquipmentShop::removeAllPopUp_AchievementInfos() { arrayOfPopUp_AchievementInfos.removeAll(*this); }

void EquipmentShop::attachPopUp_BuyEquipmentConfirmation(int id) {
  auto popUp = std::make_shared<PopUp_BuyEquipmentConfirmation>(id);
  // The event leads to a full redraw, so the gold text, items and badges change together.
  popUp->addEventListener(PopUp_BuyEquipmentConfirmation::UPDATE_SHOP_APPEARANCE,
                          [this](rt::Event& e) { updateShopAppearance(&e); }, std::weak_ptr<const void>(sharedSelf()));
  arrayOfPopUp_BuyEquipmentConfirmations.attach(*this, popUp);
}

std::shared_ptr<PopUp_BuyEquipmentConfirmation> EquipmentShop::getPopUp_BuyEquipmentConfirmation(int i) const {
  return arrayOfPopUp_BuyEquipmentConfirmations.get(i);
}
int EquipmentShop::getNumberOfPopUp_BuyEquipmentConfirmation() const {
  return arrayOfPopUp_BuyEquipmentConfirmations.count();
}
void EquipmentShop::removeAllPopUp_BuyEquipmentConfirmations() {
  arrayOfPopUp_BuyEquipmentConfirmations.removeAll(*this);
}

void EquipmentShop::show() {
  setVisible(true);
  setX(0);
}

// Only visibility and position change; listeners and popups stay, so show() needs no new init.
void EquipmentShop::hide() {
  setVisible(false);
  setX(5000);
}

// A second call returns at once. The cleanup here runs before MenuPopUp::remove, while the panels
// can still be looked up by name.
void EquipmentShop::remove() {
  if (isRemoved()) return;
  unwireItemsAndBadges();
  removeAllPopUp_AchievementInfos();
  removeAllPopUp_BuyEquipmentConfirmations();
  if (auto panel = getChild<rt::MovieClip>("shop_mc")) rt::Tweener::killTweensOf(panel.get());
  if (auto rack = getChild<rt::MovieClip>("rack_mc")) rt::Tweener::killTweensOf(rack.get());
  MenuPopUp::remove();
}
