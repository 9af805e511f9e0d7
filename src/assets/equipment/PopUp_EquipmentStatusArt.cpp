// The loadout picker: the radars, baits and rods in three rows of slots on a
// board, an arrow over the slot last picked and the description below.
#include <string>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/equipment/EquipmentPictures.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"

namespace art::equipment {
namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

// Slot s (1..12): the item it shows (-1: the regular rod), its row and column.
struct SlotSpot {
  int item, row, col;
};
// Entry 0 is filler, so a slot number indexes the table directly. Slot numbers do not follow the
// board: slot 12 holds item 8 at the end of the radar row, while slots 8 to 11 make up the rod
// row.
constexpr SlotSpot SLOTS[13] = {{0, 0, 0},  {1, 0, 0},  {2, 0, 1},  {3, 1, 0},  {4, 1, 1},  {5, 1, 2}, {6, 1, 3},
                                {7, 1, 4},  {-1, 2, 0}, {12, 2, 1}, {13, 2, 2}, {14, 2, 3}, {8, 0, 2}};
// A slot's origin is x = 250 + 100 * col, y = 134 + 94 * row, so slot 11 (row 2, col 3) lands at
// (550, 322). The row panels end at x 700, so column 4 at x 650 is the last that fits.
constexpr double SLOT_X0 = 250, SLOT_STEP_X = 100, ROW_Y0 = 134, ROW_STEP_Y = 94;

void paintPicker(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
  mc.place(1, 1, "", [] { return w::makePopUpFrame("MY EQUIPMENT", 680, 410); }, rt::Placement{400, 248});
  const char* rows[] = {"RADAR", "BAIT", "ROD"};
  for (int r = 0; r < 3; ++r) {
    const double y = ROW_Y0 + r * ROW_STEP_Y;
    mc.placeShape(1, 1, [](Graphics& g) {
      // The panel reaches 38 up and down from the row's centre line, which leaves 94 - 76 = 18
      // between rows.
      w::drawPanel(g, 0, -38, 600, 76, w::PanelStyle{0xF6E6C4, 0xD2B27A, 16, 2, false});
    }, rt::Placement{100, y});
    // Copies the pointer instead of referring to rows, which is gone once this function returns;
    // the literal it points to stays.
    mc.place(1, 1, "", [label = rows[r]] {
      auto f = w::titleStyle(17, p::PANEL_EDGE);
      f.bold = true;
      return std::make_shared<rt::TextField>(label, f, 90, 24);
    }, rt::Placement{112, y - 12});
  }
  for (int s = 1; s <= 12; ++s) {
    const SlotSpot& spot = SLOTS[s];
    mc.place(1, 1, "equipment" + std::to_string(s) + "_mc", [item = spot.item] { return makeLoadoutSlot(item); },
             rt::Placement{SLOT_X0 + spot.col * SLOT_STEP_X, ROW_Y0 + spot.row * ROW_STEP_Y});
  }
  // The arrow hangs over the slot it points at; it starts over the grub.
  mc.place(1, 1, "arrowEquipmentStatus_mc", [] {
    auto arrow = std::make_shared<rt::MovieClip>();
    arrow->placeShape(1, 1, [](Graphics& g) {
      g.lineStyle(2, p::BUTTON_EDGE);
      g.beginFill(p::BUTTON);
      // The tip is 38 above the origin, level with the panel's top edge, so the arrow takes a
      // slot's own coordinates with no offset.
      g.moveTo(-10, -58);
      g.lineTo(10, -58);
      g.lineTo(10, -50);
      g.lineTo(16, -50);
      g.lineTo(0, -38);
      g.lineTo(-16, -50);
      g.lineTo(-10, -50);
      g.lineTo(-10, -58);
      g.endFill();
      g.noLine();
    });
    // The arrow lies above the slots, so it must not take the mouse from them.
    arrow->setMouseEnabled(false);
    return arrow;
  }, rt::Placement{SLOT_X0 + 4 * SLOT_STEP_X, ROW_Y0 + ROW_STEP_Y});
  mc.placeShape(1, 1, [](Graphics& g) {
    w::drawPanel(g, 0, 0, 600, 56, w::PanelStyle{0x2F6B3A, 0x1D4526, 14, 3, false});
  }, rt::Placement{100, 378});
  mc.place(1, 1, "description_txt", [] {
    auto f = w::bodyStyle(14, p::TEXT_LIGHT);
    f.bold = true;
    f.align = rt::TextAlign::Center;
    auto t = std::make_shared<rt::TextField>("", f, 580, 48);
    t->setWordWrap(true);
    return t;
  }, rt::Placement{110, 384});
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); }, rt::Placement{728, 62});
}

const bool registered = [] {
  // Runs during static initialisation; the bool only gives the call a place to happen.
  rt::ClassRegistry::instance().add("equipment.PopUp_EquipmentStatus", paintPicker);
  return true;
}();

}  // namespace
}  // namespace art::equipment
