#include "assets/core/GameSounds.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <iterator>
#include <random>
#include <vector>

namespace art::sounds {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double SR = SAMPLE_RATE;

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A float mix that grows as notes are added to it.
struct Mix {
  std::vector<double> s;
  explicit Mix(double seconds) : s(static_cast<size_t>(seconds * SR), 0.0) {}
  void add(size_t i, double v) {
    if (i < s.size()) s[i] += v;
  }
};

// Decaying partials: marimba, pluck and bell voices differ only in their rows.
struct Partial {
  double ratio, amp, decay;  // decay: 1/seconds
};

void voice(Mix& m, const std::vector<Partial>& partials, double hz, double start, double length, double amp,
           double attack = 0.004) {
  size_t from = static_cast<size_t>(start * SR), n = static_cast<size_t>(length * SR);
  // Each partial is a decaying phasor turned by one fixed step a sample: the
  // same curve as exp and sin per sample, at a fraction of the cost.
  std::vector<std::complex<double>> z, step;
  for (auto& p : partials) {
    if (hz * p.ratio >= SR / 2) continue;  // above what the rate can carry
    z.emplace_back(p.amp, 0);
    step.push_back(std::exp(std::complex<double>(-p.decay / SR, 2 * PI * hz * p.ratio / SR)));
  }
  for (size_t k = 0; k < n; ++k) {
    double t = k / SR;
    double env = std::min(1.0, t / attack);
    // A short release at the end so no note clicks off.
    double tail = std::min(1.0, (length - t) / 0.02);
    double v = 0;
    for (size_t i = 0; i < z.size(); ++i) {
      v += z[i].imag();
      z[i] *= step[i];
    }
    m.add(from + k, amp * env * tail * v);
  }
}

const std::vector<Partial> MARIMBA = {{1, 1, 5}, {4, 0.25, 18}, {10, 0.06, 40}};
const std::vector<Partial> PLUCK = {{1, 1, 3.5}, {2, 0.45, 6}, {3, 0.2, 9}, {4, 0.1, 14}};
const std::vector<Partial> BASS = {{1, 1, 2.5}, {2, 0.3, 5}, {3, 0.12, 8}};
const std::vector<Partial> BELL = {{1, 1, 2.2}, {2.76, 0.5, 3.5}, {5.4, 0.25, 6}, {8.93, 0.12, 9}};
const std::vector<Partial> PAD = {{1, 1, 0.4}, {2, 0.3, 0.6}, {3, 0.12, 0.9}};
const std::vector<Partial> BRASS = {{1, 1, 1.2}, {2, 0.7, 1.5}, {3, 0.5, 2}, {4, 0.3, 2.5}, {5, 0.15, 3}};

// White noise through a one-pole low-pass whose cut-off follows `cutoff(t)`,
// shaped by `env(t)`.
template <class Cut, class Env>
void noise(Mix& m, double start, double length, double amp, Cut cutoff, Env env, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  size_t from = static_cast<size_t>(start * SR), n = static_cast<size_t>(length * SR);
  double low = 0, low2 = 0, a = 0;
  for (size_t k = 0; k < n; ++k) {
    double t = k / SR;
    // The cut-off moves slowly; its filter factor is worked out every 32 samples.
    if (k % 32 == 0) a = 1 - std::exp(-2 * PI * cutoff(t) / SR);
    low += a * (u(rng) - low);
    low2 += a * (low - low2);
    m.add(from + k, amp * env(t) * low2 * 3);
  }
}

// A pitch sweep (a drop of water, a bloop): sine whose frequency moves from f0
// to f1 exponentially over the length.
void sweep(Mix& m, double start, double length, double f0, double f1, double amp, double decay) {
  size_t from = static_cast<size_t>(start * SR), n = static_cast<size_t>(length * SR);
  double phase = 0;
  for (size_t k = 0; k < n; ++k) {
    double t = k / SR;
    double f = f0 * std::pow(f1 / f0, t / length);
    phase += 2 * PI * f / SR;
    double env = std::min(1.0, t / 0.003) * std::exp(-decay * t) * std::min(1.0, (length - t) / 0.01);
    m.add(from + k, amp * env * std::sin(phase));
  }
}

// Notes of a part: midi note (0 = rest) and length in beats.
struct Note {
  double midi, beats;
};

void part(Mix& m, const std::vector<Partial>& timbre, const std::vector<Note>& notes, double bpm, double amp,
          double start = 0, double gate = 1.6) {
  double beat = 60.0 / bpm, t = start;
  for (auto& n : notes) {
    if (n.midi > 0) voice(m, timbre, midiHz(n.midi), t, std::max(0.08, n.beats * beat * gate), amp);
    t += n.beats * beat;
  }
}

// Soft clip and scale to 16 bits; `peak` is the loudest sample after scaling.
rt::PcmBuffer finish(const Mix& m, double peak = 0.8) {
  double top = 1e-9;
  for (double v : m.s) top = std::max(top, std::abs(v));
  rt::PcmBuffer out;
  out.sampleRate = SAMPLE_RATE;
  out.channels = 1;
  out.samples.reserve(m.s.size());
  for (double v : m.s) {
    double x = std::tanh(1.2 * v / top) / std::tanh(1.2) * peak;
    out.samples.push_back(static_cast<std::int16_t>(std::lround(x * 32767)));
  }
  return out;
}

// Music loops are written in whole bars so that they join without a gap; notes
// that ring past the end fold back onto the start.
rt::PcmBuffer loop(Mix& m, double seconds, double peak) {
  size_t n = static_cast<size_t>(seconds * SR);
  for (size_t i = n; i < m.s.size(); ++i) m.s[i - n] += m.s[i];
  m.s.resize(n);
  return finish(m, peak);
}

// The title tune: a sunny island marimba in C major, 112 bpm, 8 bars.
rt::PcmBuffer mainMenu() {
  const double bpm = 112, bars = 8, secs = bars * 4 * 60 / bpm;
  Mix m(secs + 2);
  std::vector<Note> melody = {
      {72, 1}, {76, 0.5}, {79, 0.5}, {81, 1}, {79, 1},      {76, 0.5}, {77, 0.5}, {79, 1}, {72, 1}, {0, 1},
      {74, 1}, {77, 0.5}, {81, 0.5}, {79, 1}, {77, 1},      {76, 1},   {74, 1},   {72, 2},
      {72, 1}, {76, 0.5}, {79, 0.5}, {84, 1}, {83, 0.5},    {81, 0.5}, {79, 1},   {76, 1}, {77, 1}, {81, 1},
      {79, 0.5}, {77, 0.5}, {76, 1}, {74, 1}, {72, 3}};
  part(m, MARIMBA, melody, bpm, 0.5);
  // Bass walks the chords C, F, G, C twice.
  std::vector<Note> bass;
  for (int rep = 0; rep < 2; ++rep)
    for (double root : {48.0, 53.0, 55.0, 48.0}) bass.insert(bass.end(), {{root, 1}, {root + 7, 1}, {root + 12, 1}, {root + 7, 1}});
  part(m, BASS, bass, bpm, 0.45, 0, 0.9);
  // Off-beat chord taps.
  std::vector<Note> taps;
  for (int rep = 0; rep < 2; ++rep)
    for (double root : {60.0, 65.0, 67.0, 60.0})
      for (int b = 0; b < 4; ++b) taps.insert(taps.end(), {{0, 0.5}, {root + 4, 0.5}});
  part(m, PLUCK, taps, bpm, 0.12, 0, 0.6);
  return loop(m, secs, 0.7);
}

// Fishing by the water: a calm pentatonic guitar over a slow pad and lapping waves, 84 bpm.
rt::PcmBuffer fishingScene() {
  const double bpm = 84, bars = 8, secs = bars * 4 * 60 / bpm;
  Mix m(secs + 3);
  std::vector<Note> melody = {
      {67, 1.5}, {69, 0.5}, {72, 1}, {69, 1}, {67, 2},   {64, 2},   {62, 1.5}, {64, 0.5}, {67, 1},   {69, 1},
      {67, 4},   {72, 1.5}, {74, 0.5}, {76, 1}, {74, 1}, {72, 1},   {69, 1},   {67, 2},   {64, 1.5}, {62, 0.5},
      {60, 1},   {62, 1},   {60, 4}};
  part(m, PLUCK, melody, bpm, 0.45, 0, 1.3);
  for (int rep = 0; rep < 2; ++rep) {
    double bar = 4 * 60 / bpm;
    const double roots[4] = {48, 45, 41, 43};  // C, Am, F, G
    for (int i = 0; i < 4; ++i) {
      double t0 = (rep * 4 + i) * bar;
      for (double iv : {0.0, 7.0, 16.0}) voice(m, PAD, midiHz(roots[i] + iv), t0, bar * 1.05, 0.13, 0.25);
    }
  }
  // Waves: slow swells of soft noise, two per bar.
  for (int w = 0; w < bars * 2; ++w) {
    double t0 = w * 2 * 60 / bpm, len = 2 * 60 / bpm + 0.3;
    noise(m, t0, len, 0.12, [](double) { return 700.0; },
          [len](double t) { return std::sin(PI * std::min(1.0, t / len)); }, 11 + w);
  }
  return loop(m, secs, 0.65);
}

// A fish on the line: quick, tense A minor arpeggios over a driving pulse, 150 bpm.
rt::PcmBuffer gotFish() {
  const double bpm = 150, bars = 8, secs = bars * 4 * 60 / bpm;
  Mix m(secs + 1);
  std::vector<Note> arp;
  const double chords[4][3] = {{69, 72, 76}, {65, 69, 72}, {67, 71, 74}, {64, 68, 71}};  // Am F G E
  for (int rep = 0; rep < 2; ++rep)
    for (auto& c : chords)
      for (int k = 0; k < 8; ++k) arp.push_back({c[k % 3] + (k >= 6 ? 12 : 0), 0.5});
  part(m, PLUCK, arp, bpm, 0.32, 0, 0.7);
  std::vector<Note> pulse;
  for (int rep = 0; rep < 2; ++rep)
    for (auto& c : chords)
      for (int k = 0; k < 8; ++k) pulse.push_back({c[0] - 24, 0.5});
  part(m, BASS, pulse, bpm, 0.42, 0, 0.5);
  // A hi-hat on every beat keeps the rush going.
  for (int b = 0; b < bars * 4; ++b)
    noise(m, b * 60 / bpm, 0.06, 0.3, [](double) { return 6000.0; }, [](double t) { return std::exp(-60 * t); },
          100 + b);
  return loop(m, secs, 0.7);
}

// The caught-fish jingle: a rising brass fanfare that lands on a bright chord.
rt::PcmBuffer gotFishFinal() {
  const double bpm = 140;
  Mix m(3.2);
  part(m, BRASS, {{67, 0.5}, {72, 0.5}, {76, 0.5}, {79, 1}, {76, 0.5}, {79, 2.5}}, bpm, 0.4, 0, 1.1);
  double t = 3 * 60 / bpm;
  for (double n : {60.0, 64.0, 67.0, 72.0}) voice(m, BRASS, midiHz(n), t, 1.6, 0.18, 0.02);
  voice(m, BELL, midiHz(91), t, 1.5, 0.12);
  return finish(m, 0.75);
}

// A drop falling into still water: a short blip sweeping upwards.
rt::PcmBuffer drip() {
  Mix m(0.2);
  sweep(m, 0, 0.12, 700, 2100, 1, 28);
  sweep(m, 0.07, 0.1, 1200, 1900, 0.25, 40);
  return finish(m, 0.85);
}

// Something dropping into water: a burst of spray and a deep bloop.
rt::PcmBuffer splash() {
  Mix m(0.9);
  noise(m, 0, 0.85, 0.9, [](double t) { return 5000 * std::exp(-4 * t) + 300; },
        [](double t) { return std::min(1.0, t / 0.006) * std::exp(-5 * t); }, 7);
  sweep(m, 0.01, 0.3, 260, 90, 0.7, 9);
  // Droplets falling back.
  const double drops[4] = {0.22, 0.31, 0.43, 0.52};
  for (int i = 0; i < 4; ++i) sweep(m, drops[i], 0.07, 900 + 300 * i, 1800 + 200 * i, 0.18, 45);
  return finish(m, 0.85);
}

// A coin landing: two bright metallic pings.
rt::PcmBuffer coin() {
  Mix m(0.7);
  const std::vector<Partial> metal = {{1, 1, 7}, {2.4, 0.5, 9}, {4.1, 0.3, 14}, {6.3, 0.15, 20}};
  voice(m, metal, midiHz(88), 0, 0.12, 0.6);
  voice(m, metal, midiHz(93), 0.08, 0.6, 0.7);
  return finish(m, 0.8);
}

// A quick move: filtered noise sweeping up and away.
rt::PcmBuffer whoosh() {
  Mix m(0.45);
  noise(m, 0, 0.42, 1, [](double t) { return 400 + 4000 * std::sin(PI * std::min(1.0, t / 0.42)); },
        [](double t) { return std::pow(std::sin(PI * std::min(1.0, t / 0.42)), 2); }, 3);
  return finish(m, 0.7);
}

// A friendly notification: two rising bell notes.
rt::PcmBuffer chime() {
  Mix m(1.2);
  voice(m, BELL, midiHz(84), 0, 1.0, 0.6);
  voice(m, BELL, midiHz(91), 0.13, 1.05, 0.55);
  return finish(m, 0.75);
}

struct Entry {
  const char* name;
  rt::PcmBuffer (*make)();
};
const Entry SOUNDS[] = {
    {"BGM_MainMenu", mainMenu},   {"BGM_FishingScene", fishingScene}, {"BGM_GotFish", gotFish},
    {"BGM_GotFishFinal", gotFishFinal}, {"SFX_Drip", drip},         {"SFX_ThingDropInWater", splash},
    {"SFX_CoinCling", coin},      {"SFX_QuickMove", whoosh},          {"SFX_Notification", chime},
};
}  // namespace

rt::PcmBuffer synthesize(const std::string& name) {
  for (auto& e : SOUNDS)
    if (name == e.name) return e.make();
  return {};
}

void registerGameSounds() {
  while (registerNextGameSound()) {
  }
}

bool registerNextGameSound() {
  auto& lib = rt::SoundLibrary::instance();
  for (auto& e : SOUNDS)
    if (!lib.has(e.name)) {
      lib.add(e.name, e.make());
      return true;
    }
  return false;
}

double gameSoundsReady() {
  auto& lib = rt::SoundLibrary::instance();
  int ready = 0;
  for (auto& e : SOUNDS) ready += lib.has(e.name);
  return static_cast<double>(ready) / std::size(SOUNDS);
}

}  // namespace art::sounds
