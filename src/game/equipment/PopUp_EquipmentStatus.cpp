/*
 * Lets the player choose among owned radars, baits and rods and writes the choice to the game
 * state. Slots have their own numbering: groupOf() and valueOf() turn a slot into a kind and the
 * id used within it, while arrayOfMapping gives the item for the equipment table. setUpSlots()
 * draws and wires the slots at the opening, and onClickSlot() then moves the in-use frame within
 * one group. Closing slides the picker out and ends in remove(), which unwires the slots.
 */
#include "game/equipment/PopUp_EquipmentStatus.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseEquipmentShop.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

enum class Group { Radar, Bait, Rod };

// Slots 1, 2 and 12 are radars, 3 to 7 baits and 8 to 11 rods. Slot 12 has to be tested first, or
// it would fall through to the rods.
Group groupOf(int s) {
  if (s <= 2 || s == 12) return Group::Radar;
  return s <= 7 ? Group::Bait : Group::Rod;
}

// What a slot puts in use: RadarId, BaitId or RodId by its group.
int valueOf(int s) {
  // Slot 12 gives radar 3, slot 5 gives bait 3, slot 8 gives rod 1 and slot 11 gives rod 4. These
  // are the same ids the purchase sets, where item 14, shown in slot 11, also becomes rod 4.
  switch (groupOf(s)) {
    case Group::Radar: return s == 12 ? 3 : s;
    case Group::Bait: return s - 2;
    case Group::Rod: return s - 7;
  }
  return 0;
}

int inUse(Group g) {
  auto& state = GlobalVariableManager::getInstance();
  switch (g) {
    case Group::Radar: return state.getIdRadarUsed();
    case Group::Bait: return state.getIdBaitUsed();
    case Group::Rod: return state.getIdRodUsed();
  }
  return 0;
}

std::string capitals(std::string s) {
  // The lambda takes an unsigned char because toupper is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

PopUp_EquipmentStatus::PopUp_EquipmentStatus() : MenuPopUp(CLASS_NAME) {}

std::shared_ptr<rt::MovieClip> PopUp_EquipmentStatus::slot(int s) const {
  return getChild<rt::MovieClip>("equipment" + std::to_string(s) + "_mc");
}

void PopUp_EquipmentStatus::init() {
  setX(800);
  rt::Tweener::to(sharedSelf(), 1.0, {{"x", 0}}, rt::Ease::ElasticOut);
  wire("close_btn", [this] { onClickClose_btn(); });
  setUpSlots();
  if (auto t = find<rt::TextField>("description_txt")) t->setText(capitals(OPENING_TEXT));
}

void PopUp_EquipmentStatus::setUpSlots() {
  auto& table = DatabaseEquipmentShop::getInstance();
  // Held weakly, so the listeners that take it do not keep the picker alive.
  std::weak_ptr<const void> guard = sharedSelf();
  for (int s = 1; s <= NUMBER_OF_SLOTS; ++s) {
    auto clip = slot(s);
    if (!clip) continue;
    const int item = arrayOfMapping[s];
    // The regular rod is tested first, so the table is not asked about its mapping of -1.
    const bool owned = s == REGULAR_ROD_SLOT || table.getIdEquipmentStatus(item) == DatabaseEquipmentShop::BOUGHT;
    // Old listeners go before new ones are added; a second run would otherwise make one click
    // count twice.
    clip->removeEventListenersOf(key());
    clip->setButtonMode(owned);
    if (!owned) {
      clip->gotoAndStop(3);
      continue;
    }
    clip->gotoAndStop(1);
    // A number other than 0 marks the slot as clickable; slots not owned keep 0 and onClickSlot()
    // ignores them.
    idEquipment_[s] = s;
    clip->addEventListener(rt::MouseEvent::CLICK, [this, s](rt::Event&) { onClickSlot(s); }, guard);
    if (valueOf(s) == inUse(groupOf(s))) clip->gotoAndStop(2);
  }
}

int PopUp_EquipmentStatus::getIdEquipmentOfSlot(int s) const {
  return s >= 1 && s <= NUMBER_OF_SLOTS ? idEquipment_[s] : 0;
}

void PopUp_EquipmentStatus::onClickSlot(int s) {
  if (isRemoved() || getIdEquipmentOfSlot(s) == 0) return;
  SoundManager::getInstance().play_sFX_Drip();
  auto clicked = slot(s);
  if (auto arrow = getChild<rt::DisplayObject>("arrowEquipmentStatus_mc"); arrow && clicked)
    arrow->setPosition(clicked->x(), clicked->y());
  const std::string description =
      s == REGULAR_ROD_SLOT ? REGULAR_ROD_TEXT : DatabaseEquipmentShop::getInstance().getDescription(arrayOfMapping[s]);
  if (auto t = find<rt::TextField>("description_txt")) t->setText(capitals(description));

  auto& state = GlobalVariableManager::getInstance();
  const Group group = groupOf(s);
  switch (group) {
    case Group::Radar: state.setIdRadarUsed(valueOf(s)); break;
    case Group::Bait: state.setIdBaitUsed(valueOf(s)); break;
    case Group::Rod: state.setIdRodUsed(valueOf(s)); break;
  }
  // Only frame 2 is reset, so slots not owned stay on frame 3. The clicked slot may itself be
  // reset here, which is why it gets frame 2 after the loop.
  for (int other = 1; other <= NUMBER_OF_SLOTS; ++other)
    if (auto c = slot(other); c && groupOf(other) == group && c->currentFrame() == 2) c->gotoAndStop(1);
  if (clicked) clicked->gotoAndStop(2);
}

void PopUp_EquipmentStatus::onClickClose_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  removeUsingTween();
}

void PopUp_EquipmentStatus::removeUsingTween() {
  if (leaving_ || isRemoved()) return;
  leaving_ = true;
  // Ends an opening slide still running, which would otherwise pull x towards 0 while this one
  // pulls it to -800.
  rt::Tweener::killTweensOf(this);
  // The callback holds the picker weakly and does nothing if it has gone before the slide ends.
  std::weak_ptr<rt::DisplayObject> weak = sharedSelf();
  rt::Tweener::to(sharedSelf(), 0.5, {{"x", -800}}, rt::Ease::CircOut, 0, [weak] {
    if (auto self = std::dynamic_pointer_cast<PopUp_EquipmentStatus>(weak.lock())) self->remove();
  });
}

void PopUp_EquipmentStatus::remove() {
  if (isRemoved()) return;
  for (int s = 1; s <= NUMBER_OF_SLOTS; ++s)
    if (auto c = slot(s)) {
      c->removeEventListenersOf(key());
      c->setButtonMode(false);
    }
  // Clears the clickable marks, so getIdEquipmentOfSlot() gives 0 for every slot from here on.
  idEquipment_.fill(0);
  MenuPopUp::remove();
}
