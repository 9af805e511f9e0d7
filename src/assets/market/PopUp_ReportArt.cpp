// The park report: a framed board over a veil, three tabs standing behind a
// sheet of chart paper (the chosen tab is moved up by the pop-up), and OK under
// the sheet. The chart itself is drawn at run time on the sheet.
#include "assets/common/Palette.hpp"
#include "assets/common/Widgets.hpp"
#include "assets/market/ParkPopUpArt.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {

namespace pal = art::palette;
namespace w = art::widgets;

constexpr double CX = 400;
constexpr double FRAME_CY = 250, FRAME_W = 740, FRAME_H = 440;
constexpr double SHEET_L = 62, SHEET_T = 128, SHEET_W = 676, SHEET_H = 290;  // room for the legends' row
constexpr double TAB_Y = 112, TAB_W = 176, TAB_H = 56, TAB_GAP = 186;

struct TabArt {
  const char* name;
  const char* label;
  std::uint32_t colour;
};
const TabArt kTabs[] = {
    {"chart1_btn", "VISITORS", 0x2AA5A5},
    {"chart2_btn", "MONEY", pal::BUTTON_GREEN},
    {"chart3_btn", "FISH CAUGHT", pal::BUTTON_BLUE},
};

void drawSheet(rt::Graphics& g) {
  g.noLine();
  g.beginFill(pal::SHADOW, 0.18);
  g.drawRoundRect(SHEET_L + 3, SHEET_T + 5, SHEET_W, SHEET_H, 14);
  g.endFill();
  g.lineStyle(2, w::shade(pal::PANEL_EDGE, 0.3));
  g.beginLinearGradient({{0, 0xFFFFFF}, {1, 0xF6FAFF}}, 0, SHEET_T, 0, SHEET_T + SHEET_H);
  g.drawRoundRect(SHEET_L, SHEET_T, SHEET_W, SHEET_H, 14);
  g.endFill();
  // A faint paper grid under the chart, lighter than the chart's own lines.
  g.lineStyle(1, 0x9CC3E6, 0.18);
  for (double x = SHEET_L + 16; x < SHEET_L + SHEET_W - 8; x += 16) {
    g.moveTo(x, SHEET_T + 6);
    g.lineTo(x, SHEET_T + SHEET_H - 6);
  }
  for (double y = SHEET_T + 16; y < SHEET_T + SHEET_H - 8; y += 16) {
    g.moveTo(SHEET_L + 6, y);
    g.lineTo(SHEET_L + SHEET_W - 6, y);
  }
}

void paintReport(rt::MovieClip& mc) {
  mc.placeShape(1, 1, [](rt::Graphics& g) { w::drawVeil(g, 0.4); });
  rt::Placement frame;
  frame.x = CX;
  frame.y = FRAME_CY;
  mc.place(1, 1, "frame_mc", [] { return w::makePopUpFrame("PARK REPORT", FRAME_W, FRAME_H); }, frame);
  // Tabs first, so the sheet covers their lower edge.
  for (int k = 0; k < 3; ++k) {
    rt::Placement at;
    at.x = CX + (k - 1) * TAB_GAP;
    at.y = TAB_Y;
    const TabArt tab = kTabs[k];
    mc.place(1, 1, tab.name, [tab] {
      w::ButtonStyle st;
      st.width = TAB_W;
      st.height = TAB_H;
      st.radius = 14;
      st.color = tab.colour;
      st.fontSize = 18;
      return w::makeLabelButton(tab.label, st);
    }, at);
  }
  mc.placeShape(1, 1, drawSheet);
  rt::Placement ok;
  ok.x = CX;
  ok.y = 442;
  mc.place(1, 1, "ok_btn", [] { return art::park::makeOkButton(150, 44); }, ok);
}

}  // namespace

RT_REGISTER_ART("market.PopUp_Report", paintReport);
