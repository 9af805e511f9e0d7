#pragma once
// The island map inside the title menu (its child "kavMap_mc", 480 below the
// title screen). The explorer stands at one of seven places; a click on a place
// walks him there along the island path (leaving, walking on a looping walker
// timeline, arriving), saves on arrival and sends one bubbling place event.
// Trips to and from the ship always stop at the beach first; that stop saves
// but sends nothing.
//
// While a trip runs the blocker takes every click on the map's drawn buttons,
// and it stays up after the arrival until the shell hides the map to open the
// place, so a second click cannot start another trip in between.
//
// The map also hosts the pop-ups of its buttons. Each goes on top of
// everything the map holds, the title menu's map-side buttons and the day
// display included (those are put under the blocker), so whatever a pop-up
// covers takes none of its clicks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameNotices.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "runtime/display/MovieClip.hpp"

class PopUp_EquipmentStatus;
class PopUp_BuyVilla;
class PopUp_PlayerStatus;
class PopUp_QuestManager;
namespace rt {
class SimpleButton;
}

class KAVMap : public rt::MovieClip {
 public:
  static constexpr int PLACE_BEACH = DatabaseKAVMap::PLACE_BEACH;
  static constexpr int PLACE_EQUISHOP = DatabaseKAVMap::PLACE_EQUISHOP;
  static constexpr int PLACE_LAKE = DatabaseKAVMap::PLACE_LAKE;
  static constexpr int PLACE_MARKET = DatabaseKAVMap::PLACE_MARKET;
  static constexpr int PLACE_RIVER = DatabaseKAVMap::PLACE_RIVER;
  static constexpr int PLACE_LIVEWELL = DatabaseKAVMap::PLACE_LIVEWELL;
  static constexpr int PLACE_SHIP = DatabaseKAVMap::PLACE_SHIP;

  static constexpr const char* GO_TO_BEACH = "GO_TO_BEACH";
  static constexpr const char* GO_TO_EQUIPMENTSHOP = "GO_TO_EQUIPMENTSHOP";
  static constexpr const char* GO_TO_LAKE = "GO_TO_LAKE";
  static constexpr const char* GO_TO_MARKET = "GO_TO_MARKET";
  static constexpr const char* GO_TO_RIVER = "GO_TO_RIVER";
  static constexpr const char* GO_TO_LIVEWELL = "GO_TO_LIVEWELL";
  static constexpr const char* GO_TO_SHIP = "GO_TO_SHIP";

  KAVMap();
  ~KAVMap() override;

  // The last map built (the one inside the title menu), or null.
  static KAVMap* getInstance();
  // The place event of a PlaceId ("" outside 1..7).
  static const char* placeEvent(int place);

  // Redraws the explorer standing at the origin; only while no trip runs.
  virtual void initKAVMap();
  // Opens the places due at the quest level, then shows the lock of each closed place.
  virtual void updateAppearance();
  // Sets the origin (ignored outside 1..7) and, when `save`, saves the game.
  virtual void setOrigin(int place, bool save = true);
  int getOrigin() const { return origin_; }
  void setDestination(int place) { destination_ = place; }
  int getDestination() const { return destination_; }
  void setNextDestination(int place) { nextDestination_ = place; }
  int getNextDestination() const { return nextDestination_; }
  void setExplorerPosition(int frame) { explorerPosition_ = frame; }
  int getExplorerPosition() const { return explorerPosition_; }

  // True while one of the trip's per-frame handlers runs.
  bool isThePlayerWalking() const;
  // True from the click on a place until the shell hides the map to open it.
  bool isTravelling() const { return isThePlayerWalking() || awaitingPlace_; }
  virtual void showAlphaBlocker();
  virtual void hideAlphaBlocker();
  bool isAlphaBlockerShown() const;
  virtual void hide();
  virtual void show();

  // Puts a drawn object of the title menu's map side (its score button, the
  // day display) onto the map above the map's drawing but under its blocker
  // and pop-ups, at (x, y) of the map.
  void addUnderBlocker(const std::shared_ptr<rt::DisplayObject>& child, double x, double y);
  // Slides the map to x (-800: the villa side, 0: the island) in 1 s.
  void slideTo(double x, std::function<void()> arrived = {});

  // Replaces any open quest panel by a new one on top of the map.
  virtual void attachPopUp_QuestManager();
  int getNumberOfPopUp_PlayerStatus() const;
  std::shared_ptr<PopUp_PlayerStatus> getPopUp_PlayerStatus(int index = 0) const;
  // The status and loadout pop-ups of the map's bottom buttons, on top of the map.
  void attachPopUp_PlayerStatus();
  // The bridge at quest level 12, while the villa is not owned: one question
  // per click; each closes itself.
  void attachPopUp_BuyVilla();
  int getNumberOfPopUp_BuyVilla() const { return static_cast<int>(arrayOfPopUp_BuyVillas.size()); }
  void attachPopUp_EquipmentStatus();
  int getNumberOfPopUp_EquipmentStatus() const;
  std::shared_ptr<PopUp_EquipmentStatus> getPopUp_EquipmentStatus(int index = 0) const;

  // The place buttons.
  void onClickBeach_btn();
  void onClickEquipmentShop_btn();
  void onClickLake_btn();
  void onClickMarket_btn();
  void onClickRiver_btn();
  void onClickLivewell_btn();
  void onClickShip_btn();

  // The status bar, the bridge and the villa side.
  void onClickPlayerStatus_btn();
  void onClickEquipmentStatus_btn();
  void onClickQuestStatus_btn();
  void onClickMoreGames_btn();
  void onClickLockedBridge_btn();
  void onClickBack_btn();
  void onClickTarvickPromo_btn();

  // The drawn children the travel uses.
  std::shared_ptr<rt::MovieClip> getExplorer(int place) const;  // explorer1_mc .. explorer8_mc
  std::shared_ptr<rt::MovieClip> getWalker(const std::string& rightOrLeft) const;  // "R" or "L"
  std::shared_ptr<rt::SimpleButton> getPlaceButton(int place) const;
  std::shared_ptr<rt::SimpleButton> getLockCover(int place) const;  // null for unlockable places
  // The frame a figure stands at after arriving at the place.
  int getStandingFrame(int place) const;

 private:
  enum class Phase { Idle, Leaving, Walking, Arriving };

  void init();
  void activateFunctionsOfAllButtons();
  void choosePlace(int place);
  void walkOut();
  void goToPlace();
  void onReachANode();
  void arriveAt(int place);
  void onEnterFrame();
  void startTrip();
  void endTrip();
  std::shared_ptr<rt::MovieClip> innerFigure(int place) const;
  const void* listenerKey();

  std::vector<std::shared_ptr<PopUp_PlayerStatus>> arrayOfPopUp_PlayerStatuss;
  std::vector<std::shared_ptr<PopUp_BuyVilla>> arrayOfPopUp_BuyVillas;
  std::vector<std::shared_ptr<PopUp_EquipmentStatus>> arrayOfPopUp_EquipmentStatuss;
  std::vector<std::shared_ptr<PopUp_QuestManager>> arrayOfPopUp_QuestManagers;
  int origin_ = 0;
  int destination_ = 0;
  int nextDestination_ = 0;
  int explorerPosition_ = 0;
  Phase phase_ = Phase::Idle;
  bool started_ = false;
  bool buttonsActive_ = false;
  bool unlocking_ = false;
  // After an arrival the map stays blocked until the shell hides it for the place.
  bool awaitingPlace_ = false;
  // The quest engine's news: a place opened (redraw), a level-up shown (quest panel).
  GameNotices::Subscription placeUnlocked_, levelUpShown_;
};
