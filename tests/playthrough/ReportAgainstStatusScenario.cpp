// A player fishes at the lake over several days, quits and continues, fishes
// again, then reads the park report's fish-caught chart and the player status
// on the map, as on screen. Within the first thirty days the chart's days add
// up to the fish caught that the status shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/component/drawchart/DrawChart.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/mainmenu/PopUp_PlayerStatus.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/PopUp_Report.hpp"
#include "runtime/display/TextField.hpp"
#include "support/ScriptedPlayer.hpp"

namespace {

// The chart's one series read back from its drawing: the top of the scale is
// its highest value label (left of the axis, above the day labels), each
// point's height a share of it.
double sumOfSeries(const DrawChart& chart) {
  double top = 0;
  for (const auto& child : chart.children())
    if (auto t = std::dynamic_pointer_cast<rt::TextField>(child);
        t && t->x() < chart.getStartWidth() && t->y() < chart.getMaxHeight())
      top = std::max(top, std::atof(t->text().c_str()));
  // Six scale lines and the axis come first, then the series.
  const auto points = chart.getLinePoints(*chart.getArrayOfLines().at(7));
  double sum = 0;
  for (const auto& p : points)
    sum += (chart.getMaxHeight() - p.y) / (chart.getMaxHeight() - chart.getStartHeight()) * top;
  return sum;
}

TEST(ReportAgainstStatus, FishCaughtChartAddsUpToThePlayerStatusOverDaysAndAContinue) {
  ScriptedPlayer player;
  player.boot();
  ASSERT_TRUE(player.startNewGame());
  player.wait(2);
  auto& state = GlobalVariableManager::getInstance();
  auto fishADay = [&](int casts) {
    ASSERT_TRUE(player.backToMap());
    ASSERT_TRUE(player.travel(KAVMap::PLACE_LAKE));
    for (int i = 0; i < casts; ++i) player.fishOnce();
    ASSERT_TRUE(player.backToMap());
    const int day = state.getDay();
    ASSERT_TRUE(player.waitFor([&] { return state.getDay() > day; }, 110));
  };
  for (int casts : {3, 2, 3}) fishADay(casts);
  ASSERT_TRUE(player.leaveMapForTitle());
  player.boot();
  ASSERT_TRUE(player.continueGame());
  player.wait(2);
  for (int casts : {2, 3}) fishADay(casts);
  ASSERT_TRUE(player.travel(KAVMap::PLACE_LAKE));
  player.fishOnce();  // today's catches are on the chart too
  ASSERT_GE(player.landed(), 4) << "too few fish to compare";

  ASSERT_TRUE(player.backToMap());
  ASSERT_TRUE(player.travel(KAVMap::PLACE_MARKET));
  player.wait(2);  // the tips that the park offers are answered meanwhile
  ASSERT_TRUE(player.click("report_btn", player.park()));
  player.wait(1.2);
  auto report = player.park()->getPopUp_Report();
  ASSERT_TRUE(report);
  ASSERT_TRUE(player.click("chart3_btn", report.get()));
  const double charted = sumOfSeries(*report->getDrawChart());
  ASSERT_TRUE(player.click("ok_btn", report.get()));
  player.wait(1);

  ASSERT_TRUE(player.backToMap());
  player.wait(1);
  ASSERT_TRUE(player.click("playerStatus_btn", player.map()));
  player.wait(1.2);
  auto status = player.map()->getPopUp_PlayerStatus();
  ASSERT_TRUE(status);
  auto caught = status->find<rt::TextField>("fishCatched_txt");
  ASSERT_TRUE(caught);
  EXPECT_NEAR(charted, std::atof(caught->text().c_str()), 1e-6) << "on day " << state.getDay();
  EXPECT_EQ(std::atoi(caught->text().c_str()), DatabaseFish::getInstance().getTotalNumberOfCatchedFish());
  EXPECT_LE(state.getDay(), 30);
}

}  // namespace
