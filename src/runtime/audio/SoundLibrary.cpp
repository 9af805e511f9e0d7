#include "runtime/audio/SoundLibrary.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/host/FrameLoop.hpp"

namespace rt {

double PcmBuffer::seconds() const {
  if (sampleRate <= 0 || channels <= 0) return 0;
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

namespace {

// A sound on the silent backend: it lasts as long as its samples would, counted
// in ticks of game time.
class SilentChannel : public SoundChannel {
 public:
  SilentChannel(double seconds, int loops, double volume) : seconds_(seconds), loops_(loops), volume_(volume) {}
  void setVolume(double v) override { volume_ = std::clamp(v, 0.0, 1.0); }
  double volume() const override { return volume_; }
  void stop() override { playing_ = false; onComplete_ = nullptr; }
  bool isPlaying() const override { return playing_; }
  void setOnComplete(std::function<void()> fn) override { onComplete_ = std::move(fn); }

  // One tick passed; true when the sound ended in it.
  bool advance(double dt) {
    if (!playing_) return false;
    elapsed_ += dt;
    if (loops_ < 0 || elapsed_ + 1e-9 < seconds_ * (loops_ + 1)) return false;
    playing_ = false;
    return true;
  }
  std::function<void()> takeOnComplete() { return std::exchange(onComplete_, nullptr); }

 private:
  double seconds_;
  int loops_;
  double volume_;
  double elapsed_ = 0;
  bool playing_ = true;
  std::function<void()> onComplete_;
};

}  // namespace

struct SoundLibrary::Impl {
  std::map<std::string, PcmBuffer> sounds;
  std::vector<std::string> log;
  std::vector<std::shared_ptr<SilentChannel>> playing;

  void afterTick() {
    auto now = playing;
    for (auto& c : now) {
      if (!c->advance(1.0 / FrameLoop::FPS)) continue;
      if (auto fn = c->takeOnComplete()) fn();
    }
    std::erase_if(playing, [](const std::shared_ptr<SilentChannel>& c) { return !c->isPlaying(); });
  }
};

SoundLibrary::SoundLibrary() : impl_(std::make_unique<Impl>()) {
  FrameLoop::addAfterTickHook([] { SoundLibrary::instance().impl_->afterTick(); });
}
SoundLibrary::~SoundLibrary() = default;

SoundLibrary& SoundLibrary::instance() {
  // Never destroyed: channels may be stopped from other static destructors.
  static auto* lib = new SoundLibrary();
  return *lib;
}

void SoundLibrary::add(const std::string& name, PcmBuffer pcm) { impl_->sounds[name] = std::move(pcm); }
bool SoundLibrary::has(const std::string& name) const { return impl_->sounds.count(name) > 0; }

std::shared_ptr<SoundChannel> SoundLibrary::play(const std::string& name, double volume, int loops) {
  auto it = impl_->sounds.find(name);
  if (it == impl_->sounds.end()) return nullptr;
  impl_->log.push_back(name);
  auto c = std::make_shared<SilentChannel>(it->second.seconds(), loops, std::clamp(volume, 0.0, 1.0));
  impl_->playing.push_back(c);
  return c;
}

void SoundLibrary::stopAll() {
  auto now = impl_->playing;
  for (auto& c : now) c->stop();
  impl_->playing.clear();
}

const std::vector<std::string>& SoundLibrary::playLog() const { return impl_->log; }
void SoundLibrary::clearPlayLog() { impl_->log.clear(); }
bool SoundLibrary::hasDevice() const { return false; }

}  // namespace rt
