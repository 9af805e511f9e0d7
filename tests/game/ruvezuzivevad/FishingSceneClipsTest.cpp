/*
 * Puts the fishing display clips on a headless stage and checks which art holder or frame they
 * pick for the current loadout. The loadout sits in the fixture's recording services, and a clip
 * takes it up when it goes on stage, so a test sets services->bait or services->rod before it
 * stages the clip. A bait display also sends an event that its owner may answer through setIdFish:
 * with a real fish it shows that fish, otherwise it stays on the bait.
 */
#include <gtest/gtest.h>

#include "game/ruvezuzivevad/FishingSceneAnimationBait.hpp"
#include "game/ruvezuzivevad/FishingSceneAnimationRod.hpp"
#include "game/ruvezuzivevad/FishingTestSupport.hpp"
#include "game/ruvezuzivevad/SingleBaitThrow.hpp"
#include "game/ruvezuzivevad/SingleLinePull.hpp"
#include "game/ruvezuzivevad/SingleLineThrow.hpp"
#include "game/ruvezuzivevad/fishingsceneanimationbait/FishingSceneAnimationBait1.hpp"
#include "runtime/art/ClassRegistry.hpp"

using fishingtest::FishingFixture;

namespace {

class DisplayClips : public FishingFixture {
 protected:
  // Creates a clip by its registered class name, as timeline art would be, and stages it, which
  // starts it. The result is null, with nothing staged, when the created object is not a T, so
  // callers assert on it before use.
  template <class T>
  std::shared_ptr<T> made(const char* name) {
    auto clip = std::dynamic_pointer_cast<T>(rt::ClassRegistry::instance().create(name));
    if (clip) host.stage().addChild(clip);
    return clip;
  }
  // Holders carry the class name they were made from.
  static bool isHolder(const std::shared_ptr<rt::MovieClip>& holder, const std::string& name) {
    // The registry check makes sure that the name belongs to a registered class and was not just
    // set on some clip.
    return holder && holder->name() == name && rt::ClassRegistry::instance().has(name);
  }
  std::shared_ptr<FishingSceneAnimationBait> bait() {
    return made<FishingSceneAnimationBait>("ruvezuzivevad.FishingSceneAnimationBait");
  }
};

TEST_F(DisplayClips, BaitDisplayShowsTheBaitInUseAndAsksOnce) {
  int asks = 0;
  host.stage().addEventListener(FishingSceneAnimationBait::EVENT_SET_ID_FISH_GOTTEN, [&](rt::Event&) { ++asks; });
  for (int b = 1; b <= 5; ++b) {
    services->bait = b;
    auto display = bait();
    ASSERT_TRUE(display);
    // Holder numbers run one ahead of the bait ids: bait 1 shows holder 2 and bait 5 shows holder
    // 6. Holder 1 is the one for a hooked fish.
    EXPECT_TRUE(isHolder(display->fishingSceneAnimationBait_mc,
                         "ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait" + std::to_string(b + 1)))
        << b;
    EXPECT_EQ(display->numChildren(), 1);
    // The earlier displays stay on the stage, so the running total equals b only if a new display
    // asks once and the old ones do not ask again.
    EXPECT_EQ(asks, b);
  }
}

TEST_F(DisplayClips, SetIdFishPutsUpTheHookedFishAndResetBringsTheBaitBack) {
  services->bait = 5;
  auto display = bait();
  // The pair -1, -1 means that nothing is hooked, so the bait holder must stay up.
  display->setIdFish(-1, -1);
  EXPECT_FALSE(std::dynamic_pointer_cast<FishingSceneAnimationBait1>(display->fishingSceneAnimationBait_mc));
  display->setIdFish(7, 2);
  auto hooked = std::dynamic_pointer_cast<FishingSceneAnimationBait1>(display->fishingSceneAnimationBait_mc);
  ASSERT_TRUE(hooked);
  EXPECT_EQ(display->numChildren(), 1);
  EXPECT_EQ(fishingtest::speciesOf(*hooked)->currentFrame(), 7);
  // Sizes count from 0 and frames from 1, so size 2 stands on frame 3. The species id is used as
  // the frame unchanged.
  EXPECT_EQ(fishingtest::sizeFrameOf(*hooked), 3);
  // Reset shows the bait in use at that moment.
  services->bait = 2;
  display->resetBait();
  EXPECT_EQ(display->numChildren(), 1);
  EXPECT_TRUE(isHolder(display->fishingSceneAnimationBait_mc,
                       "ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait3"));
  display->removeBait();
  EXPECT_EQ(display->numChildren(), 0);
}

TEST_F(DisplayClips, AnAnswerBeforeTheStartIsKept) {
  auto display = std::make_shared<FishingSceneAnimationBait>();
  // The display has no parent yet, so the fish has to be remembered until staging builds the
  // holder; falling back to the bait then would lose the answer.
  display->setIdFish(12, 1);
  host.stage().addChild(display);
  EXPECT_TRUE(std::dynamic_pointer_cast<FishingSceneAnimationBait1>(display->fishingSceneAnimationBait_mc));
  EXPECT_EQ(display->numChildren(), 1);
}

TEST_F(DisplayClips, UnansweredAsInTheStatusPopUpTheDisplayKeepsTheBait) {
  services->bait = 3;
  auto popUp = std::make_shared<rt::MovieClip>();
  // Not built with made(), because both clips must be inside the pop-up, named and set to their
  // frames, before the pop-up reaches the stage and starts them.
  auto display = std::dynamic_pointer_cast<FishingSceneAnimationBait>(
      rt::ClassRegistry::instance().create("ruvezuzivevad.FishingSceneAnimationBait"));
  auto rod = std::dynamic_pointer_cast<FishingSceneAnimationRod>(
      rt::ClassRegistry::instance().create("ruvezuzivevad.FishingSceneAnimationRod"));
  ASSERT_TRUE(display && rod);
  display->setName("bait_mc");
  rod->setName("rood_mc");
  popUp->addChild(display);
  popUp->addChild(rod);
  display->gotoAndStop(1 + 3);
  rod->gotoAndStop(4);
  services->rod = 4;
  host.stage().addChild(popUp);
  EXPECT_TRUE(isHolder(display->fishingSceneAnimationBait_mc,
                       "ruvezuzivevad.fishingsceneanimationbait.FishingSceneAnimationBait4"));
  EXPECT_TRUE(isHolder(rod->fishingSceneAnimationRod_mc,
                       "ruvezuzivevad.fishingsceneanimationrod.FishingSceneAnimationRod4"));
  EXPECT_EQ(rod->numChildren(), 1);
}

TEST_F(DisplayClips, LineAndFlightClipsShowTheRodInUse) {
  for (int r = 1; r <= 4; ++r) {
    services->rod = r;
    auto lineThrow = made<SingleLineThrow>("ruvezuzivevad.SingleLineThrow");
    auto linePull = made<SingleLinePull>("ruvezuzivevad.SingleLinePull");
    auto flight = made<SingleBaitThrow>("ruvezuzivevad.SingleBaitThrow");
    auto rod = made<FishingSceneAnimationRod>("ruvezuzivevad.FishingSceneAnimationRod");
    ASSERT_TRUE(lineThrow && linePull && flight && rod);
    // The casts give the braced list a single element type, which the range loop needs.
    for (rt::MovieClip* clip : {(rt::MovieClip*)lineThrow.get(), (rt::MovieClip*)linePull.get(), (rt::MovieClip*)flight.get()})
      EXPECT_EQ(clip->currentFrame(), r);
    EXPECT_TRUE(isHolder(rod->fishingSceneAnimationRod_mc,
                         "ruvezuzivevad.fishingsceneanimationrod.FishingSceneAnimationRod" + std::to_string(r)));
    // The flight waits for the cast; the clips keep their frame when the loadout changes.
    auto inner = flight->getChild<rt::MovieClip>("bait_mc");
    ASSERT_TRUE(inner);
    tick(3);
    EXPECT_EQ(inner->currentFrame(), 1);
    // Picks a rod that differs from r in all four rounds: 1, 2, 3 give 2, 3, 4, and 4 wraps round
    // to 1. With the same rod the frame check below would prove nothing.
    services->rod = 1 + r % 4;
    tick(1);
    EXPECT_EQ(flight->currentFrame(), r);
  }
}

}  // namespace
