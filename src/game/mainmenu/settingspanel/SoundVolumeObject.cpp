/*
 * Stores the volume before dispatching, so handlers read the new value from the event's target.
 */
#include "game/mainmenu/settingspanel/SoundVolumeObject.hpp"

SoundVolumeObject::SoundVolumeObject(std::string idName) : idName_(std::move(idName)) {}

void SoundVolumeObject::setScaleValue(double v) {
  scaleValue_ = v;
  auto hold = sharedSelf();
  rt::Event changed(EVENT_SCALE_VALUE_CHANGED, true);
  dispatchEvent(changed);
}
