// Snapshot scenes of the park's pop-ups: the ticket price over the park, the
// report's three tabs over a month of made-up trading, and a chart caught while
// its pens are still drawing.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Snapshot.hpp"
#include "game/component/drawchart/DrawChart.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/PopUp_Report.hpp"
#include "game/market/PopUp_TicketPrice.hpp"
#include "runtime/display/Shape.hpp"

namespace {

// A park a month and a half in, with a month of figures that rise and dip.
void monthOfTrading() {
  // The manager is one object shared by all scenes, so the reset comes first: it clears what an
  // earlier scene left and would wipe these figures if it came later.
  auto& s = GlobalVariableManager::getInstance();
  s.resetAllData();
  s.setDay(45);
  s.setUserMoney(8640);
  s.setTicketPrice(3);
  // Thirty days ending on the current day, 45. t counts them from 0 to 29.
  for (int d = 16; d <= 45; ++d) {
    int t = d - 16;
    // The cast cuts towards zero. On day 28, t is 12: 40 + 36 + 15 gives 91 visitors.
    int visitors = 40 + t * 3 + static_cast<int>(18 * std::sin(t * 0.7));
    s.setTotalVisitorEachDay(d, visitors);
    // Whole-number division comes first, so 91 visitors give 60 sold. The added 0 to 9 never lifts
    // sales above the visitor count.
    s.setTotalItemSoldEachDay(d, visitors * 2 / 3 + (t % 4) * 3);
    // Day 28 gets a single spike: 60 + 125 + 180 makes 365.
    s.setTotalExpenseEachDay(d, 60 + (t % 7) * 25 + (t == 12 ? 180 : 0));
    s.setTotalIncomeEachDay(d, 120 + t * 9 + static_cast<int>(40 * std::sin(t * 0.5)));
    // Each fifth day from day 16 on has no catch, so the chart also meets zeros. The other days
    // hold 3 to 13.
    s.setTotalFishCatchEachDay(d, (t % 5 == 0) ? 0 : 3 + (t * 7) % 11);
  }
}

void parkBehind(rt::HeadlessHost& host) {
  auto park = std::make_shared<EnviroZEL>();
  host.stage().addChild(park);
  park->attachStandFromPanel(1, 3);
}

// PopUp needs a constructor without arguments. The figures are in place before the park and pop-up
// are built, and the pop-up is added last so that it lies on top.
template <class PopUp>
std::shared_ptr<PopUp> openOverPark(rt::HeadlessHost& host) {
  monthOfTrading();
  parkBehind(host);
  auto p = std::make_shared<PopUp>();
  host.stage().addChild(p);
  return p;
}

void reportOnTab(rt::HeadlessHost& host, int tab) {
  auto p = openOverPark<PopUp_Report>(host);
  host.seconds(1.2);
  // Tab 1 needs no click, as that scene shows the report the way it opens.
  if (tab == 2) p->onClickChart2_btn();
  if (tab == 3) p->onClickChart3_btn();
  host.tick(2);
}

}  // namespace

SNAPSHOT("park_ticket_price", [](rt::HeadlessHost& host) {
  auto p = openOverPark<PopUp_TicketPrice>(host);
  host.seconds(1.2);
  p->onClickAddTicketPrice_btn();
  p->onClickAddTicketPrice_btn();
  host.tick(2);
});

SNAPSHOT("park_report_visitors", [](rt::HeadlessHost& host) { reportOnTab(host, 1); });
SNAPSHOT("park_report_money", [](rt::HeadlessHost& host) { reportOnTab(host, 2); });
SNAPSHOT("park_report_fish_caught", [](rt::HeadlessHost& host) { reportOnTab(host, 3); });

SNAPSHOT("drawchart_pens_midway", [](rt::HeadlessHost& host) {
  auto paper = std::make_shared<rt::Shape>();
  paper->graphics().beginFill(0xFFFFFF);
  paper->graphics().drawRect(0, 0, 800, 480);
  paper->graphics().endFill();
  host.stage().addChild(paper);
  auto c = std::make_shared<DrawChart>(100, 125, 625, 300);
  c->setPosition(50, 55);
  host.stage().addChild(c);
  std::vector<std::string> labels;
  std::vector<double> a, b, d;
  // Three differing shapes: a waves upwards, b jumps between 10 and 22, and d falls steadily from
  // 40 to 11.
  for (int i = 0; i < 30; ++i) {
    labels.push_back(std::to_string(i + 1));
    a.push_back(20 + 15 * std::sin(i * 0.4) + i);
    b.push_back(10 + (i * 7) % 13);
    d.push_back(40 - i);
  }
  c->drawCompleteChart("(day)", labels, "(amount)", {0, 10, 20, 30, 40, 50}, 2, "Visitor", a, 0x009999,
                       "Fish Sold", b, 0x999900, "Expense", d, 0x990000);
  // The length of this run sets how far the pens have got.
  host.seconds(1.1);
});
