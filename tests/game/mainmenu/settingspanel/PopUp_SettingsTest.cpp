/*
 * Drives the settings pop-up through a headless host and checks that each slider's knob, fill and
 * volume agree. Pointer presses reach a slider, the slider moves its volume object, and the new
 * value arrives in a recording SoundManager that the fixture installs before any pop-up opens. The
 * fixture also plays the pop-up's owner, taking it off the stage when it announces its removal.
 * The later tests cover how a drag ends and how a volume object announces its value on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SoundManager.hpp"
#include "game/mainmenu/settingspanel/BarAdjuster.hpp"
#include "game/mainmenu/settingspanel/PopUp_Settings.hpp"
#include "game/mainmenu/settingspanel/SoundVolumeObject.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/host/HeadlessHost.hpp"

namespace {

// The real volume settings, with every setter call and the drip's level recorded.
class VolumeRecorder : public SoundManager {
 public:
  // Logs before forwarding, so a write that changes nothing is still seen. The text keeps six
  // decimals, good for counting writes but not for exact comparison.
  void setBGMVolume(double v) override {
    log("BGM", v);
    SoundManager::setBGMVolume(v);
  }
  void setSFXVolume(double v) override {
    log("SFX", v);
    SoundManager::setSFXVolume(v);
  }
  void setVoiceVolume(double v) override {
    log("VOI", v);
    SoundManager::setVoiceVolume(v);
  }
  // Stores the level at the moment of the call, so a later volume change does not alter what was
  // recorded.
  void play_sFX_Drip() override { drips.push_back(effectLevel(CONSTANTA_VOLUME_SFX_DRIP)); }
  void log(const std::string& id, double v) { sets.push_back(id + "=" + std::to_string(v)); }
  std::vector<std::string> sets;
  std::vector<double> drips;
};

const char* const BARS[] = {"barBGM_mc", "barSFX_mc", "barVoice_mc"};
// The knob's range in the slider's own coordinates; a value is the knob's linear share of it. The
// cases below put the ends at 15.4 and 251.75, a span of 236.35.
constexpr double MIN_X = BarAdjuster::MINIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT;
constexpr double MAX_X = BarAdjuster::MAXIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT;

class PopUp_SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sound = std::make_shared<VolumeRecorder>();
    SoundManager::setInstance(sound);
    sound->sets.clear();
  }
  // The shared instance outlives a test, so the recorder is taken out again.
  void TearDown() override { SoundManager::setInstance(nullptr); }

  std::shared_ptr<PopUp_Settings> open() {
    auto popUp = std::make_shared<PopUp_Settings>();
    // Captures a raw pointer on purpose: a shared one would let the pop-up own itself through its
    // listener, and it would never be freed.
    popUp->addEventListener(PopUp_Settings::EVENT_REMOVE, [this, raw = popUp.get()](rt::Event&) {
      ++removals;
      host.stage().removeChild(raw);
    });
    host.stage().addChild(popUp);
    host.seconds(1.2);  // slid in
    return popUp;
  }
  double knobX(PopUp_Settings& p, const char* bar) { return p.getBar(bar)->getChildByName("adjuster_mc")->x(); }
  double fillScale(PopUp_Settings& p, const char* bar) {
    return p.getBar(bar)->getChildByName("bar_mc")->scaleX();
  }
  // A press on the groove's middle of a slider, at stage x `x`.
  void pressOn(PopUp_Settings& p, const char* bar, double x) {
    // The slider supplies just the height; x is a stage position. The sliders start at stage x
    // 300, so a press at 400 puts the knob at 100.
    host.pointerDown(x, p.getBar(bar)->localToGlobal({MIN_X + 100, 0}).y);
  }
  void clickQuit(PopUp_Settings& p) {
    auto quit = p.find<rt::SimpleButton>("quitBtn_btn");
    ASSERT_TRUE(quit);
    ASSERT_TRUE(host.clickObject(*quit));
  }

  rt::HeadlessHost host;
  std::shared_ptr<VolumeRecorder> sound;
  int removals = 0;
};

TEST_F(PopUp_SettingsTest, OpensWithTheKnobsAtTheCurrentVolumesAndChangesNone) {
  sound->setBGMVolume(0.25);
  sound->setSFXVolume(1);
  sound->setVoiceVolume(0);
  // Drops the three writes above, so whatever is logged from here on comes from the pop-up.
  sound->sets.clear();
  auto p = open();
  const double expected[] = {0.25, 1, 0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(BARS[i]);
    // For 0.25 the knob stands at 15.4 + 0.25 * 236.35 = 74.4875.
    EXPECT_DOUBLE_EQ(knobX(*p, BARS[i]), MIN_X + expected[i] * (MAX_X - MIN_X));
    EXPECT_DOUBLE_EQ(fillScale(*p, BARS[i]), expected[i]);
    EXPECT_EQ(p->getBar(BARS[i])->getSoundVolumeObject()->scaleValue(), expected[i]);
  }
  EXPECT_EQ(p->getSoundVolumeObjects()[0]->idName(), "BGM");
  EXPECT_EQ(p->getSoundVolumeObjects()[2]->idName(), "VOI");
  EXPECT_TRUE(p->getBar("barBGM_mc")->getChildByName("adjuster_mc")->buttonMode());

  clickQuit(*p);
  host.seconds(1);
  EXPECT_EQ(removals, 1);
  // The message is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(sound->sets.empty()) << sound->sets.front();
  EXPECT_EQ(sound->drips.size(), 1u);
}

TEST_F(PopUp_SettingsTest, APressSetsTheVolumeUnderThePointerClampedAtBothEnds) {
  // Values follow from the press: 400 is 100 in the slider, and 100 - 15.4 = 84.6 of 236.35.
  // Positions beyond an end, such as 700 or -50, give exactly 1 or 0.
  struct Case {
    const char* bar;
    double pressX;  // on the groove
    double dragX;   // where the held pointer goes next
    double pressValue, dragValue;
  } cases[] = {
      {"barBGM_mc", 300, 300, 0, 0},        {"barBGM_mc", 315.4, 700, 0, 1},
      {"barSFX_mc", 551.75, 551.75, 1, 1},  {"barSFX_mc", 560, 433.575, 1, 0.5},
      {"barVoice_mc", 400, 316, 84.6 / 236.35, 0.6 / 236.35}, {"barVoice_mc", 433.575, -50, 0.5, 0},
  };
  auto p = open();
  auto volume = [this](const std::string& bar) {
    return bar == "barBGM_mc" ? sound->getBGMVolume() : bar == "barSFX_mc" ? sound->getSFXVolume()
                                                                           : sound->getVoiceVolume();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bar) + " pressed at " + std::to_string(c.pressX));
    pressOn(*p, c.bar, c.pressX);
    EXPECT_NEAR(volume(c.bar), c.pressValue, 1e-12);  // at once, before any frame
    host.pointerMove(c.dragX, 0);
    // The knob follows a held pointer on the frame, so a frame must pass between the move and the
    // release.
    host.tick();
    host.pointerUp(c.dragX, 0);
    EXPECT_NEAR(volume(c.bar), c.dragValue, 1e-12);
    EXPECT_NEAR(fillScale(*p, c.bar), c.dragValue, 1e-12);
    EXPECT_NEAR(knobX(*p, c.bar), std::clamp(c.dragX - 300, MIN_X, MAX_X), 1e-9);
  }
  EXPECT_EQ(sound->getBGMVolume(), 1);  // the ends are exact
  EXPECT_EQ(sound->getVoiceVolume(), 0);
  host.pointerDown(900, 0);  // off every slider: no drag
  for (const char* bar : BARS) EXPECT_FALSE(p->getBar(bar)->isDragging()) << bar;
}

TEST_F(PopUp_SettingsTest, DraggingWritesEveryFrameAndAReleaseAnywhereStopsTheKnob) {
  auto p = open();
  pressOn(*p, "barBGM_mc", 400);
  EXPECT_TRUE(p->getBar("barBGM_mc")->isDragging());
  // The press itself has already written a volume; cleared so that the ticks alone are counted.
  sound->sets.clear();
  host.tick(3);  // held still: still announced each frame
  EXPECT_EQ(sound->sets.size(), 3u);
  host.pointerMove(480, 20);  // off the slider, still held
  host.tick();
  EXPECT_NEAR(sound->getBGMVolume(), BarAdjuster::valueOf(180), 1e-12);
  host.pointerUp(780, 470);  // released far outside the slider
  // If the drag were still on, this move would pull the knob to 20 instead of leaving it at 180.
  host.pointerMove(320, 170);
  host.tick(5);
  EXPECT_FALSE(p->getBar("barBGM_mc")->isDragging());
  EXPECT_NEAR(knobX(*p, "barBGM_mc"), 180, 1e-9);
  EXPECT_NEAR(sound->getBGMVolume(), BarAdjuster::valueOf(180), 1e-12);
  EXPECT_DOUBLE_EQ(sound->getSFXVolume(), 1);
}

TEST_F(PopUp_SettingsTest, TheEffectsVolumeTakesEffectOnTheNextDripAndReopeningShowsIt) {
  auto p = open();
  // Stage x 305 is 5 in the slider, left of the knob's lower end, so the effects volume becomes 0.
  pressOn(*p, "barSFX_mc", 305);
  host.pointerUp(305, 0);
  clickQuit(*p);
  ASSERT_EQ(sound->drips.size(), 1u);
  EXPECT_EQ(sound->drips[0], 0);  // silent at effects 0
  host.seconds(1);

  // The new pop-up reads the same recorder, so its effects knob must open at the left end where
  // the first one left it.
  auto again = open();  // the first one is gone
  pressOn(*again, "barBGM_mc", 400);
  host.pointerUp(400, 0);
  EXPECT_DOUBLE_EQ(knobX(*again, "barSFX_mc"), MIN_X);
  EXPECT_NEAR(knobX(*again, "barBGM_mc"), 100, 1e-9);
}

// A drag must not outlive its slider: no write after the pop-up is removed,
// whether it closed by its button or was taken off the stage mid-drag.
TEST_F(PopUp_SettingsTest, ADragEndsWhenThePopUpGoes) {
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "closed by its button" : "taken off mid-drag");
    // Declared outside the block so that it can tell, once the last handle is gone, whether a
    // tween, a listener or the stage still holds the pop-up.
    std::weak_ptr<PopUp_Settings> weak;
    {
      auto p = open();
      weak = p;
      pressOn(*p, "barVoice_mc", 400);
      if (byButton) {
        // Closing starts with the pointer still down, so the drag has to end without any release.
        p->removeUsingTween();
        host.seconds(1);
      } else {
        host.stage().removeChild(p.get());
      }
      EXPECT_FALSE(p->getBar("barVoice_mc")->isDragging());
      sound->sets.clear();
      host.pointerMove(500, 300);
      host.tick(5);
      EXPECT_TRUE(sound->sets.empty());
    }
    EXPECT_TRUE(weak.expired());
    host.pointerUp(500, 300);  // the stage's release listener must be gone with it
    host.tick();
  }
}

TEST(SoundVolumeObjectTest, AnnouncesEveryWriteAndOnlyToItsParents) {
  auto parent = std::make_shared<rt::MovieClip>();
  std::vector<double> heard;
  parent->addEventListener(SoundVolumeObject::EVENT_SCALE_VALUE_CHANGED, [&](rt::Event& e) {
    // The event is heard on the parent, but its target is still the volume object, which makes the
    // cast valid.
    heard.push_back(static_cast<SoundVolumeObject*>(e.target())->scaleValue());
  });
  auto holder = std::make_shared<SoundVolumeObject>("SFX");
  holder->setScaleValue(0.3);  // no parent yet
  parent->addChild(holder);
  holder->setScaleValue(0.3);
  // Writing 0.3 a second time was announced as well: the object does not compare with its old
  // value. The write made before it had a parent reached nobody.
  holder->setScaleValue(0.6);
  EXPECT_EQ(heard, (std::vector<double>{0.3, 0.6}));
  EXPECT_EQ(holder->idName(), "SFX");
}

}  // namespace
