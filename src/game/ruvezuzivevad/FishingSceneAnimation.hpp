#pragma once
// The screen at a water place (lake, river, beach, ocean). Throw mode: the throw
// button starts the distance bar swinging, a press anywhere freezes it and casts,
// and 2 s later EVENT_PLAY_FISHING hands [place, strength] to the shell. Pull
// mode: the fisherman reels in while the bar shrinks, and 2 s later the
// caught-fish scene opens above the screen if a fish was landed; the screen then
// stays in throw mode.
//
// Work starts when the screen is put on stage; remove() ends it, kills every
// tween and delayed call the screen started, and closes an open caught-fish scene.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"

class GotFishScene;
class FishingSceneAnimationBait;
namespace rt {
class Event;
}

class FishingSceneAnimation : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_PLAY_FISHING = "EVENT_PLAY_FISHING";
  static constexpr const char* EVENT_BACK_TO_MAP = "EVENT_BACK_TO_MAP";
  static constexpr const char* FISHING_SCENE_EVENT_SHOW_ADS = "FISHING_SCENE_EVENT_SHOW_ADS";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  // Sent (bubbling) by the more-games and sponsor buttons; the shell's constant has the same text.
  static constexpr const char* EVENT_OPEN_SPONSOR_LINK_SPECIFIC = "EVENT_OPEN_SPONSOR_LINK_SPECIFIC";
  static constexpr int ID_ACTION_THROW_BAIT = 1;
  static constexpr int ID_ACTION_PULL_BAIT = 2;
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.FishingSceneAnimation";

  FishingSceneAnimation(int idPlace, int idAction, int idFishGotten = -1, int idSizeOfTheFish = -1,
                        bool justLostAFish = false);
  ~FishingSceneAnimation() override;

  // Ends the screen: hides the banner, unwires, closes open caught-fish scenes,
  // then sends EVENT_REMOVE. A second call does nothing.
  virtual void remove();

  // Caught-fish scenes open above the screen (at most one in practice).
  std::vector<std::shared_ptr<GotFishScene>> arrayOfGotFishScenes;
  void attachGotFishScene(int idEnviro, int idFish, int idSize);
  std::shared_ptr<GotFishScene> getGotFishScene(int index = 0) const;
  int getNumberOfGotFishScene() const { return static_cast<int>(arrayOfGotFishScenes.size()); }
  void removeAllGotFishScenes();

  // Marker at the far end of the bar (which grows leftward from the group's origin).
  void setBaitPositionEqualsToTheBarLength();
  // The bar's current length, 0 to 1.
  double fishingBarScale() const;
  void showButtons();
  void hideButtons();

  int idPlace;
  int idAction;
  int idFishGotten;
  int idSizeOfTheFish;
  bool justLostAFish;
  std::shared_ptr<rt::MovieClip> enviro_mc;
  // The bait display that last asked for the catch in pull mode (none until one asks).
  std::weak_ptr<FishingSceneAnimationBait> fishingSceneAnimationBait;

  bool isStarted() const { return started_; }
  bool isRemoved() const { return removed_; }
  bool isLeaving() const { return leaving_; }

 private:
  void init();
  void addAllBubbleEventListeners();
  void activateFunctionsOfAllButtons();
  void deactivateFunctionsOfAllButtons();

  void onClickThrowBait_btn();
  void onClickQuitFishing_btn();
  void onClickMoreGames_btn();
  void onClickSponsor_btn();
  void onMouseDownThis();
  void onSetIdFishGotten(rt::Event& e);
  void answerBaitDisplay(const std::shared_ptr<FishingSceneAnimationBait>& display);
  void answerStartedBaitDisplays(rt::Container& in);

  void setTheFishermanToReadyToThrowTheBait();
  void reanimateFishingDistanceBar_mc();
  void swingBarTo(double end);
  std::shared_ptr<rt::DisplayObject> innerBar() const;
  void stopBarTweens();
  void playFishingGame();
  void backToMap();
  void showFishGottenOrBackToFishingReadyMode();
  void removeGotFishScene(GotFishScene* scene);
  void sendShowAds();
  void sendEvent(const char* type, bool bubbles, std::vector<double> values);

  std::shared_ptr<rt::MovieClip> fisherman() const;
  std::shared_ptr<rt::MovieClip> poseAnimation() const;
  std::weak_ptr<const void> guard();
  // The key under which the screen's own listeners and delayed calls are filed.
  const void* selfKey() const { return static_cast<const rt::DisplayObject*>(this); }

  bool started_ = false;
  bool removed_ = false;
  bool pressListening_ = false;
  bool leaving_ = false;
  bool removing_ = false;
  double buttonHomeX_[3] = {0, 0, 0};
};
