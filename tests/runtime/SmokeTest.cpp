/*
 * Runs a playing clip on a stage through the frame loop, then checks that the count of live
 * display objects falls only when the last owner lets go.
 */
#include <gtest/gtest.h>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/host/FrameLoop.hpp"
#include "runtime/tween/TweenEngine.hpp"

TEST(RuntimeSmoke, ClipOnStageTicks) {
  rt::Stage stage;
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setTotalFrames(3);
  clip->play();
  stage.addChild(clip);
  rt::FrameLoop loop(stage);
  // From frame 1, two ticks lead to 2 and 3, the last frame, so no wrap is involved.
  loop.ticks(2);
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(RuntimeSmoke, LiveCountFollowsObjectsWhereverTheyAreHeld) {
  // Compared with a starting count, not zero.
  const auto before = rt::DisplayObject::liveCount();
  auto box = std::make_shared<rt::MovieClip>();
  auto kept = std::make_shared<rt::MovieClip>();
  box->addChild(kept);
  box->addChild(std::make_shared<rt::MovieClip>());
  EXPECT_EQ(rt::DisplayObject::liveCount(), before + 3);
  box->removeChild(kept.get());
  box.reset();  // takes its other child along; the one held here stays
  EXPECT_EQ(rt::DisplayObject::liveCount(), before + 1);
  kept.reset();
  EXPECT_EQ(rt::DisplayObject::liveCount(), before);
}
