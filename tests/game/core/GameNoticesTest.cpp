/*
 * Runs four behaviours of the notice hub against each GameNotice value in the list at the bottom.
 * A test subscribes through the shared hub, announces, then compares what its lambdas recorded.
 * The returned subscription object carries the lifetime: dropping it, by scope or by reset(), must
 * silence the handler, even while an announcement is under way.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/core/GameNotices.hpp"

namespace {

class GameNoticesTest : public ::testing::TestWithParam<GameNotice> {
 protected:
  // The hub is one instance for the whole program, so a handler left by another test could still
  // fire here and touch locals that are gone.
  void SetUp() override { hub.clear(); }
  void TearDown() override { hub.clear(); }
  GameNotices& hub = GameNotices::getInstance();
};

TEST_P(GameNoticesTest, SubscriberHearsOnceWithItsDetailAndOnlyItsNotice) {
  std::vector<int> heard;
  auto sub = hub.subscribe(GetParam(), [&](int d) { heard.push_back(d); });
  hub.announce(GetParam(), 7);
  // The other notices carry 99, so a misrouted one would show up as a second element beside the 7.
  for (int n = 0; n < static_cast<int>(GameNotice::Count); ++n)
    if (static_cast<GameNotice>(n) != GetParam()) hub.announce(static_cast<GameNotice>(n), 99);
  EXPECT_EQ(heard, std::vector<int>{7});
}

TEST_P(GameNoticesTest, DroppedSubscriberIsNeverCalled) {
  int calls = 0;
  {
    auto gone = hub.subscribe(GetParam(), [&](int) { ++calls; });
  }
  auto reset = hub.subscribe(GetParam(), [&](int) { ++calls; });
  reset.reset();
  hub.announce(GetParam());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(hub.subscriberCount(GetParam()), 0u);
}

TEST_P(GameNoticesTest, ChangesDuringANoticeActOnTheRightOnes) {
  // The first subscriber drops the second and adds a third while the notice goes out.
  std::vector<char> order;
  // Declared before the handlers because the first lambda captures them by reference and changes
  // them from inside the call.
  std::optional<GameNotices::Subscription> second, third;
  auto first = hub.subscribe(GetParam(), [&](int) {
    order.push_back('a');
    second.reset();
    if (!third) third = hub.subscribe(GetParam(), [&](int) { order.push_back('c'); });
  });
  second = hub.subscribe(GetParam(), [&](int) { order.push_back('b'); });
  hub.announce(GetParam());
  EXPECT_EQ(order, (std::vector<char>{'a'}));
  // By the second announcement the handler for 'b' is gone and 'c', added during the first, takes
  // part, which gives a, a, c in total.
  hub.announce(GetParam());
  EXPECT_EQ(order, (std::vector<char>{'a', 'a', 'c'}));
}

TEST_P(GameNoticesTest, ASubscriberMayDropItselfWhileCalled) {
  int calls = 0;
  std::optional<GameNotices::Subscription> self;
  self = hub.subscribe(GetParam(), [&](int) {
    ++calls;
    self.reset();  // destroys the handler's own subscription mid-call
  });
  hub.announce(GetParam());
  hub.announce(GetParam());
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryNotice, GameNoticesTest,
                         ::testing::Values(GameNotice::UserMoneyChanged, GameNotice::OwnedFishChanged,
                                           GameNotice::StandStockChanged, GameNotice::GameReset,
                                           GameNotice::FishBred, GameNotice::PlaceUnlocked,
                                           GameNotice::LevelUpShown, GameNotice::TipClosed,
                                           GameNotice::TipDue, GameNotice::GameSaved));

}  // namespace
