// The line chart: where values and points lie, the scale's styles, what the
// complete chart draws, the pen's timing, and removal while pens still move.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/component/drawchart/DrawChart.hpp"
#include "runtime/host/HeadlessHost.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {

using Op = rt::Graphics::Op;

// Length of the path a shape's drawing strokes.
double strokedLength(const rt::Shape& s) {
  double len = 0;
  rt::Point at;
  // Follows the pen through the commands: a MoveTo only sets the position, a LineTo adds the
  // distance from the last one. Tests can thus measure how far an animated line has been drawn.
  for (auto& c : s.graphics().commands()) {
    if (c.op == Op::MoveTo) at = {c.v[0], c.v[1]};
    if (c.op == Op::LineTo) {
      len += std::hypot(c.v[0] - at.x, c.v[1] - at.y);
      at = {c.v[0], c.v[1]};
    }
  }
  return len;
}

// Gives the first line style of the drawing, or null if it has none. The result points into the
// shape's own commands, so use it before the shape is drawn again.
const rt::Graphics::Command* lineStyleOf(const rt::Shape& s) {
  for (auto& c : s.graphics().commands())
    if (c.op == Op::LineStyle) return &c;
  return nullptr;
}

std::vector<std::string> dayLabels(int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(std::to_string(i));
  return v;
}

// Six values with 10 at the top. The line counts and indices in the tests rest on this size: grid
// lines are 0 to 5, the y axis is 6, and the first series is 7.
const std::vector<double> kScale{0, 2, 4, 6, 8, 10};

class DrawChartTest : public ::testing::Test {
 protected:
  // The chart goes on the stage because its pens move with the host's frames. The stage shares
  // ownership, so dropping the returned pointer alone doesn't end the chart.
  std::shared_ptr<DrawChart> make(bool animated) {
    auto c = std::make_shared<DrawChart>(100, 125, 625, 300);
    c->setIsDisableAnimation(!animated);
    c->addEventListener(DrawChart::EVENT_REMOVE, [this](rt::Event&) { ++removes; }, this);
    host.stage().addChild(c);
    return c;
  }
  // The x labels are counted from `a`, so `b` should have as many values.
  void drawTwoSeries(DrawChart& c, const std::vector<double>& a, const std::vector<double>& b) {
    c.drawCompleteChart("(day)", dayLabels(static_cast<int>(a.size())), "(amount)", kScale, 2, "Visitor", a,
                        0x009999, "Fish Sold", b, 0x999900);
  }
  rt::HeadlessHost host;
  int removes = 0;
};

TEST_F(DrawChartTest, ValuesAndPointsSpanThePlotArea) {
  // The plot runs from x 100 to 625 and from y 300 at the bottom up to 125, so it is 525 wide and
  // 175 high. A value lies at 300 - value / top * 175: 5 of 10 gives 212.5. Values over the top
  // aren't clamped (15 of 10 gives 37.5), and a top of 0 puts the point on the base instead of
  // dividing by it.
  DrawChart c(100, 125, 625, 300);
  struct Case {
    double value, top, y;
  } ys[] = {{0, 10, 300}, {10, 10, 125}, {5, 10, 212.5}, {15, 10, 37.5}, {3, 0, 300}};
  for (auto& k : ys) EXPECT_DOUBLE_EQ(c.valueToY(k.value, k.top), k.y) << k.value << " of " << k.top;
  // Points are spread over n - 1 gaps, so the last of 30 lands exactly on 625. With one value or
  // none there is no gap to divide by, and the answer is the left edge.
  struct XCase {
    int i, n;
    double x;
  } xs[] = {{0, 30, 100}, {29, 30, 625}, {1, 2, 625}, {0, 1, 100}, {0, 0, 100}};
  for (auto& k : xs) EXPECT_DOUBLE_EQ(c.indexToX(k.i, k.n), k.x) << k.i << " of " << k.n;
}

TEST_F(DrawChartTest, ThirtyValuesRunFromTheAxisToTheRightEdge) {
  auto c = make(false);
  std::vector<double> v(30, 4);
  // The others, 4 of 10, lie at 300 - 70 = 230; this one reaches the top at 125, which marks the
  // end of the series.
  v.back() = 10;
  c->drawLineChart(kScale, v, 2, 0x009999);
  auto pts = c->getLinePoints(*c->getArrayOfLines().back());
  ASSERT_EQ(pts.size(), 30u);
  EXPECT_DOUBLE_EQ(pts.front().x, 100);
  EXPECT_DOUBLE_EQ(pts.front().y, 230);
  EXPECT_DOUBLE_EQ(pts.back().x, 625);
  EXPECT_DOUBLE_EQ(pts.back().y, 125);
}

TEST_F(DrawChartTest, FirstScaleValueIsTheSolidBaseOthersFaintHairlines) {
  auto c = make(false);
  c->drawLineScale("(amount)", kScale, "(day)", dayLabels(30), 1, 2);
  auto& lines = c->getArrayOfLines();
  ASSERT_EQ(lines.size(), kScale.size() + 1);  // grid lines, then the y axis
  for (size_t k = 0; k < lines.size(); ++k) {
    auto* st = lineStyleOf(*lines[k]);
    ASSERT_NE(st, nullptr) << k;
    bool solid = k == 0 || k == kScale.size();
    EXPECT_DOUBLE_EQ(st->v[0], solid ? 2 : 0) << k;
    EXPECT_DOUBLE_EQ(st->alpha, solid ? 1 : 0.25) << k;
  }
  auto axis = c->getLinePoints(*lines.back());
  ASSERT_EQ(axis.size(), 2u);
  EXPECT_DOUBLE_EQ(axis[0].y, 300);
  EXPECT_DOUBLE_EQ(axis[1].y, 125);
}

TEST_F(DrawChartTest, ScaleLabelsRoundHalvesAwayFromZeroAndSkipByStep) {
  auto c = make(false);
  // Chosen to tell rounding rules apart: adding a half and rounding down would make -2 of -2.5,
  // and rounding halves to even would make 2 of 2.5. The step of 3 keeps every third of the seven
  // x labels.
  c->drawLineScale("", {-2.5, 0.4, 2.5, 7.5}, "", dayLabels(7), 3);
  std::vector<std::string> texts;
  // Goes through the children in display order, so the expected list also fixes the order in which
  // the labels are added.
  for (int i = 0; i < c->numChildren(); ++i)
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(c->getChildAt(i)); t && !t->text().empty())
      texts.push_back(t->text());
  // Legends (empty) are left out; value labels, then x labels 1, 4 and 7.
  EXPECT_EQ(texts, (std::vector<std::string>{"-3", "0", "3", "8", "1", "4", "7"}));
}

TEST_F(DrawChartTest, CompleteChartWithoutAnimationIsFinishedInTheSameFrame) {
  auto c = make(false);
  drawTwoSeries(*c, std::vector<double>(30, 3), std::vector<double>(30, 1));
  // Six grid lines, the axis, two series and two legend bars.
  ASSERT_EQ(c->getArrayOfLines().size(), 11u);
  // No frame has run since the draw call, so without animation everything has to be finished
  // inside that call.
  EXPECT_TRUE(c->isDrawingComplete());
  for (auto& l : c->getArrayOfLines()) {
    EXPECT_FALSE(l->graphics().empty());
    EXPECT_TRUE(l->cacheAsBitmap());
  }
  EXPECT_NEAR(strokedLength(*c->getArrayOfLines()[7]), 525, 1e-9);  // a flat series: the plot width
  EXPECT_EQ(c->getLegendTextField(0)->text(), "Visitor");
  EXPECT_EQ(c->getLegendTextField(1)->text(), "Fish Sold");
  EXPECT_EQ(c->getLegendTextField(2)->text(), "");
}

TEST_F(DrawChartTest, LegendBarRunsFiftyPixelsFromItsFieldCorner) {
  auto c = make(false);
  struct Case {
    int index;
    double x;
  } cases[] = {{0, 625.0 / 6}, {1, 625.0 * 2 / 6}, {2, 625.0 * 4 / 6}, {3, 625.0 * 5 / 6}};
  // The fields stand at one, two, four and five sixths of the right edge, 625, leaving the middle
  // free. The first starts at about 104.17, and its bar ends at 154.17.
  for (auto& k : cases) {
    c->drawLineLegend(k.index, "L" + std::to_string(k.index), 2, 0x990000);
    auto f = c->getLegendTextField(k.index);
    EXPECT_DOUBLE_EQ(f->x(), k.x);
    EXPECT_DOUBLE_EQ(f->y(), 342);  // the legends' own row, clear of the x labels and title
    EXPECT_EQ(f->format().color, 0x000000u);
    auto pts = c->getLinePoints(*c->getArrayOfLines().back());
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_DOUBLE_EQ(pts[0].x, k.x);
    EXPECT_DOUBLE_EQ(pts[1].x, k.x + 50);
    EXPECT_DOUBLE_EQ(pts[1].y, 342);
  }
  c->drawLineLegend(4, "none");  // no fifth legend: ignored
  EXPECT_EQ(c->getArrayOfLines().size(), 4u);
}

TEST_F(DrawChartTest, AnEmptySecondNameStopsAfterSeriesOne) {
  struct Case {
    const char *name2, *name3, *name4;
    size_t series;
  } cases[] = {{"", "Three", "Four", 1}, {"Two", "", "Four", 2}, {"Two", "Three", "", 3}, {"Two", "Three", "Four", 4}};
  for (auto& k : cases) {
    auto c = make(false);
    std::vector<double> v(5, 1);
    c->drawCompleteChart("(day)", dayLabels(5), "(amount)", kScale, 2, "One", v, 1, k.name2, v, 2, k.name3, v, 3,
                         k.name4, v, 4);
    // Each series drawn adds its line and its legend bar to the seven lines of the scale: one
    // series gives 9 lines, four give 15. An empty name also shuts out the series after it, even
    // when those have names.
    EXPECT_EQ(c->getArrayOfLines().size(), kScale.size() + 1 + 2 * k.series) << k.series;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(c->getLegendTextField(i)->text().empty(), static_cast<size_t>(i) >= k.series) << k.series << i;
    // The stage would otherwise keep each case's chart until the test ends.
    host.stage().removeChild(c.get());
  }
}

TEST_F(DrawChartTest, PensMoveAtAnEvenSpeedOnTheirOwnTimes) {
  auto c = make(true);
  // A series that climbs and falls, so the path has segments of unequal length.
  std::vector<double> climb{0, 10, 10, 0, 5};
  // The points are 131.25 apart, and the segments measure 218.75, 131.25, 218.75 and about 157.74.
  // A pen that gave each segment the same time would miss the lengths checked below.
  c->drawCompleteChart("(day)", dayLabels(5), "(amount)", kScale, 2, "One", climb, 0x000099);
  auto& lines = c->getArrayOfLines();
  auto& firstGrid = *lines[0];
  auto& lastGrid = *lines[5];
  auto& axis = *lines[6];
  auto& series = *lines[7];
  double full = 0;
  auto pts = c->getLinePoints(series);
  // The points are known in full before anything is drawn, so the final length can be worked out
  // ahead of the animation.
  for (size_t i = 1; i < pts.size(); ++i) full += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  EXPECT_TRUE(series.graphics().empty());  // nothing before the first frame

  // The axis is done after this half second, and only then does the first grid line start. The
  // series has covered a fifth of its path, as its pen takes 2.5 s in all.
  host.seconds(0.5);
  EXPECT_NEAR(strokedLength(axis), 175, 1e-6);
  EXPECT_TRUE(firstGrid.graphics().empty());
  EXPECT_NEAR(strokedLength(series), full * 0.2, 1e-6);

  host.seconds(0.5);  // 1 s: the first grid line done, the last (from 0.75 s) half drawn
  EXPECT_NEAR(strokedLength(firstGrid), 525, 1e-6);
  EXPECT_NEAR(strokedLength(lastGrid), 525 * 0.5, 1e-6);
  EXPECT_NEAR(strokedLength(series), full * 0.4, 1e-6);
  EXPECT_FALSE(c->isDrawingComplete());

  // Brings the total to 2.5 s, when the series, the last pen still moving, arrives.
  host.seconds(1.5);
  EXPECT_NEAR(strokedLength(series), full, 1e-6);
  EXPECT_TRUE(c->isDrawingComplete());
  for (auto& l : lines) EXPECT_TRUE(l->cacheAsBitmap());
}

TEST_F(DrawChartTest, RemoveMidDrawingClearsLinesAndNoPenComesBack) {
  auto c = make(true);
  drawTwoSeries(*c, {1, 5, 2, 8}, {0, 1, 1, 2});
  // Stops while the series pens are still on their way, since they need 2.5 s.
  host.seconds(0.6);
  c->remove();
  // A second removal has to be harmless and must not send the event again.
  c->remove();
  EXPECT_EQ(removes, 1);
  host.seconds(3);
  // Removal wipes the drawings but leaves the shapes in the list, which is why 11 are still
  // counted below.
  for (auto& l : c->getArrayOfLines()) EXPECT_TRUE(l->graphics().empty());
  // A late draw on a removed chart adds nothing.
  c->drawLineChart(kScale, {1, 2}, 2);
  EXPECT_EQ(c->getArrayOfLines().size(), 11u);
  EXPECT_EQ(c->getLegendTextField(0)->text(), "Visitor");  // texts stay until the chart is taken off
}

TEST_F(DrawChartTest, ChartDroppedWhilePensMoveLeavesNothingBehind) {
  std::weak_ptr<DrawChart> gone;
  {
    auto c = make(true);
    drawTwoSeries(*c, {1, 5, 2, 8}, {0, 1, 1, 2});
    host.tick(3);
    gone = c;
    // Gives up the stage's hold on the chart; the test's own ends with the block. If a tween or
    // listener still owned the chart, the weak pointer would not expire.
    host.stage().removeChild(c.get());
  }
  host.seconds(3);  // the pens' tweens end quietly
  EXPECT_TRUE(gone.expired());
  // The timeline is shared by the whole program, so a tween left here would run on into other
  // tests.
  EXPECT_EQ(rt::TweenEngine::timeline().count(), 0u);
}

TEST_F(DrawChartTest, OddInputsDrawWithoutFault) {
  auto c = make(false);
  // No values and a label step of 0: the y axis is still drawn, and the step must not lead to an
  // endless loop. That axis and the dot are the two lines counted below.
  c->drawLineScale("", {}, "", {}, 0);
  c->drawLineChart({0}, {3});        // a scale topping at 0, one value: a dot on the x axis
  c->drawLineChart(kScale, {});      // nothing to draw
  ASSERT_EQ(c->getArrayOfLines().size(), 2u);
  auto dot = c->getLinePoints(*c->getArrayOfLines().back());
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_DOUBLE_EQ(dot[0].x, 100);
  EXPECT_DOUBLE_EQ(dot[0].y, 300);
}

}  // namespace
