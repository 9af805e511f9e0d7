// The park report: day labels and the scale, what each tab reads and draws, the
// tabs' heights, redrawing, and the chart going with the pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/component/drawchart/DrawChart.hpp"
#include "game/market/PopUp_Report.hpp"
#include "runtime/display/TextField.hpp"
#include "support/GameStateFixture.hpp"
#include "support/SoundRecorder.hpp"

namespace {

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ReportPopUp : public GameStateTest {
 protected:
  std::shared_ptr<PopUp_Report> open() {
    auto p = std::make_shared<PopUp_Report>();
    p->addEventListener(PopUp_Report::EVENT_REMOVE, [this](rt::Event&) { ++removes; }, this);
    host.stage().addChild(p);
    host.seconds(1);  // slid in
    return p;
  }
  // Series k (0-based) of the chart shown: its points' heights, as values.
  static std::vector<double> seriesValues(DrawChart& c, int k, double top) {
    auto& lines = c.getArrayOfLines();
    // Six grid lines and the axis, then a series and its legend bar each.
    auto pts = c.getLinePoints(*lines.at(7 + 2 * k));
    std::vector<double> v;
    for (auto& p : pts)
      v.push_back((c.getMaxHeight() - p.y) / (c.getMaxHeight() - c.getStartHeight()) * top);
    return v;
  }
  SoundRecorder sounds;
  int removes = 0;
};

TEST(ReportRules, DayLabelsEndOnTodayInTheRangeOneToThirty) {
  struct Case {
    int today;
    std::vector<int> labels;
  } cases[] = {
      {1, concat(range(2, 30), {1})},
      {30, range(1, 30)},
      {31, concat(range(2, 30), {1})},
      {45, concat(range(16, 30), range(1, 15))},
      {60, range(1, 30)},
  };
  for (auto& c : cases) EXPECT_EQ(PopUp_Report::getDayLabels(c.today), c.labels) << "day " << c.today;
}

TEST(ReportRules, ScaleTopIsTheSmallestMultipleOfFiveHoldingTheLargest) {
  struct Case {
    int largest, top;
  } cases[] = {{0, 5}, {3, 5}, {5, 5}, {6, 10}, {35, 35}, {36, 40}, {1001, 1005},
               // near the int's edge the scale stops there rather than wrapping
               {2147483645, 2147483645}, {2147483646, 2147483647}, {2147483647, 2147483647}};
  for (auto& c : cases) EXPECT_EQ(PopUp_Report::getScaleTop(c.largest), c.top) << c.largest;
}

TEST_F(ReportPopUp, OpensOnTabOneWithBothSeriesOnOneScale) {
  state().setDay(45);
  state().addTotalVisitorEachDay(45, 7);  // today: the last point
  state().addTotalItemSoldEachDay(16, 3);  // the oldest day shown
  auto p = std::make_shared<PopUp_Report>();
  host.stage().addChild(p);
  EXPECT_DOUBLE_EQ(p->y(), 480);
  EXPECT_DOUBLE_EQ(p->chart1_btn->y(), PopUp_Report::TAB_RAISED_Y);
  EXPECT_DOUBLE_EQ(p->chart2_btn->y(), PopUp_Report::TAB_LOWERED_Y);
  ASSERT_EQ(p->getNumberOfDrawChart(), 1);
  auto c = p->getDrawChart();
  EXPECT_DOUBLE_EQ(c->x(), 50.35);
  EXPECT_DOUBLE_EQ(c->y(), 55);
  EXPECT_DOUBLE_EQ(c->getStartWidth(), 100);
  EXPECT_DOUBLE_EQ(c->getMaxWidth(), 625);
  EXPECT_TRUE(c->isDisableAnimation());
  EXPECT_TRUE(c->isDrawingComplete());  // drawn in the frame it opened
  EXPECT_EQ(c->getLegendTextField(0)->text(), "Visitor");
  EXPECT_EQ(c->getLegendTextField(1)->text(), "Fish Sold");

  // The largest of both series, 7: a scale of 0..10.
  auto visitors = seriesValues(*c, 0, 10);
  auto sold = seriesValues(*c, 1, 10);
  ASSERT_EQ(visitors.size(), 30u);
  ASSERT_EQ(sold.size(), 30u);
  EXPECT_NEAR(visitors.back(), 7, 1e-9);
  EXPECT_NEAR(sold.front(), 3, 1e-9);
  EXPECT_NEAR(sold.back(), 0, 1e-9);
  host.seconds(1);
  EXPECT_NEAR(p->y(), 0, 1e-9);
}

TEST_F(ReportPopUp, EachTabReadsItsFiguresAndRaisesItsButton) {
  state().setDay(3);
  state().addTotalExpenseEachDay(3, 6);
  state().addTotalIncomeEachDay(2, 40);
  state().addTotalFishCatchEachDay(1, 4);
  auto p = open();
  struct Case {
    int tab;
    std::shared_ptr<rt::SimpleButton> PopUp_Report::*button;
    const char *legend0, *legend1;
    double top;
    double lastOfFirst;
  } cases[] = {
      {2, &PopUp_Report::chart2_btn, "Expense", "Income", 40, 6},
      {3, &PopUp_Report::chart3_btn, "Fish Caught", "", 5, 0},
      {1, &PopUp_Report::chart1_btn, "Visitor", "Fish Sold", 5, 0},
  };
  for (auto& k : cases) {
    int drips = sounds.count("drip");
    ASSERT_TRUE(host.clickObject(*((*p).*k.button)));
    EXPECT_EQ(sounds.count("drip"), drips + 1);
    EXPECT_EQ(p->getChosenTab(), k.tab);
    for (auto* b : {&p->chart1_btn, &p->chart2_btn, &p->chart3_btn})
      EXPECT_DOUBLE_EQ((*b)->y(), b == &((*p).*k.button) ? 102 : 112) << "tab " << k.tab;
    ASSERT_EQ(p->getNumberOfDrawChart(), 1);
    auto c = p->getDrawChart();
    EXPECT_EQ(c->getLegendTextField(0)->text(), k.legend0);
    EXPECT_EQ(c->getLegendTextField(1)->text(), k.legend1);
    // One series and one legend bar for tab 3, two of each otherwise.
    EXPECT_EQ(c->getArrayOfLines().size(), k.tab == 3 ? 9u : 11u);
    EXPECT_NEAR(seriesValues(*c, 0, k.top).back(), k.lastOfFirst, 1e-9) << "tab " << k.tab;
  }
  EXPECT_NEAR(seriesValues(*p->getDrawChart(), 0, 5).back(), 0, 1e-9);
}

TEST_F(ReportPopUp, TappingTheShownTabDrawsTodaysFiguresAndDropsTheOldChart) {
  state().setDay(10);
  state().addTotalVisitorEachDay(10, 2);
  auto p = open();
  auto before = p->getDrawChart();
  state().addTotalVisitorEachDay(10, 3);  // the park ran on behind the report
  EXPECT_NEAR(seriesValues(*before, 0, 5).back(), 2, 1e-9);  // a chart keeps what it drew
  ASSERT_TRUE(host.clickObject(*p->chart1_btn));
  auto after = p->getDrawChart();
  ASSERT_NE(after, before);
  EXPECT_TRUE(before->isRemoved());
  EXPECT_EQ(before->parent(), nullptr);
  EXPECT_NEAR(seriesValues(*after, 0, 5).back(), 5, 1e-9);
  EXPECT_EQ(p->getNumberOfDrawChart(), 1);
}

TEST_F(ReportPopUp, OkSlidesUpAndTakesTheChartAlong) {
  auto p = open();
  auto chart = p->getDrawChart();
  ASSERT_TRUE(host.clickObject(*p->ok_btn));
  ASSERT_TRUE(host.clickObject(*p->ok_btn));  // a second tap does not slide twice
  host.tick(14);
  EXPECT_EQ(removes, 0);
  host.tick(1);
  EXPECT_EQ(removes, 1);
  EXPECT_NEAR(p->y(), -480, 1e-9);
  EXPECT_EQ(p->getNumberOfDrawChart(), 0);
  EXPECT_EQ(chart->parent(), nullptr);
  for (auto& l : chart->getArrayOfLines()) EXPECT_TRUE(l->graphics().empty());
  int drips = sounds.count("drip");
  host.clickObject(*p->chart2_btn);  // buttons are off once removed
  EXPECT_EQ(sounds.count("drip"), drips);
  EXPECT_EQ(p->getNumberOfDrawChart(), 0);
}

TEST_F(ReportPopUp, RemovedDuringItsSlideInStaysRemoved) {
  std::weak_ptr<PopUp_Report> gone;
  {
    auto p = std::make_shared<PopUp_Report>();
    p->addEventListener(PopUp_Report::EVENT_REMOVE, [this](rt::Event&) { ++removes; }, this);
    host.stage().addChild(p);
    host.tick(5);
    p->removeUsingTween();
    host.tick(3);
    p->remove();
    gone = p;
    host.stage().removeChild(p.get());
  }
  host.seconds(2);
  EXPECT_EQ(removes, 1);
  EXPECT_TRUE(gone.expired());
}

}  // namespace

namespace {
// The legends form a row of their own: below the day labels and the "(day)"
// title with a clear gap, so they do not read as more labels of the axis, and
// above the OK button.
TEST_F(ReportPopUp, LegendsSitClearOfTheDayAxis) {
  auto p = open();
  for (int tab : {1, 3}) {
    p->drawChart(tab);
    auto c = p->getDrawChart();
    std::vector<const rt::TextField*> legends;
    for (int k = 0; k < 4; ++k) legends.push_back(c->getLegendTextField(k).get());
    double axisTextBottom = 0;
    for (int i = 0; i < c->numChildren(); ++i) {
      auto t = std::dynamic_pointer_cast<rt::TextField>(c->getChildAt(i));
      if (!t || std::find(legends.begin(), legends.end(), t.get()) != legends.end()) continue;
      if (t->y() >= c->getMaxHeight()) axisTextBottom = std::max(axisTextBottom, t->y() + t->textHeight());
    }
    ASSERT_GT(axisTextBottom, c->getMaxHeight()) << "the day labels and title are under the axis";
    const double okTop = p->ok_btn->getBounds(p.get()).y;
    for (const auto* legend : legends) {
      if (legend->text().empty()) continue;
      EXPECT_GE(legend->y(), axisTextBottom + 4) << "tab " << tab << " " << legend->text();
      EXPECT_LE(c->y() + legend->y() + legend->textHeight(), okTop) << "tab " << tab << " " << legend->text();
    }
  }
}
}  // namespace

namespace {
// Within the first thirty days the fish-caught chart holds every catch of the
// game: its days add up to the fish table's total that the player status
// shows, across normal and monster catches, day changes and a continue.
TEST_F(ReportPopUp, FishCaughtDaysAddUpToTheCatchTotalInTheFirstThirtyDays) {
  auto& fish = DatabaseFish::getInstance();
  auto& saves = SaveLoadManager::getInstance();
  for (int day = 1; day <= 30; ++day) {
    if (day % 3 == 0) fish.addFishFound(3);
    if (day % 4 == 0) fish.addFishFound(10 + day % 5);
    if (day % 7 == 0) fish.addMonsterFishFound(15);
    if (day == 12) {  // saved, and continued as the title menu does it
      ASSERT_TRUE(saves.saveGame());
      state().resetAllData();
      ASSERT_TRUE(saves.loadGame());
    }
    if (day == 23 || day == 30) {
      auto p = open();
      p->drawChart(3);
      double sum = 0;
      for (double v : seriesValues(*p->getDrawChart(), 0, 5)) sum += v;
      EXPECT_NEAR(sum, fish.getTotalNumberOfCatchedFish(), 1e-9) << "day " << day;
      p->remove();
    }
    state().addDay();
  }
  EXPECT_EQ(fish.getTotalNumberOfCatchedFish(), 10 + 7 + 4);
}
}  // namespace
