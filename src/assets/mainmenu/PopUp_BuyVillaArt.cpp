// The villa purchase question: a panel with the villa on its hill, the message
// and the yes, no and OK buttons.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace p = art::palette;
namespace w = art::widgets;
using rt::Graphics;

// The villa as the map's villa side shows it, small: wings, an emerald roof
// with gold trim, a columned porch.
void drawVilla(Graphics& g) {
  constexpr std::uint32_t EMERALD = 0x2FAF6E, EMERALD_DARK = 0x1E7A4B, WALL = 0xFFFBF0, EDGE = 0xB9A88A;
  g.beginFill(p::GRASS);
  g.drawEllipse(-84, 12, 168, 30);
  g.endFill();
  g.lineStyle(1.5, EDGE);
  g.beginFill(WALL);
  g.drawRect(-66, -4, 30, 28);
  g.drawRect(36, -4, 30, 28);
  g.drawRect(-36, -24, 72, 48);
  g.endFill();
  g.lineStyle(1.5, EMERALD_DARK);
  g.beginLinearGradient({{0, EMERALD}, {1, EMERALD_DARK}}, 0, -46, 0, -22);
  g.drawPolygon({-42, -22, -22, -46, 22, -46, 42, -22});
  g.endFill();
  g.noLine();
  g.beginFill(p::GOLD);
  g.drawRect(-40, -25, 80, 3);
  g.drawRect(-68, -7, 34, 3);
  g.drawRect(34, -7, 34, 3);
  g.endFill();
  g.beginFill(0xBFEBFF);
  for (double x : {-60.0, -50.0, 42.0, 52.0}) g.drawRoundRect(x, 4, 7, 12, 6);
  for (double x : {-28.0, 20.0}) g.drawRoundRect(x, -16, 8, 13, 7);
  g.endFill();
  g.beginFill(p::WOOD);
  g.drawRoundRect(-6, 8, 12, 16, 10);
  g.endFill();
  g.beginFill(0xFFFFFF);
  for (double x : {-16.0, -11.0, 8.0, 13.0}) g.drawRect(x, -2, 3, 26);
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
  mc.placeShape(1, 1, drawVilla, rt::Placement{400, 178});
  mc.place(1, 1, "message_txt", [] {
    // Both lines of the question fit the panel at this size.
    auto style = w::bodyStyle(16);
    style.align = rt::TextAlign::Center;
    style.bold = true;
    return std::make_shared<rt::TextField>("", style, 420, 52);
  }, rt::Placement{190, 230});
  mc.place(1, 1, "yes_btn", [] { return button("YES", p::BUTTON_GREEN); }, rt::Placement{315, 330});
  mc.place(1, 1, "no_btn", [] { return button("NO", p::BUTTON_RED); }, rt::Placement{485, 330});
  mc.place(1, 1, "ok_btn", [] { return button("OK", p::BUTTON); }, rt::Placement{400, 330});
}

}  // namespace

RT_REGISTER_ART("mainmenu.PopUp_BuyVilla", paintBuyVilla);
