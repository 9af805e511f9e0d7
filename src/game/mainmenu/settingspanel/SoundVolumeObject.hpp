#pragma once
// A value holder for one volume of the settings ("BGM", "SFX" or "VOI"), with
// no drawing. Every write of scaleValue announces itself by a bubbling event,
// also when the value did not change; the settings pop-up, its parent, turns
// the announcement into a call of the sound player. A holder that is not yet
// a child announces to no one.
#include <string>

#include "runtime/display/MovieClip.hpp"

class SoundVolumeObject : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_SCALE_VALUE_CHANGED = "SoundVolumeObjectEvent_1";

  explicit SoundVolumeObject(std::string idName);

  const std::string& idName() const { return idName_; }
  void setIdName(std::string id) { idName_ = std::move(id); }
  double scaleValue() const { return scaleValue_; }
  // Stores the volume (0 to 1), then announces it.
  void setScaleValue(double v);

 private:
  std::string idName_;
  double scaleValue_ = 0;
};
