// The park's gate and report buttons open their pop-ups on top of the park;
// each pop-up's removal takes it off the park and out of its list, and the
// ticket text follows a confirmed price. Removing the park takes them along.
#include <gtest/gtest.h>

#include "ParkFixture.hpp"
#include "game/core/GameNotices.hpp"
#include "game/market/PopUp_Report.hpp"
#include "game/market/PopUp_TicketPrice.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

namespace {

// Clicks by position, at the middle of the object's bounds on the stage, so a pop-up must have
// slid into place before its buttons are clicked. A failed ASSERT leaves only this helper, not the
// test that called it.
void clickOn(ParkStage& s, const rt::DisplayObject& o) {
  rt::Rect r = o.getBounds(nullptr);
  ASSERT_FALSE(r.isEmpty());
  s.stage->click(r.x + r.width / 2, r.y + r.height / 2);
}

void press(ParkStage& s, EnviroZEL& park, const char* button) {
  auto b = park.find<rt::DisplayObject>(button);
  ASSERT_TRUE(b) << button;
  clickOn(s, *b);
}

TEST(ParkPopUps, GateOpensATicketPopUpWhoseOkUpdatesTheGateText) {
  ParkStage s;
  auto& park = s.openPark(2);
  press(s, park, "gate_btn");
  press(s, park, "gate_btn");  // a second one, also while one is open
  ASSERT_EQ(park.getNumberOfPopUp_TicketPrice(), 2);
  auto oldest = park.getPopUp_TicketPrice(0);
  EXPECT_EQ(oldest->parent(), &park);
  // The newer pop-up lies directly above the older one, so it is the one that receives the clicks
  // below.
  EXPECT_EQ(park.getChildIndex(oldest.get()) + 1, park.getChildIndex(park.getPopUp_TicketPrice(1).get()));
  s.seconds(1);
  auto newest = park.getPopUp_TicketPrice(1);
  clickOn(s, *newest->addTicketPrice_btn);
  clickOn(s, *newest->ok_btn);
  // Gives the confirmed pop-up time to slide out; only then is it off the park and out of the
  // list.
  s.seconds(0.6);
  EXPECT_EQ(park.getNumberOfPopUp_TicketPrice(), 1);
  EXPECT_EQ(newest->parent(), nullptr);
  EXPECT_EQ(s.state().getTicketPrice(), 3);
  EXPECT_EQ(park.find<rt::TextField>("ticketPrice_txt")->text(), "3");
  EXPECT_EQ(park.getPopUp_TicketPrice(0), oldest);
}

TEST(ParkPopUps, ReportButtonOpensAReportThatOkTakesOff) {
  ParkStage s;
  auto& park = s.openPark(1);
  press(s, park, "report_btn");
  ASSERT_EQ(park.getNumberOfPopUp_Report(), 1);
  auto report = park.getPopUp_Report();
  EXPECT_EQ(report->getNumberOfDrawChart(), 1);
  s.seconds(1);
  clickOn(s, *report->ok_btn);
  s.seconds(0.6);
  EXPECT_EQ(park.getNumberOfPopUp_Report(), 0);
  EXPECT_EQ(report->parent(), nullptr);
}

TEST(ParkPopUps, OnlyTheTicketTipSlidesTheFirstTicketPopUpOut) {
  ParkStage s;
  auto& park = s.openPark(1);
  press(s, park, "gate_btn");
  press(s, park, "gate_btn");
  s.seconds(1);
  // Kept by pointer, because its index changes from 1 to 0 once the first pop-up is gone.
  auto second = park.getPopUp_TicketPrice(1);
  for (int otherTip : {3, 4, 6}) GameNotices::getInstance().announce(GameNotice::TipClosed, otherTip);
  // The same wait as after the ticket tip below, so a slide started by one of the other tips would
  // have finished by now.
  s.seconds(1);
  ASSERT_EQ(park.getNumberOfPopUp_TicketPrice(), 2);
  GameNotices::getInstance().announce(GameNotice::TipClosed, 5);
  s.seconds(1);
  EXPECT_EQ(park.getNumberOfPopUp_TicketPrice(), 1);
  EXPECT_EQ(park.getPopUp_TicketPrice(0), second);
}

TEST(ParkPopUps, RemovingTheParkRemovesItsOpenPopUps) {
  ParkStage s;
  auto& park = s.openPark(1);
  press(s, park, "report_btn");
  press(s, park, "gate_btn");
  // Held here so that both pop-ups can still be asked about their state after the park has let go
  // of them.
  auto report = park.getPopUp_Report();
  auto ticket = park.getPopUp_TicketPrice();
  // Only a few frames, so the pop-ups are removed while they are still sliding in.
  s.tick(5);
  park.remove();
  EXPECT_TRUE(report->isRemoved());
  EXPECT_TRUE(ticket->isRemoved());
  EXPECT_EQ(park.getNumberOfPopUp_Report(), 0);
  EXPECT_EQ(park.getNumberOfPopUp_TicketPrice(), 0);
  // The name park refers to the object released here, so checks that use it have to stay above
  // this line.
  s.park.reset();
  s.seconds(2);  // nothing left to call back
}

}  // namespace
