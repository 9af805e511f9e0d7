#pragma once
// The game's sounds, synthesized into PCM buffers and added to the sound
// library under the names the sound player asks for: four music loops
// ("BGM_MainMenu", "BGM_FishingScene", "BGM_GotFish", "BGM_GotFishFinal") and
// five effects ("SFX_Drip", "SFX_ThingDropInWater", "SFX_CoinCling",
// "SFX_QuickMove", "SFX_Notification").
#include <string>

#include "runtime/audio/SoundLibrary.hpp"

namespace art::sounds {

constexpr int SAMPLE_RATE = 22050;

// Adds every sound that the library does not have yet; cheap when all are there.
void registerGameSounds();
// Adds the next missing sound; false when every sound is there. The loading
// screen makes them one a frame, so no frame waits for all of them.
bool registerNextGameSound();
// The part of the sounds made so far, 0 to 1.
double gameSoundsReady();
// Synthesizes one sound by name; an empty buffer for an unknown name.
rt::PcmBuffer synthesize(const std::string& name);

}  // namespace art::sounds
