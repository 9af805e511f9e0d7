// A long run of the whole shell with the market park at its heaviest: every
// species caught (popularity 95), five stands stocked for the whole run, the
// ticket price set to 0 through the gate's pop-up, the day clock at full speed.
// At the start of every day it samples the live display objects, the tweens
// and delayed calls of both engines and the resident memory, prints them, and
// checks that they stay flat from the reference day on:
//   - the last sample lies within 10 % (plus a small allowance) of the
//     reference day's, and
//   - the least-squares trend over the samples from the reference day on would
//     add under 5 % of the mean (plus the allowance) across the whole run,
// so a leak of even one object, tween or call a day fails while the crowd's
// own ups and downs pass. Resident memory may grow by at most 6 MB.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/EnviroZEL.hpp"
#include "game/market/Stand.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/ScriptedPlayer.hpp"

namespace {

// The sanitizer build runs unoptimised and many times slower: a shorter soak there.
#if defined(BV_SANITIZE)
constexpr int DAYS = 3, REFERENCE_DAY = 2;
#else
constexpr int DAYS = 100, REFERENCE_DAY = 10;
#endif

struct Sample {
  int day;
  double objects, tweens, calls, slowTweens, slowCalls, rssMb, visitors;
};

double residentMb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Sample sample(int day, const EnviroZEL& park) {
  auto& main = rt::TweenEngine::main();
  auto& second = rt::TweenEngine::timeline();
  return {day,
          static_cast<double>(rt::DisplayObject::liveCount()),
          static_cast<double>(main.count() - main.countCalls()),
          static_cast<double>(main.countCalls()),
          static_cast<double>(second.count() - second.countCalls()),
          static_cast<double>(second.countCalls()),
          residentMb(),
          static_cast<double>(park.getNumberOfCustomer())};
}

// Growth over the run that the least-squares line through the samples predicts.
double trendGrowth(const std::vector<Sample>& s, double Sample::*field) {
  double n = static_cast<double>(s.size()), sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (auto& v : s) sx += v.day, sy += v.*field, sxx += double(v.day) * v.day, sxy += v.day * (v.*field);
  double denom = n * sxx - sx * sx;
  if (n < 2 || denom == 0) return 0;
  double slope = (n * sxy - sx * sy) / denom;
  return slope * (s.back().day - s.front().day);
}

double mean(const std::vector<Sample>& s, double Sample::*field) {
  double sum = 0;
  for (auto& v : s) sum += v.*field;
  return s.empty() ? 0 : sum / static_cast<double>(s.size());
}

}  // namespace

TEST(ParkSoak, HeaviestCrowdForAHundredDaysStaysFlat) {
  ScriptedPlayer player;
  player.boot();
  ASSERT_TRUE(player.startNewGame());
  player.wait(2);
  auto* park = player.park();
  ASSERT_TRUE(park);
  auto& state = GlobalVariableManager::getInstance();

  // The heaviest crowd: popularity 95, and enough on the stands for every day.
  auto& fish = DatabaseFish::getInstance();
  for (int i = 0; i < 20; ++i) {
    fish.arrayOfNumberOfFishCatched->set(i, 1);
    fish.arrayOfNumberOfMonsterFishCatched->set(i, 1);
  }
  const int types[] = {1, 2, 1, 3, 4};
  for (int slot = 1; slot <= 5; ++slot)
    if (!park->getStandOnSlot(slot)) park->attachStandFromPanel(types[slot - 1], slot);
  for (int slot = 1; slot <= 5; ++slot) {
    auto stand = park->getStandOnSlot(slot);
    ASSERT_TRUE(stand) << slot;
    for (int k = 1; k <= 5; ++k) stand->setNumberOfGoodsStock(k, 1000000);
    stand->updateFormulaAndStartNewCountingDown();
  }
  // Ticket price 0 through the gate, as the player sets it.
  ASSERT_TRUE(player.setTicketPrice(0));
  ASSERT_EQ(state.getTicketPrice(), 0);

  std::vector<Sample> samples;
  int day = state.getDay();
  std::printf("  day  objects  tweens  calls  tweens2  calls2  rss MB  visitors\n");
  player.onTick = [&] {
    if (state.getDay() == day) return;
    day = state.getDay();
    auto s = sample(day, *park);
    std::printf("  %3d  %7.0f  %6.0f  %5.0f  %7.0f  %6.0f  %6.1f  %8.0f\n", s.day, s.objects, s.tweens, s.calls,
                s.slowTweens, s.slowCalls, s.rssMb, s.visitors);
    std::fflush(stdout);
    if (day >= REFERENCE_DAY) samples.push_back(s);
  };
  player.waitFor([&] { return state.getDay() > DAYS; }, (DAYS + 1) * 100.5);
  player.onTick = nullptr;
  ASSERT_GT(state.getDay(), DAYS);
  ASSERT_GE(samples.size(), 3u);
  const auto& first = samples.front();
  const auto& last = samples.back();
  EXPECT_GT(first.visitors, 200) << "a heavy crowd";

  struct Check {
    const char* what;
    double Sample::*field;
    double allowance;
  };
  for (const Check& c : {Check{"display objects", &Sample::objects, 60}, Check{"tweens", &Sample::tweens, 10},
                         Check{"delayed calls", &Sample::calls, 10}, Check{"second-engine tweens", &Sample::slowTweens, 10},
                         Check{"second-engine calls", &Sample::slowCalls, 10}}) {
    SCOPED_TRACE(c.what);
    EXPECT_LE(last.*c.field, first.*c.field * 1.10 + c.allowance) << "day " << last.day << " against day " << first.day;
    EXPECT_LE(trendGrowth(samples, c.field), mean(samples, c.field) * 0.05 + c.allowance);
  }
  EXPECT_LE(last.rssMb - first.rssMb, 6.0) << "resident memory from day " << first.day << " to day " << last.day;
  std::printf("flat from day %d to day %d: objects %.0f -> %.0f (trend %+.1f), tweens %.0f -> %.0f, calls %.0f -> "
              "%.0f, rss %.1f -> %.1f MB\n",
              first.day, last.day, first.objects, last.objects, trendGrowth(samples, &Sample::objects), first.tweens,
              last.tweens, first.calls, last.calls, first.rssMb, last.rssMb);
}
