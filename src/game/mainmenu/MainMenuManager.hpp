#pragma once
// The title menu: one clip holding the title screen (menu y 0..480) and, right
// below it, the island map "kavMap_mc". Entering a game slides the whole menu up
// to y -480; the map's back-to-title button slides it down again. The shell
// makes one after the splash and keeps it for the whole run; the map's place
// events bubble through it to the shell.
//
// The back-to-title button ("close_btn") is moved onto the map when the menu
// starts. It does nothing while the explorer walks, while the map is blocked
// or while the menu slides.
//
// Easy to get wrong: the map side's other drawn things (the score button and
// the day display) go onto the map too, under its blocker, because the map's
// pop-ups are the map's children: anything the menu drew over the map would
// lie over every pop-up and take its clicks.
#include <memory>
#include <string>

#include "game/core/PopUpList.hpp"
#include "game/mainmenu/PopUp_Credit.hpp"
#include "game/mainmenu/PopUp_NewGameLoadGame.hpp"
#include "game/mainmenu/PopUp_QuitConfirmation.hpp"
#include "game/mainmenu/settingspanel/PopUp_Settings.hpp"
#include "runtime/display/MovieClip.hpp"

class KAVMap;

class MainMenuManager : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME =
      "EVENT_ATTACH_VIDA_DURIV_FOR_THE_FIRST_TIME";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr const char* EVENT_OPEN_SPONSOR_LINK_SPECIFIC = "EVENT_OPEN_SPONSOR_LINK_SPECIFIC";
  static constexpr const char* EVENT_BUY_VILLA = "EVENT_BUY_VILLA";

  MainMenuManager();
  ~MainMenuManager() override;

  // The last menu built, or null.
  static MainMenuManager* getInstance();
  // The island map inside the menu.
  KAVMap* getKAVMap() const;

  // Puts a display of the map side, given at (x, y) of the menu, onto the map
  // under its blocker and pop-ups (the shell's day display).
  void placeOnMapSide(const std::shared_ptr<rt::DisplayObject>& child, double x, double y);
  // Hide or show the menu with its map, without moving them.
  virtual void hide();
  virtual void show();
  // The return from the villa side: title music, blocker off, map slides home.
  // On a trip or at a place the blocker and the music are left alone.
  virtual void backToShowKAVMapAfterConqueredTheVilla();
  virtual void attachPopUp_QuitConfirmation();
  virtual void playAllWaterWavesAndSeagulls();
  virtual void stopAllWaterWavesAndSeagulls();
  // Closes every pop-up, unwires the buttons and sends EVENT_REMOVE.
  virtual void remove();

  // The buttons.
  void onClickPlay_btn();
  void onClickMoreGames_btn();
  void onClickCreditBtn_btn();
  void onClickOptions_btn();
  void onClickSponsor_btn();
  void onClickAddToSite_btn();
  void onClickHiscoreStatus_btn();
  void onClickHighScore_btn();
  void onClickQuit_btn();
  void onClickClose_btn();

  // Pop-up lists.
  void attachPopUp_NewGameLoadGame();
  void attachPopUp_Credit();
  int getNumberOfPopUp_QuitConfirmation() const { return arrayOfPopUp_QuitConfirmations.count(); }
  int getNumberOfPopUp_NewGameLoadGame() const { return arrayOfPopUp_NewGameLoadGames.count(); }
  int getNumberOfPopUp_Credit() const { return arrayOfPopUp_Credits.count(); }
  std::shared_ptr<PopUp_QuitConfirmation> getPopUp_QuitConfirmation(int i = 0) const {
    return arrayOfPopUp_QuitConfirmations.get(i);
  }
  std::shared_ptr<PopUp_NewGameLoadGame> getPopUp_NewGameLoadGame(int i = 0) const {
    return arrayOfPopUp_NewGameLoadGames.get(i);
  }
  std::shared_ptr<PopUp_Credit> getPopUp_Credit(int i = 0) const { return arrayOfPopUp_Credits.get(i); }
  void attachPopUp_Settings();
  int getNumberOfPopUp_Settings() const { return arrayOfPopUp_Settingss.count(); }
  std::shared_ptr<PopUp_Settings> getPopUp_Settings(int i = 0) const { return arrayOfPopUp_Settingss.get(i); }

  // The chosen way into the game, from the new-game pop-up.
  void removePopUp_NewGameLoadGameAndGoToGame(PopUp_NewGameLoadGame& popUp, const std::string& idGame);
  // The end of a new game's slide to the map.
  void attachVidaDurivAndShowTutorial();

 private:
  void init();
  void activateFunctionsOfAllButtons();
  void deactivateFunctionsOfAllButtons();
  void wire(const std::string& name, void (MainMenuManager::*onClick)());
  void onBuyVilla();
  void showMapButtons(bool shown);
  void slideTo(double y, bool thenAttachPark);

  std::shared_ptr<KAVMap> kavMap_;
  std::shared_ptr<rt::DisplayObject> closeButton_;
  std::shared_ptr<rt::DisplayObject> scoreButton_;
  PopUpList<PopUp_QuitConfirmation> arrayOfPopUp_QuitConfirmations;
  PopUpList<PopUp_NewGameLoadGame> arrayOfPopUp_NewGameLoadGames;
  PopUpList<PopUp_Credit> arrayOfPopUp_Credits;
  PopUpList<PopUp_Settings> arrayOfPopUp_Settingss;
  std::vector<std::string> wired_;
  bool started_ = false;
  bool removed_ = false;
  bool villaPanRunning_ = false;
};
