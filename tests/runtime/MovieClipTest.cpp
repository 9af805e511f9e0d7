// Timeline clips: going to a frame shows exactly that frame's placed children,
// by name, before its script runs; a span keeps its instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

rt::MovieClip::Factory sprite() {
  return [] { return std::make_shared<rt::Sprite>(); };
}

// Frames 1-4: "sky" everywhere, "boat" on 2-3, "fish" on 3, "net" on 4.
std::shared_ptr<rt::MovieClip> harbour() {
  auto mc = std::make_shared<rt::MovieClip>();
  mc->place(1, 4, "sky", sprite());
  mc->place(2, 3, "boat", sprite());
  mc->place(3, 3, "fish", sprite());
  mc->place(4, 4, "net", sprite());
  return mc;
}

std::string namesOf(const rt::MovieClip& mc) {
  std::string s;
  for (auto& c : mc.children()) s += (s.empty() ? "" : ",") + c->name();
  return s;
}

}  // namespace

TEST(MovieClip, GotoAndStopShowsThePlacedChildrenOfTheTargetFrame) {
  struct Case {
    int frame;
    const char* names;
  };
  for (Case c : {Case{1, "sky"}, Case{2, "sky,boat"}, Case{3, "sky,boat,fish"}, Case{4, "sky,net"},
                 Case{1, "sky"}, Case{9, "sky,net"}}) {
    SCOPED_TRACE(c.frame);
    auto mc = harbour();
    mc->gotoAndStop(3);
    mc->gotoAndStop(c.frame);
    EXPECT_EQ(namesOf(*mc), c.names);
    EXPECT_FALSE(mc->isPlaying());
  }
}

TEST(MovieClip, ScriptFindsItsFrameChildrenAndSpanKeepsItsInstance) {
  auto mc = harbour();
  std::shared_ptr<rt::DisplayObject> fishSeen;
  mc->addFrameScript(3, [&] { fishSeen = mc->getChildByName("fish"); });
  mc->gotoAndStop(2);
  auto boat = mc->getChildByName("boat");
  mc->gotoAndStop(3);
  ASSERT_NE(fishSeen, nullptr);
  EXPECT_EQ(mc->getChildByName("boat"), boat);  // same span, same boat
  mc->gotoAndStop(1);
  mc->gotoAndStop(2);
  EXPECT_NE(mc->getChildByName("boat"), boat);  // a new visit builds anew
}

TEST(MovieClip, AddedChildrenStayOnEveryFrameAndTimelineChildrenKeepDepthOrder) {
  auto mc = harbour();
  auto own = std::make_shared<rt::Sprite>();
  own->setName("own");
  mc->addChild(own);
  mc->gotoAndStop(3);
  EXPECT_EQ(namesOf(*mc), "sky,boat,fish,own");
  mc->gotoAndStop(4);
  EXPECT_EQ(namesOf(*mc), "sky,net,own");
}

TEST(MovieClip, ChildThatMovesItsParentWhenShownLeavesTheParentOnTheNewFrame) {
  // A marker on frame 3 sends its clip on to frame 4 as soon as it is on stage.
  rt::HeadlessHost host;
  auto mc = std::make_shared<rt::MovieClip>();
  std::vector<int> scripts;
  mc->place(3, 3, "marker", [&mc] {
    auto m = std::make_shared<rt::Sprite>();
    m->addEventListener(rt::Event::ADDED_TO_STAGE, [&mc](rt::Event&) { mc->gotoAndStop(4); });
    return m;
  });
  mc->place(3, 4, "after", sprite());
  mc->place(4, 4, "game", sprite());
  mc->addFrameScript(3, [&] { scripts.push_back(3); });
  mc->addFrameScript(4, [&] { scripts.push_back(4); });
  host.stage().addChild(mc);
  mc->gotoAndStop(3);
  EXPECT_EQ(mc->currentFrame(), 4);
  EXPECT_EQ(namesOf(*mc), "after,game");
  EXPECT_EQ(scripts, (std::vector<int>{4}));
}

TEST(MovieClip, PlayingClipLoopsOnTheGameClockAndRunsScriptsAfterEveryClipMoved) {
  rt::HeadlessHost host;
  auto mc = harbour();
  std::vector<int> frames;
  auto other = harbour();
  mc->addFrameScript(1, [&] { frames.push_back(mc->currentFrame()); });
  mc->addFrameScript(2, [&] {
    frames.push_back(mc->currentFrame());
    frames.push_back(other->currentFrame());  // the other clip has moved already
  });
  host.stage().addChild(mc);
  host.stage().addChild(other);
  mc->play();
  other->play();
  host.tick(4);  // 2, 3, 4, 1 (first tick also runs frame 1's script for the new clip)
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_EQ(frames, (std::vector<int>{2, 2, 1}));
  // The very first tick did not run frame 1's script (the clip had left it); a
  // stopped new clip does run it once.
  auto fresh = harbour();
  int ran = 0;
  fresh->addFrameScript(1, [&] { ++ran; });
  host.stage().addChild(fresh);
  host.tick(3);
  EXPECT_EQ(ran, 1);
}

TEST(MovieClip, LabelsAndStepping) {
  auto mc = harbour();
  mc->addFrameLabel(3, "catch");
  mc->gotoAndPlay("catch");
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_TRUE(mc->isPlaying());
  EXPECT_EQ(mc->currentLabel(), "catch");
  mc->nextFrame();
  EXPECT_EQ(mc->currentFrame(), 4);
  EXPECT_FALSE(mc->isPlaying());
  mc->nextFrame();
  EXPECT_EQ(mc->currentFrame(), 4);
  mc->gotoAndStop("nowhere");
  EXPECT_EQ(mc->currentFrame(), 4);
  mc->prevFrame();
  EXPECT_EQ(mc->currentFrame(), 3);
}
