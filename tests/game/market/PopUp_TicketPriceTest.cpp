// The ticket-price pop-up: editing within 0..10, what OK, close and the tip's
// slide-out leave in the game state, the slides, and a pop-up that goes early.
#include <gtest/gtest.h>

#include <string>

#include "game/market/PopUp_TicketPrice.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/tween/TweenEngine.hpp"
#include "support/GameStateFixture.hpp"
#include "support/SoundRecorder.hpp"

namespace {

// The removal counter only covers pop-ups made through open(), and it runs on across them, so a
// test that opens several sets it back to 0 itself.
class TicketPricePopUp : public GameStateTest {
 protected:
  // The game price is set before the pop-up goes on stage, because that is when the pop-up reads
  // it. The second of waiting ends the slide, so the buttons are in reach when the caller clicks
  // them.
  std::shared_ptr<PopUp_TicketPrice> open(int gamePrice) {
    state().setTicketPrice(gamePrice);
    auto p = std::make_shared<PopUp_TicketPrice>();
    p->addEventListener(PopUp_TicketPrice::EVENT_REMOVE, [this](rt::Event&) { ++removes; }, this);
    host.stage().addChild(p);
    host.seconds(1);  // slid in
    return p;
  }
  // '+' and '-' press the plus and minus buttons.
  void press(PopUp_TicketPrice& p, const std::string& keys) {
    // Any character but '+' presses minus. A failed assertion here leaves press only; the calling
    // test goes on.
    for (char k : keys) ASSERT_TRUE(host.clickObject(k == '+' ? *p.addTicketPrice_btn : *p.reduceTicketPrice_btn));
  }
  SoundRecorder sounds;
  int removes = 0;
};

TEST_F(TicketPricePopUp, SlidesInFromTheRightShowingTheGamePrice) {
  state().setTicketPrice(4);
  auto p = std::make_shared<PopUp_TicketPrice>();
  state().setTicketPrice(7);  // read when put on stage, not when made
  host.stage().addChild(p);
  EXPECT_EQ(p->getTicketPrice(), 7);
  EXPECT_EQ(p->ticketPrice_txt->text(), "G 7");
  EXPECT_DOUBLE_EQ(p->x(), 800);
  host.seconds(1);
  EXPECT_NEAR(p->x(), 0, 1e-9);
}

TEST_F(TicketPricePopUp, PlusAndMinusStayWithinTheRangeAndAlwaysDrip) {
  struct Case {
    int start;
    const char* keys;
    const char* text;
  } cases[] = {
      {1, "+", "G 2"},      {10, "+", "G 10"},   {0, "-", "G 0"},      {0, "+++-", "G 2"},
      {9, "+++", "G 10"},   {12, "+", "G 12"},   {12, "-", "G 11"},    {1, "--", "G 0"},
  };
  // A start price above the range is shown as it is: from 12, plus does nothing and minus gives
  // 11. A press that changes nothing still drips, so the drips must equal the number of keys.
  for (auto& c : cases) {
    auto p = open(c.start);
    int drips = sounds.count("drip");
    press(*p, c.keys);
    EXPECT_EQ(p->ticketPrice_txt->text(), c.text) << c.start << " " << c.keys;
    EXPECT_EQ(sounds.count("drip") - drips, static_cast<int>(std::string(c.keys).size())) << c.keys;
    EXPECT_EQ(state().getTicketPrice(), c.start) << "only OK stores the price";
    p->remove();
    host.stage().removeChild(p.get());
  }
}

TEST_F(TicketPricePopUp, OnlyOkStoresTheEditedPrice) {
  struct Case {
    const char* how;
    int start;
    const char* keys;
    int stored;
  } cases[] = {{"ok", 3, "++", 5}, {"ok", 3, "", 3}, {"close", 3, "++", 3}, {"tip", 3, "--", 3}};
  for (auto& c : cases) {
    removes = 0;
    auto p = open(c.start);
    press(*p, c.keys);
    std::string how = c.how;
    if (how == "ok") {
      ASSERT_TRUE(host.clickObject(*p->ok_btn));
    }
    if (how == "close") {
      ASSERT_TRUE(host.clickObject(*p->close_btn));
    }
    if (how == "tip") p->removeUsingTween();
    // The boundary is exact: after 14 ticks the removal has not been reported, and the fifteenth
    // reports it with the panel at -800.
    host.tick(14);
    EXPECT_EQ(removes, 0) << how << ": still sliding";
    host.tick(1);
    EXPECT_EQ(removes, 1) << how;
    EXPECT_NEAR(p->x(), -800, 1e-9) << how;
    EXPECT_EQ(state().getTicketPrice(), c.stored) << how;
    host.stage().removeChild(p.get());
  }
}

TEST_F(TicketPricePopUp, ButtonsWorkWhileSlidingOutAndNotAfterRemoval) {
  auto p = open(2);
  ASSERT_TRUE(host.clickObject(*p->close_btn));
  host.tick(3);
  // The price opened at 2, so this edit makes 3, and OK stores it although the slide-out has
  // already begun.
  press(*p, "+");
  ASSERT_TRUE(host.clickObject(*p->ok_btn));  // a second slide-out request: one removal still
  EXPECT_EQ(state().getTicketPrice(), 3);
  host.seconds(1);
  EXPECT_EQ(removes, 1);
  EXPECT_TRUE(p->isRemoved());
  int drips = sounds.count("drip");
  // The slide ended at -800, where a click would miss anyway and the checks below would prove
  // nothing.
  p->setX(0);  // back in reach of the pointer
  host.clickObject(*p->addTicketPrice_btn);
  host.clickObject(*p->ok_btn);
  EXPECT_EQ(sounds.count("drip"), drips);
  EXPECT_EQ(p->getTicketPrice(), 3);
}

// The slide is cut off after 5 ticks, when the test gives up its own pointer with the block. A
// running slide must neither keep the pop-up alive nor report a removal later.
TEST_F(TicketPricePopUp, APopUpDroppedMidSlideEndsQuietly) {
  std::weak_ptr<PopUp_TicketPrice> gone;
  {
    auto p = open(5);
    p->removeUsingTween();
    host.tick(5);
    gone = p;
    host.stage().removeChild(p.get());
  }
  host.seconds(1);
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(removes, 0);
  EXPECT_EQ(state().getTicketPrice(), 5);
}

}  // namespace

namespace {

TEST_F(TicketPricePopUp, AButtonHeldPastItsPopUpCallsNothing) {
  std::shared_ptr<rt::SimpleButton> ok;
  {
    auto p = open(4);
    // The edited price differs from the stored 4, so a store by mistake would show.
    p->setTicketPrice(9);
    ok = p->ok_btn;
    host.stage().removeChild(p.get());
  }
  rt::MouseEvent click(rt::MouseEvent::CLICK, true, 0, 0);
  // The event is sent straight to the button, since it has left the stage and no pointer can reach
  // it.
  ok->dispatchEvent(click);
  EXPECT_EQ(state().getTicketPrice(), 4);
  EXPECT_EQ(sounds.count("drip"), 0);
}

}  // namespace
