/*
 * Tests the parts of the fishing minigame one at a time on a headless stage: bait, barriers,
 * swimming fish, messages and kelp layers, plus the table of barrier pairs by water. Pieces build
 * their art when staged and then run on host ticks, 30 to the second, so the tests stage a piece,
 * advance the host and read frames, boxes and removal events. Sounds go to a recording manager
 * that the fixture installs for the length of a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingSound.hpp"
#include "assets/ruvezuzivevad/MinigameArtSizes.hpp"
#include "game/database/DatabaseRuvezuZivevad.hpp"
#include "game/ruvezuzivevad/Bait.hpp"
#include "game/ruvezuzivevad/Barrier.hpp"
#include "game/ruvezuzivevad/FishOnScene.hpp"
#include "game/ruvezuzivevad/FlappyFish.hpp"
#include "game/ruvezuzivevad/KelpBackgroundFront.hpp"
#include "game/ruvezuzivevad/KelpBackgroundMiddle.hpp"
#include "game/ruvezuzivevad/KelpBackgroundRear.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

class Pieces : public ::testing::Test {
 protected:
  // The sound manager is a global instance, so the recording one must not stay behind for later
  // tests.
  void TearDown() override { SoundManager::setInstance(nullptr); }
  rt::HeadlessHost host;
  std::shared_ptr<RecordingSound> sound = RecordingSound::install();

  // Counts the piece's EVENT_REMOVE events and returns an index into counters. The listener shares
  // ownership of its count, so the count stays valid however the vector grows, and the index holds
  // for the rest of the test.
  template <class T>
  int removals(T& piece) {
    auto n = std::make_shared<int>(0);
    piece.addEventListener("EVENT_REMOVE", [n](rt::Event&) { ++*n; });
    counters.push_back(n);
    return static_cast<int>(counters.size()) - 1;
  }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(Pieces, BaitTellsABaitFromAHookedFish) {
  auto bait = std::make_shared<Bait>(23);
  host.stage().addChild(bait);
  EXPECT_EQ(bait->x(), 80);
  // With nothing hooked, both the fish id and its size read -1, and isAFish() is false.
  EXPECT_EQ(bait->getIdFish(), -1);
  EXPECT_EQ(bait->getIdSizeOfTheFish(), -1);
  EXPECT_FALSE(bait->isAFish());
  EXPECT_DOUBLE_EQ(bait->getDrawnWidth(), art::minigame::baitSize(3).width);

  bait->setIdBait(7, 2);
  EXPECT_EQ(bait->getIdFish(), 7);
  EXPECT_EQ(bait->getIdSizeOfTheFish(), 2);
  EXPECT_TRUE(bait->isAFish());
  // The size picks the frame, one higher than itself: size 2 shows frame 3.
  EXPECT_EQ(bait->getChild<rt::MovieClip>("fish_mc")->currentFrame(), 3);
  // The measured width now follows the hooked fish instead of the bait, so anything that relies on
  // the bait's extent changes with the catch.
  EXPECT_DOUBLE_EQ(bait->getDrawnWidth(), art::minigame::hookedFishBox(7, 2).width);
}

// The hooked fish swims through frames 15, 30, 45, 1, ... once a frame, until removed.
TEST_F(Pieces, HookedFishSwimCycleStopsWithTheBait) {
  auto bait = std::make_shared<Bait>(25);
  host.stage().addChild(bait);
  bait->setIdBait(3, 1);
  auto swim = bait->getSwimmingAnimation();
  ASSERT_TRUE(swim);
  // The clip's own timeline stands still; the bait moves it by hand once a tick. That is how it
  // can jump 15 frames at a time and why it must stop when the bait goes.
  EXPECT_FALSE(swim->isPlaying());
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    host.tick();
    seen.push_back(swim->currentFrame());
  }
  EXPECT_EQ(seen, (std::vector<int>{15, 30, 45, 1, 15}));
  int id = removals(*bait);
  bait->remove();
  // The second call must be harmless: the count below still expects a single event.
  bait->remove();
  host.tick(3);
  // Five ticks ended on frame 15, and three more after the removal leave it there.
  EXPECT_EQ(swim->currentFrame(), 15);
  EXPECT_EQ(*counters[id], 1);
}

TEST_F(Pieces, BarrierKindByTheLastDigit) {
  // Four full rounds of the last digit. Numbers 1 to 5 are lower barriers and 6 to 10 upper ones,
  // then 11 to 15 lower again, and so on.
  for (int n = 1; n <= 40; ++n) {
    int k = n % 10;
    EXPECT_EQ(Barrier::isUpperBarrier(n), k == 0 || k >= 6) << n;
  }
  // 17 ends in 7 and makes an upper barrier; 12 ends in 2 and makes a lower one.
  auto upper = std::make_shared<Barrier>(900, -100, 17);
  auto lower = std::make_shared<Barrier>(900, 300, 12);
  EXPECT_DOUBLE_EQ(upper->getDrawnHeight(), 440);
  host.stage().addChild(upper);
  host.stage().addChild(lower);
  ASSERT_TRUE(upper->getBarrierMc());
  // The piece's drawing is its holder's: 440 px down from its origin.
  EXPECT_DOUBLE_EQ(upper->getBounds(upper.get()).height, 440);
  EXPECT_GE(lower->getBounds(lower.get()).height, 290);
  // Put on stage again, it keeps its one holder.
  host.stage().addChild(upper);
  // Taking the piece off and staging it again starts it a second time, which must not add another
  // holder on top of the first.
  host.stage().removeChild(upper.get());
  host.stage().addChild(upper);
  EXPECT_EQ(upper->numChildren(), 1);
}

TEST_F(Pieces, SwimmingFishShowsTheHolderOfItsSpeciesAndSize) {
  struct Case {
    int fish, size;
    const char* name;
    // Whether the holder has a child named fish_mc. The one for species 1, size 2 has none, so
    // code that looks the child up must cope with null.
    bool namedChild;
  };
  for (Case c : {Case{10, 1, "FlappyFish10_2", true}, Case{1, 2, "FlappyFish1_3", false},
                 Case{7, 2, "FlappyFish7_3", true}}) {
    auto fish = std::make_shared<FlappyFish>(1000, 200, c.fish, c.size);
    host.stage().addChild(fish);
    // The holder's name is the species id, then the size plus one: fish 10 of size 1 gives
    // FlappyFish10_2.
    EXPECT_EQ(fish->getHolderName(), std::string("ruvezuzivevad.flappyfish.") + c.name);
    auto holder = fish->getRuvezuZivevadMc();
    ASSERT_TRUE(holder) << c.fish;
    EXPECT_EQ(holder->getChildByName("fish_mc") != nullptr, c.namedChild);
    rt::Rect box = art::minigame::swimmingFishBox(c.fish, c.size);
    rt::Rect drawn = fish->getBounds(nullptr), hit = fish->getHitBox();
    // The hit box must match the drawing sideways, or a fish would bite where it is not seen. The
    // art box is relative to the fish's origin, hence 1000 + box.x.
    EXPECT_DOUBLE_EQ(drawn.x, hit.x);
    EXPECT_DOUBLE_EQ(drawn.width, hit.width);
    EXPECT_DOUBLE_EQ(hit.x, 1000 + box.x);
  }
}

TEST_F(Pieces, FishOnMessageChimesTwiceAndGoesAfterTwoSeconds) {
  struct Case {
    int message, chimes;
  };
  for (Case c : {Case{FishOnScene::ID_MESSAGE_FISH_ON, 2}, Case{FishOnScene::ID_MESSAGE_LINE_BREAK, 0}}) {
    sound->log.clear();
    auto message = std::make_shared<FishOnScene>(c.message);
    int id = removals(*message);
    host.stage().addChild(message);
    auto art = message->getChild<rt::MovieClip>("message_mc");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->currentFrame(), c.message);
    EXPECT_DOUBLE_EQ(art->scaleX(), 3);
    // The first chime sounds on staging, before any tick; a line break stays silent throughout.
    EXPECT_EQ(sound->count("Notification"), c.chimes ? 1 : 0);
    host.tick(6);  // 0.2 s
    EXPECT_EQ(sound->count("Notification"), c.chimes);
    host.tick(15);  // 0.7 s: the bounce is over
    EXPECT_DOUBLE_EQ(art->scaleX(), 1);
    // Now at tick 59 (6 + 15 + 38), one short of the 60 that make 2 s, so the removal event must
    // not have come yet.
    host.tick(38);
    EXPECT_EQ(*counters[id], 0);
    host.tick(1);  // 2 s
    EXPECT_EQ(*counters[id], 1);
    // Another 3 s shows that the event is not repeated, although nobody has taken the message off
    // the stage.
    host.tick(90);
    EXPECT_EQ(*counters[id], 1);
  }
}

TEST_F(Pieces, MessageRemovedEarlyNeverRemovesItselfAgain) {
  auto message = std::make_shared<FishOnScene>(FishOnScene::ID_MESSAGE_FISH_ON);
  int id = removals(*message);
  host.stage().addChild(message);
  // Stops before both pending steps, the second chime at tick 6 and the self-removal at tick 60.
  // The 120 ticks that follow run well past them.
  host.tick(2);
  message->remove();
  host.tick(120);
  EXPECT_EQ(*counters[id], 1);
  EXPECT_EQ(sound->count("Notification"), 1);  // the second chime was cancelled too
}

TEST(DatabaseRuvezuZivevad, BasePairsByWater) {
  auto& table = DatabaseRuvezuZivevad::getInstance();
  EXPECT_EQ(table.getNumberOfBarriers(), 1);
  // The index is the water. Waters 1 to 4 have pairs, while 0 and 5 lie outside the table and give
  // 0 rather than failing. The call without a water gives 1.
  int expected[] = {0, 1, 2, 3, 5, 0};
  for (int water = 0; water <= 5; ++water) EXPECT_EQ(table.getNumberOfBarriers(water), expected[water]);
}

TEST_F(Pieces, KelpLayerAsksOnceAndKeepsItsFirstHolder) {
  auto world = std::make_shared<rt::MovieClip>();
  std::vector<rt::EventDispatcher*> askers;
  // The question bubbles from the layer up to the world, and the answer is given through the
  // event's target while the event is still being sent.
  world->addEventListener(KelpBackground::EVENT_GET_ID_KELP, [&](rt::Event& e) {
    askers.push_back(e.target());
    static_cast<KelpBackground*>(e.target())->setKelpBackground(4);
  });
  auto front = std::make_shared<KelpBackgroundFront>();
  auto middle = std::make_shared<KelpBackgroundMiddle>();
  auto rear = std::make_shared<KelpBackgroundRear>();
  world->addChild(front);
  world->addChild(middle);
  world->addChild(rear);
  host.stage().addChild(world);
  host.stage().removeChild(world.get());
  host.stage().addChild(world);
  // Three askers after two stagings: a layer that has its holder does not ask again. They ask in
  // the order they were added.
  EXPECT_EQ(askers, (std::vector<rt::EventDispatcher*>{front.get(), middle.get(), rear.get()}));
  // A late answer is ignored: the middle layer keeps holder 4, as the names below show.
  middle->setKelpBackground(1);
  for (KelpBackground* layer : {static_cast<KelpBackground*>(front.get()), static_cast<KelpBackground*>(middle.get()),
                                static_cast<KelpBackground*>(rear.get())}) {
    EXPECT_EQ(layer->numChildren(), 1);
    ASSERT_TRUE(layer->getHolder());
  }
  EXPECT_EQ(front->getHolderName(), "ruvezuzivevad.kelpbackgroundfront.KelpBackgroundFront4");
  EXPECT_EQ(middle->getHolderName(), "ruvezuzivevad.kelpbackgroundmiddle.KelpBackgroundMiddle4");
  EXPECT_EQ(rear->getHolderName(), "ruvezuzivevad.kelpbackgroundrear.KelpBackgroundRear4");
}

}  // namespace
