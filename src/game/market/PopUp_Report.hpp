#pragma once
// The park report: the last 30 days as a line chart, one tab at a time —
// visitors and fish sold, expense and income, fish caught. A chart shows the
// figures as they were when it was drawn; tapping a tab (also the one shown)
// draws it again with today's figures. It changes no game state.
//
// Day labels: the 30 points run from today - 29 up to today, each labelled with
// its day brought into 1..30, which is also the ring slot the figure is read
// from. The y scale is the smallest multiple of 5 that holds the largest figure
// of the tab (never below 5), in five equal steps.
#include <memory>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"

class DrawChart;

class PopUp_Report : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr double CHART_TICKNESS_1 = 2;
  static constexpr double CHART_TICKNESS_2 = 2;
  static constexpr double CHART_TICKNESS_3 = 2;
  static constexpr int NUMBER_OF_DAYS = 30;
  static constexpr double TAB_RAISED_Y = 102;
  static constexpr double TAB_LOWERED_Y = 112;

  PopUp_Report();
  ~PopUp_Report() override;

  // Slides out to y -480 over 0.5 s, then removes itself.
  void removeUsingTween();
  // Removes the chart, then sends EVENT_REMOVE (once).
  void remove();
  bool isRemoved() const { return removed_; }

  // The chart children (never more than one).
  std::shared_ptr<DrawChart> attachDrawChart(double startWidth, double startHeight, double maxWidth,
                                             double maxHeight);
  std::shared_ptr<DrawChart> getDrawChart(int index = 0) const;
  int getNumberOfDrawChart() const { return static_cast<int>(arrayOfDrawCharts.size()); }
  void removeAllDrawCharts();
  void removeDrawChart(DrawChart* chart);

  // Draws tab 1, 2 or 3 afresh.
  void drawChart(int tab);
  int getChosenTab() const { return chosenTab_; }

  void activateChart1_btn();
  void deactivateChart1_btn();
  void onClickChart1_btn();
  void activateChart2_btn();
  void deactivateChart2_btn();
  void onClickChart2_btn();
  void activateChart3_btn();
  void deactivateChart3_btn();
  void onClickChart3_btn();
  void activateOk_btn();
  void deactivateOk_btn();
  void onClickOk_btn();

  // The day labels of the 30 points ending today, oldest first.
  static std::vector<int> getDayLabels(int today);
  // The top of the y scale for a largest figure.
  static int getScaleTop(int largest);

  std::shared_ptr<rt::SimpleButton> chart1_btn, chart2_btn, chart3_btn, ok_btn;

 private:
  void init();
  void chooseTab(int tab);
  // The key of this pop-up's listeners on its charts (that of its guard).
  const void* listenerKey() const { return static_cast<const rt::DisplayObject*>(this); }

  std::vector<std::shared_ptr<DrawChart>> arrayOfDrawCharts;
  int chosenTab_ = 1;
  bool started_ = false;
  bool sliding_ = false;
  bool removed_ = false;
};
