/*
 * Ties three sliders to three volumes of the sound player through one table. At opening the
 * volumes go into the holders and from there to the sliders; afterwards a moved slider writes its
 * holder, whose event bubbles here and calls the matching setter.
 */
#include "game/mainmenu/settingspanel/PopUp_Settings.hpp"

#include "game/core/SoundManager.hpp"
#include "game/mainmenu/HubServices.hpp"
#include "game/mainmenu/settingspanel/BarAdjuster.hpp"
#include "game/mainmenu/settingspanel/SoundVolumeObject.hpp"

namespace {

struct Channel {
  const char* id;
  const char* bar;
};
// The ids must match those tested in currentVolume and onScaleValueChanged.
const Channel CHANNELS[] = {{"BGM", "barBGM_mc"}, {"SFX", "barSFX_mc"}, {"VOI", "barVoice_mc"}};

double currentVolume(const std::string& id) {
  auto& sound = SoundManager::getInstance();
  if (id == "BGM") return sound.getBGMVolume();
  if (id == "SFX") return sound.getSFXVolume();
  // Any other id reads the voice volume.
  return sound.getVoiceVolume();
}

}  // namespace

PopUp_Settings::PopUp_Settings() : MenuPopUp(CLASS_NAME) {}

std::shared_ptr<BarAdjuster> PopUp_Settings::getBar(const std::string& name) const {
  auto panel = getChild<rt::MovieClip>("setting_mc");
  return panel ? panel->getChild<BarAdjuster>(name) : nullptr;
}

void PopUp_Settings::init() {
  slideInFromBelow();
  addEventListener(SoundVolumeObject::EVENT_SCALE_VALUE_CHANGED, [this](rt::Event& e) { onScaleValueChanged(e); },
                   this);
  wire("quitBtn_btn", [this] { onClickQuitBtn_btn(); });
  for (const Channel& c : CHANNELS) {
    auto holder = std::make_shared<SoundVolumeObject>(c.id);
    // Given before it is a child, so this first announcement reaches no one.
    holder->setScaleValue(currentVolume(c.id));
    addChild(holder);
    holders_.push_back(holder);
    // The holder must carry the current volume by now, since the slider takes its position from
    // it.
    if (auto bar = getBar(c.bar)) bar->activate(holder);
  }
}

void PopUp_Settings::onScaleValueChanged(rt::Event& e) {
  // The target is the holder that sent the event, not this pop-up.
  auto* holder = dynamic_cast<SoundVolumeObject*>(e.target());
  if (!holder) return;
  auto& sound = SoundManager::getInstance();
  const double v = holder->scaleValue();
  if (holder->idName() == "BGM") sound.setBGMVolume(v);
  else if (holder->idName() == "SFX") sound.setSFXVolume(v);
  else if (holder->idName() == "VOI") sound.setVoiceVolume(v);
}

void PopUp_Settings::onClickQuitBtn_btn() {
  HubServices::get().playDrip();
  removeUsingTween();
}

void PopUp_Settings::removeUsingTween() {
  slideOutUpwards([this] { remove(); });
}

void PopUp_Settings::remove() {
  if (isRemoved()) return;
  // The listener goes first, so nothing the sliders do while stopping can reach the sound player.
  removeEventListener(SoundVolumeObject::EVENT_SCALE_VALUE_CHANGED, this);
  for (const Channel& c : CHANNELS)
    if (auto bar = getBar(c.bar)) bar->remove();
  MenuPopUp::remove();
}
