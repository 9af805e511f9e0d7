/*
 * Turns what a fishing screen does into a log that tests can query by tick, count or order. Calls
 * on RecordingServices and events caught by listen() go into the same Recorder, so their order
 * against one another can be checked too. The fixture owns the clock that stamps the entries,
 * installs the services before a test and takes them out after it. Time moves through its tick(),
 * which keeps the stamps in step with the host's frames.
 */
#pragma once
// A recording stand-in for what the fishing screens ask of the rest of the game,
// and a small stage fixture that ticks game time and logs events with their tick.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/QVEvent.hpp"
#include "game/ruvezuzivevad/FishingServices.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace fishingtest {

// The species clip of a fish picture holder (holder -> picture -> species -> size).
inline std::shared_ptr<rt::MovieClip> speciesOf(const rt::Container& holder) {
  // The picture and the species clip inside it are both named fish_mc, so the same lookup is made
  // twice, one level deeper each time. A missing level gives null.
  auto picture = holder.getChild<rt::MovieClip>("fish_mc");
  return picture ? picture->getChild<rt::MovieClip>("fish_mc") : nullptr;
}
// Returns 0 when a level is missing, which cannot be mistaken for a real frame because frames
// count from 1.
inline int sizeFrameOf(const rt::Container& holder) {
  auto species = speciesOf(holder);
  auto size = species ? species->getChild<rt::MovieClip>("fish_mc") : nullptr;
  return size ? size->currentFrame() : 0;
}

struct Entry {
  long tick;
  std::string what;
};

class Recorder {
 public:
  // Without a clock the entries are stamped 0, so a Recorder also works outside the fixture.
  void note(std::string what) { log.push_back({now ? *now : 0, std::move(what)}); }
  // Keeps the order of the calls, so comparing the result with a vector also checks the sequence
  // within one tick.
  std::vector<std::string> at(long tick) const {
    std::vector<std::string> v;
    for (auto& e : log) if (e.tick == tick) v.push_back(e.what);
    return v;
  }
  int count(const std::string& what) const {
    int n = 0;
    for (auto& e : log) n += e.what == what;
    return n;
  }
  // Tick of the first entry, or -1.
  long first(const std::string& what) const {
    for (auto& e : log) if (e.what == what) return e.tick;
    return -1;
  }
  // Strictly later: entries made on the given tick are left out.
  std::vector<std::string> after(long tick) const {
    std::vector<std::string> v;
    for (auto& e : log) if (e.tick > tick) v.push_back(e.what);
    return v;
  }
  std::vector<Entry> log;
  // Borrowed, not owned; the counter it points to must live as long as entries are noted.
  const long* now = nullptr;
};

class RecordingServices : public FishingServices {
 public:
  explicit RecordingServices(Recorder& r) : r_(r) {}
  void removeAds() override { r_.note("removeAds"); }
  void attachTipIfHasNotBeenShown(int id) override { r_.note("tip " + std::to_string(id)); }
  void stopAllSounds() override { r_.note("stopAllSounds"); }
  void playFishingMusic() override { r_.note("fishingMusic"); }
  void playGotFishJingle() override { r_.note("jingle"); }
  void playDrip() override { r_.note("drip"); }
  void playQuickMove() override { r_.note("quickMove"); }
  void playNotification() override { r_.note("notification"); }
  // The loadout getters do not write to the log, so a screen may read them as often as it likes
  // without upsetting the exact lists that tests compare.
  int getIdRadarUsed() override { return radar; }
  int getIdBaitUsed() override { return bait; }
  int getIdRodUsed() override { return rod; }
  void addOwnedFishAmount(int id) override { r_.note("addOwnedFishAmount " + std::to_string(id)); }
  std::string getFishName(int id) override { return id == 4 ? "Skipjack Tuna" : "Fish " + std::to_string(id); }
  void addFishFound(int id) override { r_.note("addFishFound " + std::to_string(id)); }
  void addMonsterFishFound(int id) override { r_.note("addMonsterFishFound " + std::to_string(id)); }
  void reportQuest(const std::string& id) override { r_.note("quest " + id); }
  void saveGame() override { r_.note("saveGame"); }
  // Public so that a test can change the loadout at any moment, even while a clip is on stage.
  int radar = 0, bait = 1, rod = 1;

 private:
  Recorder& r_;
};

// A stage on a clean game clock with the recording services installed.
class FishingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.now = &tick_;
    services = std::make_shared<RecordingServices>(rec);
    FishingServices::use(services);
  }
  // The installed services are global to the program, so they are taken out here to keep one
  // test's recorder from being reached by the next.
  void TearDown() override { FishingServices::use(nullptr); }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Counted before the host runs, so whatever happens in the nth frame is stamped n, and what
      // happens before the first frame is stamped 0.
      ++tick_;
      host.tick();
    }
  }
  long now() const { return tick_; }
  // Logs every event of `type` that reaches `on`, with its tick, and keeps its payload.
  void listen(rt::DisplayObject& on, const std::string& type) {
    // The type is captured by value because the listener outlives this call.
    on.addEventListener(type, [this, type](rt::Event& e) {
      rec.note("event " + type);
      std::vector<double> values;
      if (auto* qv = dynamic_cast<QVEvent*>(&e); qv && qv->payload())
        for (int i = 0; i < qv->payload()->length(); ++i) values.push_back(qv->getSentNumber(i, -99));
      // An event without a payload adds an empty list, so the entries under a type match its
      // events one for one.
      payloads[type].push_back(values);
    }, this);
  }
  std::map<std::string, std::vector<std::vector<double>>> payloads;
  // Returns false without clicking when the centre lies off the 800 by 480 stage. Asserting on the
  // result tells a button that is out of reach from one that ignores the click.
  bool clickCentre(const rt::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    if (x < 0 || x > 800 || y < 0 || y > 480) return false;
    host.click(x, y);
    return true;
  }

  rt::HeadlessHost host;
  Recorder rec;
  std::shared_ptr<RecordingServices> services;

 private:
  long tick_ = 0;
};

}  // namespace fishingtest
