#include "runtime/audio/SoundLibrary.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "runtime/host/FrameLoop.hpp"

namespace rt {

double PcmBuffer::seconds() const {
  if (sampleRate <= 0 || channels <= 0) return 0;
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

namespace {

constexpr int MIXER_CHANNELS = 32;

int mixerVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// One playing sound. On a device it owns a mixer channel until the mixer says
// the channel is done; on the silent backend it times itself on the game clock.
class Voice : public SoundChannel {
 public:
  Voice(int mixerChannel, double seconds, int loops, double volume)
      : channel_(mixerChannel), seconds_(seconds), loops_(loops), volume_(std::clamp(volume, 0.0, 1.0)) {}
  void setVolume(double v) override {
    volume_ = std::clamp(v, 0.0, 1.0);
    if (playing_ && channel_ >= 0) Mix_Volume(channel_, mixerVolume(volume_));
  }
  double volume() const override { return volume_; }
  void stop() override {
    if (!playing_) return;
    playing_ = false;
    onComplete_ = nullptr;  // a stopped sound never reports an end
    if (channel_ >= 0) Mix_HaltChannel(channel_);
  }
  bool isPlaying() const override { return playing_; }
  void setOnComplete(std::function<void()> fn) override { onComplete_ = std::move(fn); }

  // The silent backend's clock: true when the sound ended in this tick.
  bool advance(double dt) {
    if (!playing_) return false;
    elapsed_ += dt;
    return loops_ >= 0 && elapsed_ + 1e-9 >= seconds_ * (loops_ + 1);
  }
  // Marks the end; returns the completion to run (none when it was stopped).
  std::function<void()> finish() {
    bool was = playing_;
    playing_ = false;
    auto fn = std::exchange(onComplete_, nullptr);
    return was ? fn : nullptr;
  }

 private:
  int channel_;
  double seconds_;
  int loops_;
  double volume_;
  double elapsed_ = 0;
  bool playing_ = true;
  std::function<void()> onComplete_;
};

struct Sound {
  PcmBuffer pcm;
  std::vector<Uint8> deviceBytes;  // converted for the device on first play
  Mix_Chunk* chunk = nullptr;
};

// Mixer channels report their end on the audio thread; the game thread picks
// the numbers up after each tick.
std::mutex finishedMutex;
std::vector<int> finishedChannels;
void onChannelFinished(int channel) {
  std::lock_guard<std::mutex> lock(finishedMutex);
  finishedChannels.push_back(channel);
}

bool audioDisabledByEnvironment() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

struct SoundLibrary::Impl {
  std::map<std::string, Sound> sounds;
  std::vector<std::string> log;
  bool device = false;
  int deviceFreq = 0, deviceChannels = 0;
  Uint16 deviceFormat = 0;
  // On a device: the voice that holds each mixer channel until its end is seen
  // here (so a channel is never reused while its old end notice is pending).
  std::vector<std::shared_ptr<Voice>> channels = std::vector<std::shared_ptr<Voice>>(MIXER_CHANNELS);
  std::vector<std::shared_ptr<Voice>> silent;

  void openDevice() {
    if (audioDisabledByEnvironment()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    Mix_QuerySpec(&deviceFreq, &deviceFormat, &deviceChannels);
    Mix_AllocateChannels(MIXER_CHANNELS);
    Mix_ChannelFinished(onChannelFinished);
    device = true;
  }

  void closeDevice() {
    if (!device) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, s] : sounds)
      if (s.chunk) { Mix_FreeChunk(s.chunk); s.chunk = nullptr; }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = false;
    for (auto& v : channels)
      if (v) { v->finish(); v.reset(); }
  }

  Mix_Chunk* chunkFor(Sound& s) {
    if (s.chunk) return s.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(s.pcm.channels), s.pcm.sampleRate, deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceFreq) < 0)
      return nullptr;
    size_t bytes = s.pcm.samples.size() * sizeof(std::int16_t);
    if (bytes == 0) return nullptr;
    s.deviceBytes.assign(bytes * std::max(cvt.len_mult, 1), 0);
    std::memcpy(s.deviceBytes.data(), s.pcm.samples.data(), bytes);
    cvt.buf = s.deviceBytes.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    s.deviceBytes.resize(cvt.needed ? cvt.len_cvt : bytes);
    s.chunk = Mix_QuickLoad_RAW(s.deviceBytes.data(), static_cast<Uint32>(s.deviceBytes.size()));
    return s.chunk;
  }

  // Runs on the game thread: ends seen by the mixer, or by the game clock.
  void deliverEnds(bool tick) {
    std::vector<int> done;
    {
      std::lock_guard<std::mutex> lock(finishedMutex);
      done.swap(finishedChannels);
    }
    std::vector<std::function<void()>> calls;
    for (int c : done) {
      if (c < 0 || c >= MIXER_CHANNELS || !channels[c]) continue;
      if (auto fn = channels[c]->finish()) calls.push_back(std::move(fn));
      channels[c].reset();
    }
    if (tick) {
      auto now = silent;
      for (auto& v : now)
        if (v->advance(1.0 / FrameLoop::FPS))
          if (auto fn = v->finish()) calls.push_back(std::move(fn));
      std::erase_if(silent, [](const std::shared_ptr<Voice>& v) { return !v->isPlaying(); });
    }
    for (auto& fn : calls) fn();
  }
};

SoundLibrary::SoundLibrary() : impl_(std::make_unique<Impl>()) {
  impl_->openDevice();
  FrameLoop::addAfterTickHook([] { SoundLibrary::instance().impl_->deliverEnds(true); });
}
SoundLibrary::~SoundLibrary() { impl_->closeDevice(); }

SoundLibrary& SoundLibrary::instance() {
  // Never destroyed: channels may be stopped from other static destructors.
  static auto* lib = new SoundLibrary();
  return *lib;
}

void SoundLibrary::add(const std::string& name, PcmBuffer pcm) {
  Sound& s = impl_->sounds[name];
  if (s.chunk) {
    // Channels still playing the old chunk must let go of it first.
    for (int c = 0; c < MIXER_CHANNELS; ++c)
      if (impl_->channels[c] && Mix_GetChunk(c) == s.chunk) impl_->channels[c]->stop();
    Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
  }
  s.deviceBytes.clear();
  s.pcm = std::move(pcm);
}

bool SoundLibrary::has(const std::string& name) const { return impl_->sounds.count(name) > 0; }

std::shared_ptr<SoundChannel> SoundLibrary::play(const std::string& name, double volume, int loops) {
  auto it = impl_->sounds.find(name);
  if (it == impl_->sounds.end()) return nullptr;
  // A long session plays sounds without end; the log keeps only the latest.
  if (impl_->log.size() >= 2 * PLAY_LOG_KEPT)
    impl_->log.erase(impl_->log.begin(), impl_->log.end() - (PLAY_LOG_KEPT - 1));
  impl_->log.push_back(name);
  double seconds = it->second.pcm.seconds();
  if (!impl_->device) {
    auto v = std::make_shared<Voice>(-1, seconds, loops, volume);
    impl_->silent.push_back(v);
    return v;
  }
  impl_->deliverEnds(false);  // frees the channels whose end has come in
  Mix_Chunk* chunk = impl_->chunkFor(it->second);
  if (!chunk) return nullptr;
  int free = -1;
  for (int c = 0; c < MIXER_CHANNELS && free < 0; ++c)
    if (!impl_->channels[c]) free = c;
  if (free < 0) return nullptr;  // every channel busy: the sound is skipped
  auto v = std::make_shared<Voice>(free, seconds, loops, volume);
  Mix_Volume(free, mixerVolume(volume));
  impl_->channels[free] = v;
  if (Mix_PlayChannel(free, chunk, loops) < 0) {
    impl_->channels[free].reset();
    return nullptr;
  }
  return v;
}

void SoundLibrary::stopAll() {
  for (auto& v : impl_->channels)
    if (v) v->stop();
  auto now = impl_->silent;
  for (auto& v : now) v->stop();
  impl_->silent.clear();
}

const std::vector<std::string>& SoundLibrary::playLog() const { return impl_->log; }
void SoundLibrary::clearPlayLog() { impl_->log.clear(); }
bool SoundLibrary::hasDevice() const { return impl_->device; }
void SoundLibrary::shutdown() { impl_->closeDevice(); }

}  // namespace rt
