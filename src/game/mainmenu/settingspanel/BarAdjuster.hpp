#pragma once
// One horizontal volume slider: the knob "adjuster_mc" moves along x between
// 15.4 (value 0) and 251.75 (value 1) and the fill "bar_mc" is scaled to the
// value. A press anywhere on the slider makes the knob jump under the pointer
// and starts a drag; while dragging, the value is written to the bound holder
// every frame; a release anywhere on the stage ends the drag.
//
// Easy to get wrong: the pointer is read in stage coordinates, minus 300, so
// the slider must stand with its origin at stage x 300, unscaled. A slider that
// is removed, or leaves the stage, stops dragging and writes nothing more.
#include <memory>

#include "runtime/display/MovieClip.hpp"

class SoundVolumeObject;

class BarAdjuster : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "mainmenu.settingspanel.BarAdjuster";
  static constexpr double MINIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT = 15.4;
  static constexpr double MAXIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT = 251.75;
  static constexpr double RELATIVE_DISTANCE_OF_BAR_WITH_MOUSE_X = 300;

  BarAdjuster();
  ~BarAdjuster() override;

  // Binds the slider to the holder and shows the holder's value.
  void activate(const std::shared_ptr<SoundVolumeObject>& holder);
  // Stops the drag and every listener; the slider then ignores the pointer.
  void remove();

  bool isDragging() const { return isDragging_; }
  std::shared_ptr<SoundVolumeObject> getSoundVolumeObject() const { return soundVolumeObject_.lock(); }
  // The knob's x for a value, and the value for a knob's x.
  static double adjusterXOf(double value);
  static double valueOf(double adjusterX);

 private:
  void onAddedToStage();
  void onRemovedFromStage();
  void onEnterFrame();
  void listenToStage();
  void stopListeningToStage();
  void moveAdjusterTo(double stageX);
  void showValue(double value);

  std::weak_ptr<SoundVolumeObject> soundVolumeObject_;
  std::weak_ptr<rt::DisplayObject> listenedStage_;
  bool isDragging_ = false;
  bool active_ = false;
};
