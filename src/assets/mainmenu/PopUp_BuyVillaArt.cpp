// The villa purchase question: a panel with the villa on its hill, the message
// and the yes, no and OK buttons.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

void drawVilla(Graphics& g) {
  g.beginFill(p::GRASS);
  g.drawEllipse(-70, 18, 140, 34);
  g.endFill();
  g.beginFill(0xF3E6C8);
  g.drawRect(-42, -16, 84, 42);
  g.endFill();
  g.beginFill(0x3FA57A);
  g.drawPolygon({-52, -14, 0, -46, 52, -14});
  g.endFill();
  g.beginFill(p::WOOD_DARK);
  g.drawRect(-8, 6, 16, 20);
  g.endFill();
  g.beginFill(p::WATER_LIGHT);
  for (double x : {-32.0, 18.0}) g.drawRect(x, -6, 14, 12);
  g.endFill();
}

std::shared_ptr<rt::DisplayObject> button(const std::string& label, std::uint32_t color) {
  w::ButtonStyle st;
  st.width = 150;
  st.color = color;
  return w::makeLabelButton(label, st);
}

void paintBuyVilla(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](Graphics& g) { w::drawVeil(g); });
  mc.place(1, 1, "", [] { return w::makePopUpFrame("DOVAVAD UZAVU", 460, 290); }, rt::Placement{400, 250});
  mc.placeShape(1, 1, drawVilla, rt::Placement{400, 168});
  mc.place(1, 1, "message_txt", [] {
    auto style = w::bodyStyle(19);
    style.align = rt::TextAlign::Center;
    style.bold = true;
    return std::make_shared<rt::TextField>("", style, 420, 60);
  }, rt::Placement{190, 222});
  mc.place(1, 1, "yes_btn", [] { return button("YES", p::BUTTON_GREEN); }, rt::Placement{315, 330});
  mc.place(1, 1, "no_btn", [] { return button("NO", p::BUTTON_RED); }, rt::Placement{485, 330});
  mc.place(1, 1, "ok_btn", [] { return button("OK", p::BUTTON); }, rt::Placement{400, 330});
}

}  // namespace

RT_REGISTER_ART("mainmenu.PopUp_BuyVilla", paintBuyVilla);
