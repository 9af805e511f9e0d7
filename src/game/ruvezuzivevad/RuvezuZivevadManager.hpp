#pragma once
// The catch minigame: one fishing trip between the cast and the pull-in. The bait
// hangs at x 80 and is steered up and down by taps; barrier pairs and swimming
// fish come in from the right. Everything moves in whole frames (30 a second):
// speeds are pixels a frame and the bait's weight is a change of speed a frame.
//
// The end of a trip is reported exactly once with the non-bubbling SHOW_MAIN_MENU
// [EnvironmentId, FishId or -1, SizeId or -1, justLostAFish]; after sending it the
// minigame touches nothing of its own, since the shell removes it at once.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/events/Event.hpp"

class Bait;
class Barrier;
class FlappyFish;
class FishOnScene;

class RuvezuZivevadManager : public rt::MovieClip {
 public:
  static constexpr int ID_LOCATION_LAKE = 1;
  static constexpr int ID_LOCATION_RIVER = 2;
  static constexpr int ID_LOCATION_BEACH = 3;
  static constexpr int ID_LOCATION_OCEAN = 4;
  // By EnvironmentId 1..4 (index 0 unused).
  static constexpr int ARRAY_OF_DELAY_TO_CALL_BARRIER[5] = {0, 100, 75, 60, 45};
  static constexpr int ARRAY_OF_ANTI_POSSIBILITY_FISH_PER_BARRIER[5] = {0, 1, 2, 3, 3};
  static constexpr int MAXIMUM_BARRIER_LENGTH = 48;
  static constexpr int TUNNEL_WIDTH = 15;
  static constexpr int BARRIER_HEIGHT = 440;
  static constexpr const char* SHOW_MAIN_MENU = "SHOW_MAIN_MENU";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  RuvezuZivevadManager(int idEnviro, double percentageOfThrowDistance);
  ~RuvezuZivevadManager() override;

  // Stops everything, removes every piece and sends EVENT_REMOVE. Safe to call twice.
  virtual void remove();

  int getIdEnviro() const { return idEnviro; }
  double getPercentageOfThrowDistance() const { return percentageOfThrowDistance; }

  // Presses on the stage land here (tests may call it directly).
  void onStageClicked();
  // Builds the next pair (and perhaps a fish behind it) while fewer than N are built.
  void attachNewBarrier();
  // The species of a water, each as often as its crowd point, in ascending FishId.
  static std::vector<int> getSpeciesPool(int idEnviro);

  // The lists of pieces, each in order of creation.
  void attachFishOnScene(int idMessage);
  std::shared_ptr<FishOnScene> getFishOnScene(int index = 0) const;
  int getNumberOfFishOnScene() const;
  void removeAllFishOnScenes();

  void attachFlappyFish(double x, double y, int idFish, int idSize);
  std::shared_ptr<FlappyFish> getFlappyFish(int index = 0) const;
  int getNumberOfFlappyFish() const;
  void removeAllFlappyFishes();

  void attachBait(int idBait);
  std::shared_ptr<Bait> getBait(int index = 0) const;
  int getNumberOfBait() const;
  void removeAllBaits();

  void attachBarrier(double x, double y, int idTypeBarrier);
  std::shared_ptr<Barrier> getBarrier(int index = 0) const;
  int getNumberOfBarrier() const;
  void removeAllBarriers();

  // Read-only views of the trip, for the screen's tests and snapshots.
  int getNumberOfBarriers() const { return numberOfBarriers; }
  int getNumberOfAttachedBarriers() const { return numberOfAttachedBarriers; }
  int getNumberOfPassedBarrier() const { return numberOfPassedBarrier; }
  int getCounterAttachBarrier() const { return counterAttachBarrier; }
  const std::vector<int>& getArrayOfIdFishToAttach() const { return arrayOfIdFishToAttach; }
  int getNumberOfFishInThisFishingSession() const { return numberOfFishInThisFishingSession; }
  double getTotalDistance() const { return totalDistance; }
  double getDistancePassed() const { return distancePassed; }
  bool isGamePaused() const { return gamePaused; }
  bool isFishingStarted() const { return fishingHasBeenStarted; }
  bool hasReported() const { return reported_; }
  int getUpperLength() const { return upperLength; }
  double getYBawah() const { return yBawah; }

 protected:
  int idEnviro;
  double percentageOfThrowDistance;
  int numberOfBarriers = 0;
  int numberOfAttachedBarriers = 0;
  int numberOfPassedBarrier = 0;
  int counterAttachBarrier = 0;
  int upperLength = 0;
  int lowerLength = 0;
  double yBawah = 0;
  int numberOfFishInThisFishingSession = 0;
  std::vector<int> arrayOfIdFishToAttach;
  double totalDistance = 0;
  double distancePassed = 0;
  double previousX = 720;
  double speedFallBaitInit = 18;
  bool fishingHasBeenStarted = false;
  bool gamePaused = false;
  bool justLostAFish = false;
  int idFishGotten = -1;
  int idSizeOfTheFish = -1;

 private:
  void setUp();
  void onEnterFrame();
  // The steps of a frame; each returns false once the trip has ended in it.
  bool stepRunning();
  bool stepBarriers();
  void hookFish(const std::shared_ptr<FlappyFish>& fish);
  void addFlappyFish();
  void drawNextPairGeometry();
  void updateMeter();
  void drawLine();
  void scrollBackgrounds();
  void gameOver();
  void finishFishing();
  void showTutorial();
  void reportEnd(int idFish, int idSize);
  void stopListeningToPresses();
  void onKelpRequest(rt::Event& e);
  void onPieceRemoved(rt::Event& e);
  void listenToRemoval(rt::DisplayObject& piece);
  const void* guardKey() const { return static_cast<const rt::DisplayObject*>(this); }

  std::vector<std::shared_ptr<FishOnScene>> arrayOfFishOnScenes;
  std::vector<std::shared_ptr<FlappyFish>> arrayOfFlappyFishes;
  std::vector<std::shared_ptr<Bait>> arrayOfBaits;
  std::vector<std::shared_ptr<Barrier>> arrayOfBarriers;
  std::shared_ptr<rt::Shape> line_;
  std::shared_ptr<rt::Sprite> layer1_, layer2_, layer3_;
  std::weak_ptr<rt::DisplayObject> pressSource_;
  bool setUpDone_ = false;
  bool stepping_ = false;
  bool waitingForLineBreakMessage_ = false;
  bool removed_ = false;
  bool reported_ = false;
};
