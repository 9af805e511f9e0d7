/*
 * Checks the equipment picker on a stage: what its twelve slots show and allow for the equipment
 * table and the items in use, what a click changes, and how the panel slides in and out. open()
 * builds one picker, and the tests then read the slot frames, the text, the recorded sounds and
 * the shared game state. Slot frame 1 means owned but idle, 2 in use and 3 not owned. Tests that
 * buy equipment or change what is in use do so before open(), because the first frames are drawn
 * from it.
 */
#include <gtest/gtest.h>

#include "game/equipment/PopUp_EquipmentStatus.hpp"
#include "support/HubFixture.hpp"

namespace {

using Table = DatabaseEquipmentShop;
using Picker = PopUp_EquipmentStatus;

class PickerTest : public HubTest {
 protected:
  // Replaces the fixture's pointer only. A test that opens twice has to take the old panel off the
  // stage itself.
  void open() {
    picker = std::make_shared<Picker>();
    picker->addEventListener(Picker::EVENT_REMOVE, [this](rt::Event&) { ++removes; });
    host.stage().addChild(picker);
  }
  std::shared_ptr<rt::MovieClip> slot(int s) const {
    return picker->getChild<rt::MovieClip>("equipment" + std::to_string(s) + "_mc");
  }
  std::vector<int> frames() const {
    std::vector<int> f;
    for (int s = 1; s <= 12; ++s) f.push_back(slot(s)->currentFrame());
    return f;
  }
  std::shared_ptr<Picker> picker;
  int removes = 0;
};

TEST_F(PickerTest, ANewGameOffersTheGrubAndTheRegularRod) {
  open();
  EXPECT_EQ(frames(), (std::vector<int>{3, 3, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3}));
  for (int s = 1; s <= 12; ++s) {
    SCOPED_TRACE(s);
    const bool clickable = s == 7 || s == 8;
    EXPECT_EQ(slot(s)->buttonMode(), clickable);
    EXPECT_EQ(picker->getIdEquipmentOfSlot(s), clickable ? s : 0);
  }
  EXPECT_EQ(text(*picker, "description_txt"), "PICK THE EQUIPMENTS YOU WANT TO USE!");
  auto arrow = picker->getChild<rt::DisplayObject>("arrowEquipmentStatus_mc");
  const double arrowX = arrow->x();
  clickAt(*slot(3));  // not owned: nothing
  EXPECT_EQ(state().getIdBaitUsed(), 5);
  EXPECT_DOUBLE_EQ(arrow->x(), arrowX);
  EXPECT_EQ(sounds.count("drip"), 0);
}

TEST_F(PickerTest, OpeningMarksWhatIsInUse) {
  // With these ten bought no slot is left at frame 3, so the expected rows hold only 1s and 2s.
  for (int id : {1, 2, 3, 4, 5, 6, 8, 12, 13, 14}) Table::getInstance().setEquipmentStatus(id, Table::BOUGHT);
  struct Case {
    int radar, bait, rod;
    std::vector<int> frames;
  };
  // Radars 1, 2 and 3 sit in slots 1, 2 and 12, baits 1 to 5 in slots 3 to 7, rods 1 to 4 in slots
  // 8 to 11. Radar 2, bait 3 and rod 4 therefore mark slots 2, 5 and 11. Radar 0 marks none, so
  // the first row has just two 2s.
  const Case cases[] = {
      {0, 5, 1, {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1}},
      {1, 1, 2, {2, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
      {2, 3, 4, {1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1}},
      {3, 4, 3, {1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radar);
    state().setIdRadarUsed(c.radar);
    state().setIdBaitUsed(c.bait);
    state().setIdRodUsed(c.rod);
    open();
    EXPECT_EQ(frames(), c.frames);
    picker->remove();
    host.stage().removeChild(picker.get());
  }
}

TEST_F(PickerTest, AClickPutsTheSlotInUseWithinItsGroup) {
  for (int id : {1, 2, 3, 4, 5, 6, 8, 12, 13, 14}) Table::getInstance().setEquipmentStatus(id, Table::BOUGHT);
  state().setIdRadarUsed(1);
  open();
  struct Click {
    int slot, radar, bait, rod;
    std::vector<int> frames;
  };
  // The rows build on each other: each is the whole state after its click, so their order matters.
  // The first changes the radar from 1 to 3 and leaves bait 5 and rod 1 alone.
  const Click clicks[] = {
      {12, 3, 5, 1, {1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2}},  // the ruby radar clears slots 1 and 2
      {2, 2, 5, 1, {1, 2, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1}},   // and slot 2 clears the ruby
      {4, 2, 2, 1, {1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1}},
      {4, 2, 2, 1, {1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1}},   // the slot in use again: no change
      {11, 2, 2, 4, {1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1}},
      {8, 2, 2, 1, {1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1}},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.slot);
    host.seconds(1.1);  // the picker has slid in
    clickAt(*slot(c.slot));
    EXPECT_EQ(state().getIdRadarUsed(), c.radar);
    EXPECT_EQ(state().getIdBaitUsed(), c.bait);
    EXPECT_EQ(state().getIdRodUsed(), c.rod);
    EXPECT_EQ(frames(), c.frames);
    auto arrow = picker->getChild<rt::DisplayObject>("arrowEquipmentStatus_mc");
    EXPECT_DOUBLE_EQ(arrow->x(), slot(c.slot)->x());
    EXPECT_DOUBLE_EQ(arrow->y(), slot(c.slot)->y());
  }
  // Six clicks, six drips: picking the slot already in use changes nothing but still sounds.
  EXPECT_EQ(sounds.count("drip"), 6);
  EXPECT_EQ(text(*picker, "description_txt"), "REGULAR ROOD. LIGHT, SMALL, AND STRONG ENOUGH TO CATCH SMALL FISH.");
  picker->onClickSlot(3);
  std::string upper = Table::getInstance().getDescription(3);
  // The panel shows the table's text in capitals. The cast to unsigned char is needed because
  // toupper is undefined for a negative char.
  for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(text(*picker, "description_txt"), upper);
  EXPECT_FALSE(SaveLoadManager::getInstance().isSavedDataExist());  // the picker never saves
}

TEST_F(PickerTest, SlidesInAndOutAndAnswersUntilRemoved) {
  open();
  EXPECT_DOUBLE_EQ(picker->x(), 800);
  host.seconds(1.1);
  EXPECT_DOUBLE_EQ(picker->x(), 0);
  picker->onClickClose_btn();
  picker->onClickClose_btn();  // a second click does not restart the slide
  host.tick(3);
  picker->onClickSlot(8);  // still answers while it leaves
  EXPECT_EQ(slot(8)->currentFrame(), 2);
  EXPECT_EQ(removes, 0);
  host.seconds(0.6);
  EXPECT_DOUBLE_EQ(picker->x(), -800);
  // The event comes when the slide ends at -800, not at the close click, which left the count at
  // 0.
  EXPECT_EQ(removes, 1);
  picker->onClickSlot(7);
  EXPECT_EQ(sounds.count("drip"), 3);  // two closes and one slot before the end
  picker->remove();
  EXPECT_EQ(removes, 1);
}

}  // namespace
