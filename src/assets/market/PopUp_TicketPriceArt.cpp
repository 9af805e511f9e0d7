// The ticket-price pop-up: a framed board over a veil with a paper ticket in the
// middle carrying the price, round minus and plus buttons on either side, a
// green OK under it and the red close button on the corner.
#include <cmath>
#include <string>
#include <vector>

#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;

constexpr double CX = 400, CY = 240;
constexpr double PANEL_W = 460, PANEL_H = 300;
constexpr double TICKET_W = 210, TICKET_H = 104, TICKET_Y = 222;

// A paper ticket with round notches in its short sides and a dashed tear line.
void drawTicket(rt::Graphics& g) {
  const double l = CX - TICKET_W / 2, t = TICKET_Y - TICKET_H / 2, r = CX + TICKET_W / 2, b = TICKET_Y + TICKET_H / 2;
  const double notch = 14;
  auto outline = [&](double dx, double dy) {
    std::vector<double> pts;
    auto add = [&](double x, double y) {
      pts.push_back(x + dx);
      pts.push_back(y + dy);
    };
    add(l, t);
    add(r, t);
    // Right notch: a half circle into the paper.
    for (int i = 0; i <= 12; ++i) {
      double a = -1.5708 + 3.14159 * i / 12;
      add(r - notch * std::cos(a), TICKET_Y + notch * std::sin(a));
    }
    add(r, b);
    add(l, b);
    for (int i = 0; i <= 12; ++i) {
      double a = 1.5708 - 3.14159 * i / 12;
      add(l + notch * std::cos(a), TICKET_Y + notch * std::sin(a));
    }
    return pts;
  };
  g.noLine();
  g.beginFill(pal::SHADOW, 0.22);
  g.drawPolygon(outline(3, 6));
  g.endFill();
  g.lineStyle(3, pal::GOLD_DARK);
  g.beginLinearGradient({{0, w::shade(pal::GOLD, 0.55)}, {1, pal::GOLD}}, 0, t, 0, b);
  g.drawPolygon(outline(0, 0));
  g.endFill();
  // Inner border and the tear line of the stub.
  g.lineStyle(1.5, pal::GOLD_DARK, 0.6);
  g.drawRoundRect(l + 22, t + 8, TICKET_W - 44, TICKET_H - 16, 8);
  g.lineStyle(2, pal::GOLD_DARK, 0.7);
  for (double y = t + 10; y < b - 10; y += 10) {
    g.moveTo(r - 48, y);
    g.lineTo(r - 48, y + 5);
  }
  // A small coin on the stub.
  g.lineStyle(2, pal::GOLD_DARK);
  g.beginRadialGradient({{0, 0xFFF6C2}, {1, pal::GOLD}}, r - 30, TICKET_Y - 4, 12);
  g.drawCircle(r - 28, TICKET_Y, 11);
  g.endFill();
}

std::shared_ptr<rt::DisplayObject> roundButton(const char* label, std::uint32_t colour) {
  w::ButtonStyle st;
  st.width = 64;
  st.height = 64;
  st.color = colour;
  st.fontSize = 36;
  return w::makeLabelButton(label, st);
}

void paintTicketPrice(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawVeil(g, 0.4); });
  rt::Placement centre;
  centre.x = CX;
  centre.y = CY;
  mc.place(1, 1, "frame_mc", [] { return w::makePopUpFrame("TICKET PRICE", PANEL_W, PANEL_H); }, centre);
  mc.placeShape(1, 1, drawTicket);
  // Both texts centred on the ticket's face, left of its stub; a placement
  // sets a field's top-left corner, so the centre is measured out here.
  auto centredAt = [&mc](const char* name, const std::string& text, const rt::TextFormat& f, double cx, double cy,
                         double boxWidth) {
    rt::Placement at;
    at.x = cx - boxWidth / 2;
    at.y = cy - rt::TextField::measure(f, text).height / 2;
    mc.place(1, 1, name, [text, f, boxWidth] {
      auto t = std::make_shared<rt::TextField>(text, f, boxWidth);
      t->setMouseEnabled(false);
      return t;
    }, at);
  };
  centredAt("caption_mc", "ENTRANCE", w::bodyStyle(14, pal::GOLD_DARK), CX - 24, TICKET_Y - 30, 140);
  centredAt("ticketPrice_txt", "G 1", w::titleStyle(40, pal::TEXT_DARK), CX - 24, TICKET_Y + 8, 150);
  rt::Placement minus;
  minus.x = CX - TICKET_W / 2 - 58;
  minus.y = TICKET_Y;
  mc.place(1, 1, "reduceTicketPrice_btn", [] { return roundButton("\u2212", pal::BUTTON_BLUE); }, minus);
  rt::Placement plus = minus;
  plus.x = CX + TICKET_W / 2 + 58;
  mc.place(1, 1, "addTicketPrice_btn", [] { return roundButton("+", pal::BUTTON_BLUE); }, plus);
  rt::Placement ok;
  ok.x = CX;
  ok.y = CY + PANEL_H / 2 - 50;
  mc.place(1, 1, "ok_btn", [] { return art::park::makeOkButton(150, 48); }, ok);
  rt::Placement close;
  close.x = CX + PANEL_W / 2 - 14;
  close.y = CY - PANEL_H / 2 + 14;
  mc.place(1, 1, "close_btn", [] { return w::makeCloseButton(44); }, close);
}

}  // namespace

RT_REGISTER_ART("market.PopUp_TicketPrice", paintTicketPrice);
