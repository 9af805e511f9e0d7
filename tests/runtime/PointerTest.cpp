// Which object the pointer reaches: disabled objects let it through, shapes
// and plain text belong to their container, buttons take it whole.
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Shape.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// The x and y go into the drawing itself; the shape's own position is left alone, so callers can
// still move it or its container.
std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(0x808080);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// Hands back the same pointer with its type kept, so an object can be named inside the expression
// that creates it.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> o, const char* name) {
  o->setName(name);
  return o;
}

// panel (0,0 400x400) holds: a button at 20,20 (100x40) with a plain label over
// it; a disabled overlay at 200,0 (200x100) over a second button, with an
// enabled badge inside; a disabled button at 20,200; a group that keeps its
// children from the pointer at 200,200; a masked clip at 20,300.
struct Scene {
  rt::HeadlessHost host;
  std::shared_ptr<rt::Sprite> panel = named(std::make_shared<rt::Sprite>(), "panel");
  std::shared_ptr<rt::SimpleButton> button = named(std::make_shared<rt::SimpleButton>(rect(0, 0, 100, 40)), "button");
  std::shared_ptr<rt::SimpleButton> under = named(std::make_shared<rt::SimpleButton>(rect(0, 0, 100, 40)), "under");
  std::shared_ptr<rt::SimpleButton> off = named(std::make_shared<rt::SimpleButton>(rect(0, 0, 100, 40)), "off");
  // The order of the addChild calls matters: later children lie above earlier ones. The label must
  // follow the button and the overlay must follow "under", or the tests of what lies below them
  // would prove nothing.
  Scene() {
    host.stage().addChild(panel);
    panel->graphics().beginFill(0xffffff);
    panel->graphics().drawRect(0, 0, 400, 400);
    panel->graphics().endFill();
    panel->addChild(rect(300, 300, 50, 50));  // a plain drawing on the panel

    button->setPosition(20, 20);
    panel->addChild(button);
    // The label starts inside the button's area, so the point (35, 30) is 5 units in from the
    // label's corner and on the button as well.
    auto label = named(std::make_shared<rt::TextField>("Play", rt::TextFormat{}), "label");
    label->setPosition(30, 25);
    panel->addChild(label);

    under->setPosition(220, 20);
    panel->addChild(under);
    auto overlay = named(std::make_shared<rt::Sprite>(), "overlay");
    overlay->graphics().beginFill(0, 0.5);
    // On the stage this covers x 200 to 400 and y 0 to 100, which includes the whole of "under" at
    // x 220 to 320 and y 20 to 60.
    overlay->graphics().drawRect(0, 0, 200, 100);
    overlay->graphics().endFill();
    overlay->setPosition(200, 0);
    overlay->setMouseEnabled(false);
    auto badge = named(std::make_shared<rt::Sprite>(), "badge");
    // With the overlay at (200, 0) this lands at x 350 to 380 and y 60 to 90, clear of "under", so
    // a hit there can only come from the badge or the panel.
    badge->addChild(rect(150, 60, 30, 30));
    overlay->addChild(badge);
    panel->addChild(overlay);

    off->setPosition(20, 200);
    off->setEnabled(false);
    panel->addChild(off);

    auto group = named(std::make_shared<rt::Sprite>(), "group");
    group->setMouseChildren(false);
    group->addChild(named(std::make_shared<rt::Sprite>(), "inner"));
    // The drawing sits two levels down, so the group has to answer for deeper descendants as well
    // as direct children. getChildAt gives the base type, hence the cast before addChild.
    std::static_pointer_cast<rt::Sprite>(group->getChildAt(0))->addChild(rect(0, 0, 50, 50));
    group->setPosition(200, 200);
    panel->addChild(group);

    auto masked = named(std::make_shared<rt::Sprite>(), "masked");
    masked->addChild(rect(0, 0, 100, 50));
    // The mask covers the left half of the 100 wide drawing. With the clip at x 20, stage x 20 to
    // 70 stays reachable, while x 100 is on the drawing but cut away.
    auto window = rect(0, 0, 50, 50);
    masked->addChild(window);
    masked->setMask(window);
    masked->setPosition(20, 300);
    panel->addChild(masked);

    auto hidden = named(std::make_shared<rt::Sprite>(), "hidden");
    hidden->addChild(rect(0, 0, 50, 50));
    hidden->setPosition(300, 200);
    hidden->setVisible(false);
    panel->addChild(hidden);
  }
  std::string targetName(double x, double y) {
    auto t = host.stage().targetAt(x, y);
    // The stage is recognised by its address and other objects by their name. targetAt has to
    // return an object here, since name() is called on it unchecked.
    return t.get() == &host.stage() ? "stage" : t->name();
  }
};

}  // namespace

TEST(Pointer, TargetsFollowEnablingAndDrawingRules) {
  Scene s;
  struct Case {
    double x, y;
    const char* target;
    const char* why;
  };
  const Case cases[] = {
      {50, 30, "button", "a button takes the pointer over its drawing"},
      {35, 30, "button", "a plain text over the button is not a target"},
      {10, 10, "panel", "the panel's own drawing"},
      {320, 320, "panel", "a shape belongs to its container"},
      {250, 30, "under", "a disabled overlay lets the pointer through to what lies below"},
      {360, 70, "badge", "but an enabled child of the disabled overlay takes it"},
      {50, 210, "panel", "a disabled button lets it through"},
      {210, 210, "group", "a group that keeps its children from the pointer takes it itself"},
      {30, 310, "masked", "inside the mask"},
      {100, 310, "panel", "masked out"},
      {310, 210, "panel", "invisible objects catch nothing"},
      {600, 400, "stage", "nothing there but the stage"},
  };
  for (const Case& c : cases) EXPECT_EQ(s.targetName(c.x, c.y), c.target) << c.why;
}

TEST(Pointer, ClickNeedsPressAndReleaseOnTheSameEnabledObjectAndBubbles) {
  Scene s;
  std::string log;
  s.button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) {
    // The cast relies on CLICK being dispatched as a MouseEvent.
    auto& me = static_cast<rt::MouseEvent&>(e);
    log += "button@" + std::to_string(static_cast<int>(me.stageX)) + " ";
  });
  s.panel->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) {
    // While the event bubbles, target() still gives the object that was clicked, not the panel
    // whose listener is running. This is how the log tells a click on the button from one on the
    // panel itself.
    log += std::string("panel<-") + (e.target() == s.button.get() ? "button " : "other ");
  });
  s.off->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { log += "off "; });
  s.host.click(50, 30);
  EXPECT_EQ(log, "button@50 panel<-button ");
  log.clear();
  s.host.pointerDown(50, 30);
  // The press was on the button and the release is on the panel. The panel listens too, so the
  // empty log shows that neither of them got a click.
  s.host.pointerUp(10, 10);  // released elsewhere
  EXPECT_EQ(log, "");
  // The disabled button is passed over, so the panel becomes the target itself and the log says
  // "other"; "off" must not appear.
  s.host.click(50, 210);  // the disabled button
  EXPECT_EQ(log, "panel<-other ");
  log.clear();
  // The same point as the first click now reaches the panel, so disabling takes effect on a button
  // that has already been clicked.
  s.button->setEnabled(false);
  s.host.click(50, 30);
  EXPECT_EQ(log, "panel<-other ");
}

TEST(Pointer, HandCursorAndButtonStatesFollowThePointer) {
  Scene s;
  // The button shows its current state as child 0. Keeping the first drawing lets the last check
  // compare by identity that the button came back to it.
  auto up = s.button->getChildAt(0);
  auto overState = rect(0, 0, 100, 40);
  auto downState = rect(0, 0, 100, 40);
  // The over and down drawings have the same size as the first one, so the pointer stays on the
  // button whichever state is showing.
  s.button->setStates(up, overState, downState, nullptr);
  s.host.pointerMove(50, 30);
  EXPECT_TRUE(s.host.stage().wantsHandCursor());
  EXPECT_EQ(s.button->getChildAt(0), overState);
  s.host.pointerDown(50, 30);
  EXPECT_EQ(s.button->getChildAt(0), downState);
  // The pointer has not left the button, so a release goes back to the over state and not to the
  // up state.
  s.host.pointerUp(50, 30);
  EXPECT_EQ(s.button->getChildAt(0), overState);
  s.host.pointerMove(10, 10);
  EXPECT_FALSE(s.host.stage().wantsHandCursor());
  EXPECT_EQ(s.button->getChildAt(0), up);
  s.host.pointerMove(50, 210);  // over the disabled button
  EXPECT_FALSE(s.host.stage().wantsHandCursor());
}

TEST(Pointer, ButtonRemovedByItsOwnClickHandlerIsSafe) {
  Scene s;
  int clicks = 0;
  s.button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
    ++clicks;
    // This must come before the reset, which would leave get() returning null. Together the two
    // lines drop the panel's and the scene's references while the button's own handler is still
    // running.
    s.panel->removeChild(s.button.get());
    s.button.reset();
  });
  s.host.click(50, 30);
  // With the button gone, the second click falls on the panel and the count stays at 1.
  s.host.click(50, 30);
  EXPECT_EQ(clicks, 1);
}

namespace {

// A fill bar scaled to 0 (a volume at its minimum) has no area: it must not
// catch the pointer anywhere on the stage, nor pass a point hit test.
TEST(Pointer, AnObjectScaledToNothingCatchesNothing) {
  rt::HeadlessHost host;
  auto bar = named(std::make_shared<rt::Sprite>(), "bar");
  bar->addChild(rect(0, -5, 200, 10));
  bar->setPosition(100, 100);
  host.stage().addChild(bar);
  // Scale 1 is the control: it shows that (150, 100) does hit the bar when it has an area, x 100
  // to 300 and y 95 to 105. The far point (700, 400) is off the bar at either scale.
  for (double scale : {0.0, 1.0}) {
    bar->setScaleX(scale);
    const bool shown = scale > 0;
    EXPECT_EQ(host.stage().targetAt(150, 100)->name(), shown ? "bar" : "") << scale;
    EXPECT_EQ(host.stage().targetAt(700, 400)->name(), "") << scale;
    EXPECT_EQ(bar->hitTestPoint(700, 400, true), false) << scale;
    EXPECT_EQ(bar->hitTestPoint(150, 100, true), shown) << scale;
  }
}

}  // namespace
