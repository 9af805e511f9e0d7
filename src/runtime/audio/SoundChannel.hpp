#pragma once
// One playing sound. Its volume can change while it plays; the completion
// listener runs on the game thread after the tick in which the sound ended
// (never for a sound that was stopped).
#include <functional>
#include <memory>

namespace rt {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void setVolume(double volume) = 0;  // 0..1
  virtual double volume() const = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
  virtual void setOnComplete(std::function<void()> fn) = 0;
};

}  // namespace rt
