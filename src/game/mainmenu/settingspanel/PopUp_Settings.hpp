#pragma once
// The settings pop-up of the title menu: three sliders for the sound player's
// music, effects and voice volumes, and a close button. Each slider edits a
// value holder, a child of the pop-up; the holders' announcements bubble here
// and become the sound player's setters, so a volume changes while its knob
// moves. Opening the pop-up changes no volume; volumes are never saved.
#include <memory>
#include <vector>

#include "game/mainmenu/MenuPopUp.hpp"

class BarAdjuster;
class SoundVolumeObject;

class PopUp_Settings : public MenuPopUp {
 public:
  static constexpr const char* CLASS_NAME = "mainmenu.settingspanel.PopUp_Settings";

  PopUp_Settings();

  // Slides up and out, then remove().
  void removeUsingTween();
  // Stops the sliders and the announcements, then sends EVENT_REMOVE.
  void remove() override;

  // "barBGM_mc", "barSFX_mc" or "barVoice_mc" inside "setting_mc".
  std::shared_ptr<BarAdjuster> getBar(const std::string& name) const;
  const std::vector<std::shared_ptr<SoundVolumeObject>>& getSoundVolumeObjects() const { return holders_; }

 protected:
  void init() override;

 private:
  void onScaleValueChanged(rt::Event& e);
  void onClickQuitBtn_btn();

  std::vector<std::shared_ptr<SoundVolumeObject>> holders_;
};
