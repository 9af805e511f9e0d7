/*
 * Turns the daily figures kept by GlobalVariableManager into a line chart inside a pop-up. init()
 * runs when the pop-up reaches the stage; a tab click then goes through chooseTab() to
 * drawChart(), which drops the old chart, reads the figures for 30 day labels, derives the scale
 * and hands it all to a new DrawChart. A chart is held both in arrayOfDrawCharts and as a child,
 * and removeDrawChart() takes it out of both. Closing sets sliding_, then removed_, which blocks
 * further drawing.
 */
#include "game/market/PopUp_Report.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/component/drawchart/DrawChart.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/core/WholeCount.hpp"
#include "game/market/ParkPopUpKit.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

using DayFigure = int (GlobalVariableManager::*)(int);

struct SeriesRow {
  const char* name;
  DayFigure figure;
  std::uint32_t colour;
};

struct TabRow {
  double thickness;
  SeriesRow first, second;  // second.figure null: none
};

// Tabs 1..3 (row 0 unused).
const TabRow kTabs[] = {
    {},
    {PopUp_Report::CHART_TICKNESS_1,
     {"Visitor", &GlobalVariableManager::getTotalVisitorEachDay, 0x009999},
     {"Fish Sold", &GlobalVariableManager::getTotalItemSoldEachDay, 0x999900}},
    {PopUp_Report::CHART_TICKNESS_2,
     {"Expense", &GlobalVariableManager::getTotalExpenseEachDay, 0x990000},
     {"Income", &GlobalVariableManager::getTotalIncomeEachDay, 0x009900}},
    {PopUp_Report::CHART_TICKNESS_3,
     {"Fish Caught", &GlobalVariableManager::getTotalFishCatchEachDay, 0x000099},
     {"", nullptr, 0}},
};

// Where the chart sits in the pop-up and its plot area.
constexpr double CHART_X = 50.35, CHART_Y = 55;
constexpr double PLOT_LEFT = 100, PLOT_TOP = 125, PLOT_RIGHT = 625, PLOT_BOTTOM = 300;

// Gives one value per label, in label order, so that both series line up with the x axis. A null
// figure gives an empty list, which is how tab 3 has no second line; a negative figure is plotted
// as 0.
std::vector<double> readFigures(DayFigure figure, const std::vector<int>& labels) {
  std::vector<double> v;
  if (!figure) return v;
  auto& state = GlobalVariableManager::getInstance();
  for (int label : labels) v.push_back(std::max(0, (state.*figure)(label)));
  return v;
}

}  // namespace

PopUp_Report::PopUp_Report() {
  rt::ClassRegistry::instance().paint("market.PopUp_Report", *this);
  chart1_btn = getChild<rt::SimpleButton>("chart1_btn");
  chart2_btn = getChild<rt::SimpleButton>("chart2_btn");
  chart3_btn = getChild<rt::SimpleButton>("chart3_btn");
  ok_btn = getChild<rt::SimpleButton>("ok_btn");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

PopUp_Report::~PopUp_Report() { rt::Tweener::killTweensOf(this); }

void PopUp_Report::init() {
  // Once: being put on stage again (the park moving it) starts nothing new.
  if (started_ || removed_) return;
  started_ = true;
  if (chart1_btn) chart1_btn->setY(TAB_RAISED_Y);
  // The slide starts from here, so the position is set before the tween is made. Without a shared
  // owner there is no tween and the panel stays at 480.
  setY(480);
  if (auto self = sharedSelf()) rt::Tweener::to(self, 1.0, {{"y", 0}}, rt::Ease::ElasticOut);
  activateChart1_btn();
  activateChart2_btn();
  activateChart3_btn();
  activateOk_btn();
  drawChart(1);
}

// For today = 45, k = 30 gives d = 15 and label 16, and k = 1 gives d = 44 and label 15, so the
// list runs 16..30, then 1..15.
std::vector<int> PopUp_Report::getDayLabels(int today) {
  std::vector<int> labels;
  for (int k = NUMBER_OF_DAYS; k >= 1; --k) {
    int d = today - k;
    // The remainder of a negative number is negative in C++, so 30 is added before the second
    // remainder. On day 1 the oldest point has d = -29, which becomes 1 and then label 2.
    labels.push_back(((d % NUMBER_OF_DAYS) + NUMBER_OF_DAYS) % NUMBER_OF_DAYS + 1);
  }
  return labels;
}

// Adding 4 before the whole-number division rounds up: 11 gives 15 / 5 * 5 = 15, while 10 gives 14
// / 5 * 5 = 10. The sum is done in 64 bits because a figure close to the largest int would
// overflow.
int PopUp_Report::getScaleTop(int largest) {
  if (largest <= 5) return 5;
  return WholeCount::of(static_cast<double>((std::int64_t{largest} + 4) / 5 * 5));
}

void PopUp_Report::drawChart(int tab) {
  if (removed_ || tab < 1 || tab > 3) return;
  chosenTab_ = tab;
  removeAllDrawCharts();
  auto chart = attachDrawChart(PLOT_LEFT, PLOT_TOP, PLOT_RIGHT, PLOT_BOTTOM);
  chart->setIsDisableAnimation(true);

  const TabRow& row = kTabs[tab];
  const auto labels = getDayLabels(GlobalVariableManager::getInstance().getDay());
  const auto first = readFigures(row.first.figure, labels);
  const auto second = readFigures(row.second.figure, labels);
  // Both series share one scale, so the largest value is taken over the two. An empty second
  // series adds nothing, and figures that are all zero leave 0, which getScaleTop() lifts to 5.
  double largest = 0;
  for (double v : first) largest = std::max(largest, v);
  for (double v : second) largest = std::max(largest, v);
  const int top = getScaleTop(WholeCount::of(largest));
  std::vector<double> scale;
  // Six marks including zero: a top of 15 gives 0, 3, 6, 9, 12, 15.
  for (int i = 0; i <= 5; ++i) scale.push_back(static_cast<double>(top) * i / 5);
  std::vector<std::string> xLabels;
  for (int l : labels) xLabels.push_back(std::to_string(l));

  chart->drawCompleteChart("(day)", xLabels, "(amount)", scale, row.thickness, row.first.name, first,
                           row.first.colour, row.second.name, second, row.second.colour);
}

std::shared_ptr<DrawChart> PopUp_Report::attachDrawChart(double startWidth, double startHeight, double maxWidth,
                                                         double maxHeight) {
  auto chart = std::make_shared<DrawChart>(startWidth, startHeight, maxWidth, maxHeight);
  chart->setPosition(CHART_X, CHART_Y);
  // The listener captures a plain pointer because a shared one, stored in the chart's own
  // listener, would make the chart keep itself alive.
  DrawChart* raw = chart.get();
  // Guarded: a chart someone still holds after the report is gone never calls it.
  rt::Listener onRemove = [this, raw](rt::Event&) { removeDrawChart(raw); };
  if (auto self = sharedSelf())
    chart->addEventListener(DrawChart::EVENT_REMOVE, std::move(onRemove), std::weak_ptr<const void>(self));
  else
    chart->addEventListener(DrawChart::EVENT_REMOVE, std::move(onRemove), listenerKey());
  arrayOfDrawCharts.push_back(chart);
  addChild(chart);
  return chart;
}

std::shared_ptr<DrawChart> PopUp_Report::getDrawChart(int index) const {
  if (index < 0 || index >= getNumberOfDrawChart()) return nullptr;
  return arrayOfDrawCharts[index];
}

void PopUp_Report::removeAllDrawCharts() {
  while (!arrayOfDrawCharts.empty()) {
    // This copy keeps the chart alive while its notice runs removeDrawChart(), which erases the
    // list's entry. The second call below then finds nothing and returns.
    auto last = arrayOfDrawCharts.back();
    last->remove();
    // A chart removed before sends no second notice: take it out here.
    removeDrawChart(last.get());
  }
}

void PopUp_Report::removeDrawChart(DrawChart* chart) {
  auto it = std::find_if(arrayOfDrawCharts.begin(), arrayOfDrawCharts.end(),
                         [chart](const std::shared_ptr<DrawChart>& c) { return c.get() == chart; });
  if (it == arrayOfDrawCharts.end()) return;
  auto keep = *it;  // alive until it is off the display
  arrayOfDrawCharts.erase(it);
  keep->removeEventListener(DrawChart::EVENT_REMOVE, listenerKey());
  removeChild(keep.get());
}

void PopUp_Report::chooseTab(int tab) {
  SoundManager::getInstance().play_sFX_Drip();
  const std::shared_ptr<rt::SimpleButton>* tabs[] = {&chart1_btn, &chart2_btn, &chart3_btn};
  for (int k = 1; k <= 3; ++k)
    if (auto& b = *tabs[k - 1]) b->setY(k == tab ? TAB_RAISED_Y : TAB_LOWERED_Y);
  drawChart(tab);
}

void PopUp_Report::onClickChart1_btn() { chooseTab(1); }
void PopUp_Report::onClickChart2_btn() { chooseTab(2); }
void PopUp_Report::onClickChart3_btn() { chooseTab(3); }

void PopUp_Report::onClickOk_btn() {
  SoundManager::getInstance().play_sFX_Drip();
  removeUsingTween();
}

void PopUp_Report::activateChart1_btn() { park_popup::activateButton(chart1_btn, *this, [this] { onClickChart1_btn(); }); }
void PopUp_Report::deactivateChart1_btn() { park_popup::deactivateButton(chart1_btn, *this); }
void PopUp_Report::activateChart2_btn() { park_popup::activateButton(chart2_btn, *this, [this] { onClickChart2_btn(); }); }
void PopUp_Report::deactivateChart2_btn() { park_popup::deactivateButton(chart2_btn, *this); }
void PopUp_Report::activateChart3_btn() { park_popup::activateButton(chart3_btn, *this, [this] { onClickChart3_btn(); }); }
void PopUp_Report::deactivateChart3_btn() { park_popup::deactivateButton(chart3_btn, *this); }
void PopUp_Report::activateOk_btn() { park_popup::activateButton(ok_btn, *this, [this] { onClickOk_btn(); }); }
void PopUp_Report::deactivateOk_btn() { park_popup::deactivateButton(ok_btn, *this); }

void PopUp_Report::removeUsingTween() {
  if (sliding_ || removed_) return;
  sliding_ = true;
  park_popup::slideOut(*this, "y", -480, [this] { remove(); });
}

void PopUp_Report::remove() {
  if (removed_) return;
  // Set before the teardown, so that anything it triggers that comes back to drawChart() or
  // remove() returns at once.
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  removeEventListenersOf(this);
  deactivateChart1_btn();
  deactivateChart2_btn();
  deactivateChart3_btn();
  deactivateOk_btn();
  removeAllDrawCharts();
  // Sent last: a listener may take the pop-up off, and by then its charts and buttons are already
  // released.
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
