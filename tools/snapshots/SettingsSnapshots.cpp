// Snapshots of the settings pop-up over the title menu.
#include "Snapshot.hpp"
#include "game/core/SoundManager.hpp"
#include "game/mainmenu/MainMenuManager.hpp"
#include "game/mainmenu/settingspanel/PopUp_Settings.hpp"

SNAPSHOT("settings_over_title", [](rt::HeadlessHost& host) {
  auto& sound = SoundManager::getInstance();
  // Three different volumes set before the pop-up is built, so that the knobs can be told apart.
  sound.setBGMVolume(0.7);
  sound.setSFXVolume(0.35);
  sound.setVoiceVolume(1);
  host.stage().addChild(std::make_shared<MainMenuManager>());
  host.stage().addChild(std::make_shared<PopUp_Settings>());
  host.seconds(1.5);
  // The sound manager is shared, so music and effects go back to full for later scenes. Voice is
  // already at 1.
  sound.setBGMVolume(1);
  sound.setSFXVolume(1);
});

SNAPSHOT("settings_dragging", [](rt::HeadlessHost& host) {
  host.stage().addChild(std::make_shared<MainMenuManager>());
  auto popUp = std::make_shared<PopUp_Settings>();
  host.stage().addChild(popUp);
  // The press below uses fixed stage coordinates, so the pop-up first gets time to settle.
  host.seconds(1.5);
  host.pointerDown(330, 266);  // the effects knob pulled low
  // These ticks pass with the pointer still held.
  host.tick(2);
  host.pointerUp(330, 266);
  SoundManager::getInstance().setSFXVolume(1);
});
