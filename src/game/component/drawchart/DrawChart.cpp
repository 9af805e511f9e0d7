/*
 * Draws line charts whose lines grow along their paths. The scale, series and legend calls turn
 * their input into points and pass them to drawLine, which makes a shape and a pen and tweens the
 * pen's progress from 0 to 1. Each update redraws the shape up to that progress, and completion
 * marks the pen done, which isDrawingComplete reads. Scale and series must be given the same
 * yScale, because its last entry sets the height of both. After remove, further drawing calls do
 * nothing.
 */
#include "game/component/drawchart/DrawChart.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/events/Event.hpp"
#include "runtime/tween/TweenEngine.hpp"

// One line's pen: how far along its path it has got (0..1), tweened on the
// second engine. The tween holds it weakly, so a pen whose chart is gone just stops.
struct DrawChart::Pen : rt::Tweenable {
  std::weak_ptr<rt::Shape> shape;
  std::vector<rt::Point> points;
  std::vector<double> reach;  // path length up to each point
  double thickness = 0, alpha = 1;
  std::uint32_t colour = 0;
  double progress = 0;
  bool done = false;

  // The property name is ignored, as progress is the one value a pen has to tween.
  bool getTweenProperty(std::string_view, double& out) const override {
    out = progress;
    return true;
  }
  void setTweenProperty(std::string_view, double v) override { progress = std::clamp(v, 0.0, 1.0); }

  // Must run once the points are set, because redraw reads reach. Points (0,0), (3,4), (3,10) give
  // 0, 5, 11.
  void measure() {
    reach.assign(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i)
      reach[i] = reach[i - 1] + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  }

  // Finished segments plus the part of the current one the pen has reached.
  void redraw() {
    auto s = shape.lock();
    if (!s || points.empty()) return;
    auto& g = s->graphics();
    g.clear();
    if (progress <= 0) return;
    g.lineStyle(thickness, colour, alpha);
    g.moveTo(points[0].x, points[0].y);
    if (points.size() == 1) {  // a lone value: a dot where it lies
      g.lineTo(points[0].x, points[0].y);
      return;
    }
    // Progress is measured by length, not by point count, so the pen moves evenly over long and
    // short segments. With reach 0, 5, 11 and progress 0.5 the target is 5.5: the first segment is
    // drawn whole and the second for 0.5 / 6 of its length, ending at (3, 4.5).
    double target = progress * reach.back();
    for (size_t i = 1; i < points.size(); ++i) {
      // The test on progress draws the last point even if rounding leaves the target slightly
      // short of the full length.
      if (reach[i] <= target || progress >= 1) {
        g.lineTo(points[i].x, points[i].y);
        continue;
      }
      double seg = reach[i] - reach[i - 1];
      double t = seg > 0 ? (target - reach[i - 1]) / seg : 1;
      g.lineTo(points[i - 1].x + (points[i].x - points[i - 1].x) * t,
               points[i - 1].y + (points[i].y - points[i - 1].y) * t);
      break;
    }
  }
};

// The four numbers are edges, not sizes: maxWidth is the x of the right edge and maxHeight the y
// of the bottom one.
DrawChart::DrawChart(double startWidth_, double startHeight_, double maxWidth_, double maxHeight_)
    : startWidth(startWidth_), startHeight(startHeight_), maxWidth(maxWidth_), maxHeight(maxHeight_) {
  // A picture, not a control.
  setMouseEnabled(false);
  setMouseChildren(false);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { ensureLegendTextFields(); }, this);
}

DrawChart::~DrawChart() {
  // Tweens are aimed at the pens, not at the chart, so they have to be stopped pen by pen.
  for (auto& p : pens_) rt::TweenEngine::timeline().killTweensOf(p.get());
}

double DrawChart::valueToY(double value, double top) const {
  // A scale topping at 0 has no height: everything lies on the x axis.
  if (top == 0) return maxHeight;
  // Y grows downwards, so 0 lies on maxHeight and top on startHeight. With edges 20 and 220 and
  // top 100, a value of 25 gives 220 - 50 = 170. Nothing is clamped: a value above top is drawn
  // above the scale.
  return maxHeight - value / top * (maxHeight - startHeight);
}

double DrawChart::indexToX(int i, int n) const {
  // A single point goes to the left edge, which also avoids dividing by zero. Otherwise the first
  // and last points lie on the two edges: five points from 40 to 440 are 100 apart.
  if (n < 2) return startWidth;
  return startWidth + i * (maxWidth - startWidth) / (n - 1);
}

std::shared_ptr<rt::TextField> DrawChart::addText(const std::string& text, rt::TextAlign align) {
  rt::TextFormat f;
  f.font = FONT;
  f.size = TEXT_SIZE;
  f.color = 0x000000;
  f.align = align;
  auto t = std::make_shared<rt::TextField>(text, f, FIELD_WIDTH);
  t->setMouseEnabled(false);
  addChild(t);
  return t;
}

void DrawChart::ensureLegendTextFields() {
  // Both staging and the first legend lookup come here, in either order; this check keeps the row
  // from being built twice.
  if (!arrayOfLegendTextField.empty()) return;
  // Legends 0..3 sit in their own row under the x title, at 1/6, 2/6, 4/6 and
  // 5/6 of maxWidth.
  for (double sixth : {1.0, 2.0, 4.0, 5.0}) {
    auto t = addText("", rt::TextAlign::Left);
    // With maxWidth 600 the fields start at 100, 200, 400 and 500.
    t->setPosition(maxWidth * sixth / 6, maxHeight + LEGEND_ROW_GAP);
    arrayOfLegendTextField.push_back(t);
  }
}

std::shared_ptr<rt::TextField> DrawChart::getLegendTextField(int index) {
  ensureLegendTextFields();
  if (index < 0 || index >= static_cast<int>(arrayOfLegendTextField.size())) return nullptr;
  return arrayOfLegendTextField[index];
}

void DrawChart::drawCompleteChart(const std::string& xTitle, const std::vector<std::string>& xLabels,
                                  const std::string& yTitle, const std::vector<double>& yScale, double thickness,
                                  const std::string& name1, const std::vector<double>& values1,
                                  std::uint32_t colour1, const std::string& name2,
                                  const std::vector<double>& values2, std::uint32_t colour2,
                                  const std::string& name3, const std::vector<double>& values3,
                                  std::uint32_t colour3, const std::string& name4,
                                  const std::vector<double>& values4, std::uint32_t colour4) {
  // The scale is drawn first so that the series lie over its grid lines.
  drawLineScale(yTitle, yScale, xTitle, xLabels, 1, thickness);
  struct Series {
    const std::string& name;
    const std::vector<double>& values;
    std::uint32_t colour;
  };
  const Series series[] = {{name1, values1, colour1}, {name2, values2, colour2},
                           {name3, values3, colour3}, {name4, values4, colour4}};
  for (int k = 0; k < 4; ++k) {
    // The first series is drawn even without a name. After that the first empty name ends the
    // list, so an empty name2 also drops the third and fourth series.
    if (k > 0 && series[k].name.empty()) break;
    drawLineChart(yScale, series[k].values, thickness, series[k].colour);
    drawLineLegend(k, series[k].name, thickness, series[k].colour);
  }
}

void DrawChart::drawLineScale(const std::string& yTitle, const std::vector<double>& yScale,
                              const std::string& xTitle, const std::vector<std::string>& xLabels, int labelStep,
                              double axisThickness, double gridThickness, std::uint32_t colour, double axisAlpha,
                              double gridAlpha) {
  if (removed_) return;
  auto xt = addText(xTitle, rt::TextAlign::Center);
  xt->setPosition(maxWidth / 2, maxHeight + X_TITLE_GAP);

  auto yt = addText(yTitle, rt::TextAlign::Right);
  yt->setPosition(startWidth - yt->width() - 10, startHeight - yt->textHeight() - 10);

  // The last entry is taken as the top, so yScale has to be in ascending order.
  const double top = yScale.empty() ? 0 : yScale.back();
  for (size_t k = 0; k < yScale.size(); ++k) {
    double v = yScale[k];
    double y = valueToY(v, top);
    // The lowest entry marks the x axis and gets the axis style; the others get the grid style.
    bool axis = v == yScale.front();
    drawLine({{startWidth, y}, {maxWidth, y}}, axis ? axisThickness : gridThickness, colour,
             axis ? axisAlpha : gridAlpha, SCALE_LINE_DURATION, SCALE_LINE_FIRST_DELAY + SCALE_LINE_STAGGER * k);
    // Only the label is rounded, the line stays at the exact value: 12.5 reads 13 but is drawn at
    // 12.5.
    auto label = addText(std::to_string(static_cast<long long>(std::round(v))), rt::TextAlign::Right);
    label->setPosition(startWidth - label->width() - 10, y - label->textHeight() / 2);
  }

  const int n = static_cast<int>(xLabels.size());
  // A step of 0 or less would keep the loop below from ending.
  const int step = std::max(1, labelStep);
  for (int i = 0; i < n; i += step) {
    auto label = addText(xLabels[i], rt::TextAlign::Center);
    // The position uses the full label count, so skipped labels leave gaps and the rest stay under
    // their points. Seven labels with step 2 show 0, 2, 4 and 6.
    label->setPosition(indexToX(i, n) - label->width() / 2, maxHeight);
  }

  drawLine({{startWidth, maxHeight}, {startWidth, startHeight}}, axisThickness, colour, axisAlpha, AXIS_DURATION, 0);
}

void DrawChart::drawLineChart(const std::vector<double>& yScale, const std::vector<double>& values, double thickness,
                              std::uint32_t colour, double alpha) {
  if (removed_ || values.empty()) return;
  const double top = yScale.empty() ? 0 : yScale.back();
  const int n = static_cast<int>(values.size());
  std::vector<rt::Point> points;
  points.reserve(values.size());
  // Points are spread by the number of values, so they meet the x labels only when both lists have
  // the same length.
  for (int i = 0; i < n; ++i) points.push_back({indexToX(i, n), valueToY(values[i], top)});
  drawLine(std::move(points), thickness, colour, alpha, SERIES_DURATION, 0);
}

void DrawChart::drawLineLegend(int index, const std::string& name, double thickness, std::uint32_t colour,
                               double alpha) {
  if (removed_) return;
  auto field = getLegendTextField(index);
  if (!field) return;
  field->setText(name);
  field->setColor(0x000000);
  // The sample line starts at the field's own position and so runs along its top edge.
  drawLine({{field->x(), field->y()}, {field->x() + LEGEND_LINE_LENGTH, field->y()}}, thickness, colour, alpha,
           LEGEND_DURATION, 0);
}

// Common end of the scale, series and legend calls. The chart keeps both the shape and the pen,
// since the tween and its callbacks do not keep them alive.
void DrawChart::drawLine(std::vector<rt::Point> points, double thickness, std::uint32_t colour, double alpha,
                         double duration, double delay) {
  auto shape = std::make_shared<rt::Shape>();
  addChild(shape);
  arrayOfLines.push_back(shape);

  auto pen = std::make_shared<Pen>();
  pen->shape = shape;
  pen->points = std::move(points);
  pen->thickness = thickness;
  pen->colour = colour;
  pen->alpha = alpha;
  pen->measure();
  pens_.push_back(pen);

  // Without animation the line is finished within this call and no tween is made, so duration and
  // delay have no effect.
  if (disableAnimation) {
    pen->progress = 1;
    pen->done = true;
    pen->redraw();
    onLineComplete();
    return;
  }
  // Strong pointers in the callbacks would let a running tween keep the pen and chart alive.
  std::weak_ptr<Pen> weakPen = pen;
  std::weak_ptr<DisplayObject> self = sharedSelf();
  rt::TweenVars vars;
  vars.props = {{"progress", 1}};
  vars.delay = delay;
  vars.onUpdate = [weakPen] {
    if (auto p = weakPen.lock()) p->redraw();
  };
  vars.onComplete = [weakPen, self] {
    auto p = weakPen.lock();
    auto chart = std::dynamic_pointer_cast<DrawChart>(self.lock());
    // A tween that ends after the chart was removed or destroyed must not touch it.
    if (!p || !chart || chart->removed_) return;
    p->done = true;
    chart->onLineComplete();
  };
  rt::TweenEngine::timeline().to(pen, duration, std::move(vars));
}

void DrawChart::onLineComplete() {
  // Finished lines become pictures; only the pens still moving are stroked each frame.
  for (auto& line : arrayOfLines) line->setCacheAsBitmap(true);
}

bool DrawChart::isDrawingComplete() const {
  // A chart without any lines counts as complete.
  return std::all_of(pens_.begin(), pens_.end(), [](const std::shared_ptr<Pen>& p) { return p->done; });
}

// Finds the pen by the shape's address and returns a copy of its full path, however far it is
// drawn; an unknown shape gives an empty list.
std::vector<rt::Point> DrawChart::getLinePoints(const rt::Shape& line) const {
  for (auto& p : pens_)
    if (p->shape.lock().get() == &line) return p->points;
  return {};
}

void DrawChart::remove() {
  if (removed_) return;
  removed_ = true;
  // Tweens are stopped before the shapes are cleared, or the next update would draw the lines
  // again.
  for (auto& p : pens_) rt::TweenEngine::timeline().killTweensOf(p.get());
  for (auto& line : arrayOfLines) line->graphics().clear();
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
