#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/core/GameSounds.hpp"

namespace {

struct SoundShape {
  const char* name;
  double minSeconds, maxSeconds;
};

// Every sound is there, audible, unclipped and of a length that fits what it
// is: music loops of several bars, short effects.
TEST(GameSounds, EachSoundHasTheLengthAndLoudnessOfWhatItIsNamedFor) {
  const SoundShape shapes[] = {
      {"BGM_MainMenu", 8, 30},   {"BGM_FishingScene", 8, 30},   {"BGM_GotFish", 6, 30},
      {"BGM_GotFishFinal", 1.5, 5}, {"SFX_Drip", 0.05, 0.4},    {"SFX_ThingDropInWater", 0.3, 1.2},
      {"SFX_CoinCling", 0.2, 1},  {"SFX_QuickMove", 0.2, 0.8},  {"SFX_Notification", 0.4, 1.5},
  };
  for (auto& s : shapes) {
    auto pcm = art::sounds::synthesize(s.name);
    EXPECT_GE(pcm.seconds(), s.minSeconds) << s.name;
    EXPECT_LE(pcm.seconds(), s.maxSeconds) << s.name;
    int peak = 0;
    double energy = 0;
    for (auto v : pcm.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      energy += static_cast<double>(v) * v;
    }
    double rms = std::sqrt(energy / std::max<size_t>(1, pcm.samples.size()));
    EXPECT_GT(peak, 16000) << s.name;
    EXPECT_LT(peak, 32767) << s.name;
    EXPECT_GT(rms, 800) << s.name;
  }
  EXPECT_TRUE(art::sounds::synthesize("BGM_Unknown").samples.empty());
}

// A loop must join without a click: its last and first samples are close.
TEST(GameSounds, MusicLoopsJoinSmoothly) {
  for (const char* name : {"BGM_MainMenu", "BGM_FishingScene", "BGM_GotFish"}) {
    auto pcm = art::sounds::synthesize(name);
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_LT(std::abs(pcm.samples.back() - pcm.samples.front()), 6000) << name;
  }
}

}  // namespace
