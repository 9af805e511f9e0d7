#pragma once
// The title menu: one clip holding the title screen (menu y 0..480) and, right
// below it, the island map "kavMap_mc". Entering a game slides the whole menu up
// to y -480; the map's back-to-title button slides it down again. The shell
// makes one after the splash and keeps it for the whole run; the map's place
// events bubble through it to the shell.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"

class KAVMap;

class MainMenuManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME =
      "EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  MainMenuManager();
  ~MainMenuManager() override;

  // The last menu built, or null.
  static MainMenuManager* getInstance();
  // The island map inside the menu.
  KAVMap* getKAVMap() const;

  // Hide or show the menu with its map, without moving them.
  virtual void hide();
  virtual void show();
  // The return from the villa side: title music, blocker off, map slides home.
  virtual void backToShowKAVMapAfterConqueredTheVilla();
  virtual void attachPopUp_QuitConfirmation();
  virtual void playAllWaterWavesAndSeagulls();
  virtual void stopAllWaterWavesAndSeagulls();
  // Closes every pop-up, unwires the buttons and sends EVENT_REMOVE.
  virtual void remove();

 private:
  std::shared_ptr<KAVMap> kavMap_;
};
