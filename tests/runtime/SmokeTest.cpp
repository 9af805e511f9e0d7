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
  loop.ticks(2);
  EXPECT_EQ(clip->currentFrame(), 3);
}
