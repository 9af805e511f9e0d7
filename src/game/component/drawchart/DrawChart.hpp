#pragma once
// A self-contained line chart: a y axis, horizontal grid lines with value labels,
// x labels, up to four series as polylines and a legend per series. Every line
// (grid line, axis, series, legend bar) is its own shape, drawn either at once or
// as a pen moving along it at an even speed on the second tween engine.
//
// Coordinates: the plot area runs from x = startWidth (the y axis) to maxWidth
// and from y = startHeight (top) down to maxHeight (the x axis); y grows
// downwards, so a bigger value sits higher. Nothing is clipped: a value above the
// top of the scale is drawn above the top edge.
//
// remove() kills every drawing still under way and clears the lines before it
// sends EVENT_REMOVE; after it the chart draws nothing more, so a pen that would
// have finished later never touches a chart that is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/TextField.hpp"

class DrawChart : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr const char* FONT = "Century Gothic";
  static constexpr double TEXT_SIZE = 12;
  static constexpr double FIELD_WIDTH = 100;  // a run-time text field's default width
  static constexpr double LEGEND_LINE_LENGTH = 50;
  // Below the x axis: the x title just under the labels, the legends' row further
  // down, clear of both, so that the legends do not read as labels of the axis.
  static constexpr double X_TITLE_GAP = 20;
  static constexpr double LEGEND_ROW_GAP = 42;
  // Pen timings, in seconds.
  static constexpr double SCALE_LINE_DURATION = 0.5;
  static constexpr double SCALE_LINE_FIRST_DELAY = 0.5;
  static constexpr double SCALE_LINE_STAGGER = 0.05;
  static constexpr double AXIS_DURATION = 0.5;
  static constexpr double LEGEND_DURATION = 0.5;
  static constexpr double SERIES_DURATION = 2.5;

  DrawChart(double startWidth = 25, double startHeight = 25, double maxWidth = 500, double maxHeight = 300);
  ~DrawChart() override;

  // Whether lines drawn from now on appear at once (true) or grow over time.
  void setIsDisableAnimation(bool flag = true) { disableAnimation = flag; }
  bool isDisableAnimation() const { return disableAnimation; }

  // The whole chart: the scale, series 1 with legend 0, then series 2..4 with
  // their legends, stopping at the first empty name from series 2 on.
  void drawCompleteChart(const std::string& xTitle, const std::vector<std::string>& xLabels,
                         const std::string& yTitle, const std::vector<double>& yScale, double thickness,
                         const std::string& name1, const std::vector<double>& values1, std::uint32_t colour1 = 0,
                         const std::string& name2 = "", const std::vector<double>& values2 = {},
                         std::uint32_t colour2 = 0, const std::string& name3 = "",
                         const std::vector<double>& values3 = {}, std::uint32_t colour3 = 0,
                         const std::string& name4 = "", const std::vector<double>& values4 = {},
                         std::uint32_t colour4 = 0);
  // Titles, grid lines with value labels, x labels (every labelStep-th shown) and
  // the y axis. The grid line of the first scale value is drawn in the axis style.
  void drawLineScale(const std::string& yTitle, const std::vector<double>& yScale, const std::string& xTitle,
                     const std::vector<std::string>& xLabels, int labelStep = 1, double axisThickness = 0,
                     double gridThickness = 0, std::uint32_t colour = 0, double axisAlpha = 1,
                     double gridAlpha = 0.25);
  void drawLineChart(const std::vector<double>& yScale, const std::vector<double>& values, double thickness = 0,
                     std::uint32_t colour = 0, double alpha = 1);
  // Legend k (0..3): its field shows the name; a 50 px bar runs right from the field's corner.
  void drawLineLegend(int index = 0, const std::string& name = "", double thickness = 0, std::uint32_t colour = 0,
                      double alpha = 1);
  // Clears every line, stops every pen and sends EVENT_REMOVE (once).
  void remove();
  bool isRemoved() const { return removed_; }

  // Where a value and the i-th of n points lie (top: the last scale value).
  double valueToY(double value, double top) const;
  double indexToX(int i, int n) const;

  double getStartWidth() const { return startWidth; }
  double getStartHeight() const { return startHeight; }
  double getMaxWidth() const { return maxWidth; }
  double getMaxHeight() const { return maxHeight; }
  const std::vector<std::shared_ptr<rt::Shape>>& getArrayOfLines() const { return arrayOfLines; }
  std::shared_ptr<rt::TextField> getLegendTextField(int index);
  // The points of a line shape as the pen will have drawn them when it is done.
  std::vector<rt::Point> getLinePoints(const rt::Shape& line) const;
  // Whether every line drawn so far is complete.
  bool isDrawingComplete() const;

 private:
  struct Pen;
  void ensureLegendTextFields();
  void drawLine(std::vector<rt::Point> points, double thickness, std::uint32_t colour, double alpha,
                double duration, double delay);
  void onLineComplete();
  std::shared_ptr<rt::TextField> addText(const std::string& text, rt::TextAlign align);

  double startWidth, startHeight, maxWidth, maxHeight;
  bool disableAnimation = false;
  bool removed_ = false;
  std::vector<std::shared_ptr<rt::Shape>> arrayOfLines;
  std::vector<std::shared_ptr<rt::TextField>> arrayOfLegendTextField;
  std::vector<std::shared_ptr<Pen>> pens_;
};
