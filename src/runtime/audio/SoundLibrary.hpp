#pragma once
// Named sounds (16-bit PCM made by the game at start-up) and their playback.
// Uses SDL2_mixer where an audio device opens and a silent backend otherwise,
// so the same calls work in the window, in tests and under CI.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/SoundChannel.hpp"

namespace rt {

struct PcmBuffer {
  int sampleRate = 44100;
  int channels = 1;                   // 1 mono or 2 interleaved stereo
  std::vector<std::int16_t> samples;  // interleaved
  double seconds() const;
};

class SoundLibrary {
 public:
  static SoundLibrary& instance();
  void add(const std::string& name, PcmBuffer pcm);
  bool has(const std::string& name) const;
  // Starts a sound; loops -1 forever, 0 once, n: n extra times. Null if unknown
  // (or when every mixer channel is busy). The library keeps a playing channel
  // alive, so its completion listener runs even if the caller lets go of it.
  std::shared_ptr<SoundChannel> play(const std::string& name, double volume = 1.0, int loops = 0);
  void stopAll();
  // Names of the sounds played lately, oldest first (for tests): at least the
  // last PLAY_LOG_KEPT, never more than twice that.
  static constexpr std::size_t PLAY_LOG_KEPT = 1024;
  const std::vector<std::string>& playLog() const;
  void clearPlayLog();
  // Whether sound reaches a device (false: the silent backend, which still
  // times every sound on the game clock and reports its end).
  bool hasDevice() const;
  // Closes the device before the program ends; later sounds play silently.
  void shutdown();

  ~SoundLibrary();
  struct Impl;

 private:
  SoundLibrary();
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
