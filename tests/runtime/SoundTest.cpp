// Sounds on the silent backend (the tests have no audio device) keep the real
// timing: a sound ends after its length of game time, reported after the tick.
#include <gtest/gtest.h>

#include "runtime/audio/SoundLibrary.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

rt::PcmBuffer tone(double seconds, int channels = 1) {
  rt::PcmBuffer b;
  b.sampleRate = 22050;
  b.channels = channels;
  // The length counts samples across channels: tone(1.0, 2) holds 22050 * 2 = 44100 values and
  // still lasts one second.
  b.samples.assign(static_cast<size_t>(seconds * b.sampleRate) * channels, 1000);
  return b;
}

class Sound : public ::testing::Test {
 protected:
  // The library is one instance shared by the tests, so sounds and log entries left by an earlier
  // test are cleared first.
  void SetUp() override {
    lib.stopAll();
    lib.clearPlayLog();
    lib.add("drip", tone(0.5));
    lib.add("music", tone(1.0, 2));
  }
  rt::HeadlessHost host;
  rt::SoundLibrary& lib = rt::SoundLibrary::instance();
};

}  // namespace

TEST_F(Sound, EndIsReportedOnceAfterTheTickThatReachesIt) {
  EXPECT_FALSE(lib.hasDevice());
  struct Case {
    const char* name;
    int loops;
    int endTick;
  };
  // At 30 ticks a second 0.5 s is 15 ticks. The loop count is of extra plays: 2 means three in
  // all, 3 * 15 = 45.
  for (Case c : {Case{"drip", 0, 15}, Case{"drip", 2, 45}, Case{"music", 0, 30}}) {
    SCOPED_TRACE(c.name);
    int endedAt = 0, ends = 0, tick = 0;
    auto ch = lib.play(c.name, 1, c.loops);
    ASSERT_NE(ch, nullptr);
    // Reads the loop's counter by reference, so it notes the tick during which the report came.
    ch->setOnComplete([&] { endedAt = tick; ++ends; });
    for (tick = 1; tick <= 100; ++tick) host.tick();
    EXPECT_EQ(endedAt, c.endTick);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ch->isPlaying());
  }
}

TEST_F(Sound, StoppedSoundNeverReportsAnEndButADroppedOneDoes) {
  int stoppedEnds = 0, droppedEnds = 0;
  auto stopped = lib.play("drip");
  stopped->setOnComplete([&] { ++stoppedEnds; });
  lib.play("drip")->setOnComplete([&] { ++droppedEnds; });  // nobody keeps this channel
  host.tick(5);
  stopped->stop();
  host.tick(30);
  EXPECT_EQ(stoppedEnds, 0);
  EXPECT_EQ(droppedEnds, 1);
}

TEST_F(Sound, VolumeChangesWhilePlayingAndLoopingForeverNeverEnds) {
  // A loop count of -1 repeats without end: the 210 ticks below are 7 s, seven lengths of this
  // sound.
  auto ch = lib.play("music", 0.8, -1);
  int ends = 0;
  ch->setOnComplete([&] { ++ends; });
  host.tick(10);
  ch->setVolume(0.25);
  EXPECT_DOUBLE_EQ(ch->volume(), 0.25);
  // Above the range the volume is held at 1.
  ch->setVolume(7);
  EXPECT_DOUBLE_EQ(ch->volume(), 1.0);
  host.tick(200);
  EXPECT_TRUE(ch->isPlaying());
  EXPECT_EQ(ends, 0);
  lib.stopAll();
  EXPECT_FALSE(ch->isPlaying());
}

TEST_F(Sound, UnknownSoundGivesNoChannelAndThePlayLogListsWhatPlayed) {
  EXPECT_EQ(lib.play("nothing"), nullptr);
  lib.play("drip");
  lib.play("music");
  EXPECT_EQ(lib.playLog(), (std::vector<std::string>{"drip", "music"}));
  EXPECT_DOUBLE_EQ(tone(0.5).seconds(), 0.5);
  EXPECT_DOUBLE_EQ(rt::PcmBuffer{}.seconds(), 0);
}

TEST_F(Sound, PlayLogOfALongSessionKeepsTheLatestOnly) {
  const size_t kept = rt::SoundLibrary::PLAY_LOG_KEPT;
  // Even rounds play drip and odd ones music; the number of rounds is even, so the last is music.
  // The log may grow to twice the kept size before its oldest entries go.
  for (size_t i = 0; i < 10 * kept; ++i) {
    lib.play(i % 2 ? "music" : "drip");
    lib.stopAll();
  }
  lib.play("music");
  const auto& log = lib.playLog();
  EXPECT_GE(log.size(), kept);
  EXPECT_LE(log.size(), 2 * kept);
  EXPECT_EQ(log.back(), "music");
  EXPECT_EQ(log[log.size() - 2], "music");  // the last of the loop, then the one after
  EXPECT_EQ(log[log.size() - 3], "drip");
}
