/*
 * Turns the pointer's x into a value from 0 to 1 and writes it to the bound holder. A press starts
 * the drag, each frame on the stage then rereads the mouse, and moveAdjusterTo sets knob, holder
 * and fill together. The release is heard on the stage, because the pointer may have left the
 * slider by then.
 */
#include "game/mainmenu/settingspanel/BarAdjuster.hpp"

#include <algorithm>

#include "game/mainmenu/settingspanel/SoundVolumeObject.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/MouseEvent.hpp"

RT_REGISTER_CLASS(BarAdjuster::CLASS_NAME, BarAdjuster);

namespace {
constexpr double MIN_X = BarAdjuster::MINIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT;
constexpr double MAX_X = BarAdjuster::MAXIMUM_X_OF_adjuster_mc_DEPENDS_ON_ITS_PARENT;
}  // namespace

BarAdjuster::BarAdjuster() {
  rt::ClassRegistry::instance().paint(CLASS_NAME, *this);
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { onRemovedFromStage(); }, this);
}

// The stage can outlive the slider, and its release listener captures this slider's raw pointer.
BarAdjuster::~BarAdjuster() { stopListeningToStage(); }

// Linear between the two ends: 0.5 gives 15.4 + 0.5 * 236.35 = 133.575. valueOf is the inverse and
// clamps to 0..1.
double BarAdjuster::adjusterXOf(double value) { return MIN_X + value * (MAX_X - MIN_X); }

double BarAdjuster::valueOf(double adjusterX) {
  return std::clamp((adjusterX - MIN_X) / (MAX_X - MIN_X), 0.0, 1.0);
}

void BarAdjuster::activate(const std::shared_ptr<SoundVolumeObject>& holder) {
  if (!holder) return;
  soundVolumeObject_ = holder;
  showValue(holder->scaleValue());
  if (auto knob = getChildByName("adjuster_mc")) {
    knob->setButtonMode(true);
    knob->setUseHandCursor(true);
  }
  // A second activate() only changes the holder; the press listener is added once.
  if (!active_) {
    active_ = true;
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
      auto* press = dynamic_cast<rt::MouseEvent*>(&e);
      if (!active_ || !press || !stage()) return;
      isDragging_ = true;
      moveAdjusterTo(press->stageX);
    }, this);
  }
  // Already on the stage, ADDED_TO_STAGE will not come again by itself, so its work is done here.
  if (stage()) onAddedToStage();
}

void BarAdjuster::remove() {
  active_ = false;
  isDragging_ = false;
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  removeEventListener(rt::Event::ENTER_FRAME, this);
  stopListeningToStage();
  soundVolumeObject_.reset();
}

void BarAdjuster::onAddedToStage() {
  if (!active_) return;
  // Taken off first, so that repeated calls leave a single frame listener.
  removeEventListener(rt::Event::ENTER_FRAME, this);
  addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onEnterFrame(); }, this);
  listenToStage();
}

void BarAdjuster::onRemovedFromStage() {
  // Off the stage no release can reach us, so a drag must not run on.
  isDragging_ = false;
  removeEventListener(rt::Event::ENTER_FRAME, this);
  stopListeningToStage();
}

void BarAdjuster::onEnterFrame() {
  if (!isDragging_) return;
  if (auto* s = stage()) moveAdjusterTo(s->mouseX());
  else isDragging_ = false;
}

void BarAdjuster::listenToStage() {
  stopListeningToStage();
  auto* s = stage();
  if (!s) return;
  auto stageSelf = s->sharedSelf();
  listenedStage_ = stageSelf;
  stageSelf->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { isDragging_ = false; },
                              std::weak_ptr<const void>(sharedSelf()));
}

void BarAdjuster::stopListeningToStage() {
  // The guard's key: the slider as a display object, as sharedSelf() gives it.
  const void* key = static_cast<const void*>(static_cast<const rt::DisplayObject*>(this));
  if (auto s = listenedStage_.lock()) s->removeEventListenersOf(key);
  listenedStage_.reset();
}

void BarAdjuster::moveAdjusterTo(double stageX) {
  auto holder = soundVolumeObject_.lock();
  if (!holder) {
    isDragging_ = false;
    return;
  }
  // The holder's announcement runs foreign handlers, which may drop the slider; this keeps it
  // alive to the end.
  auto hold = sharedSelf();
  // Stage x 433.575 gives knob x 133.575 and value 0.5; stage x 300 gives 0, which is raised to
  // 15.4, value 0.
  const double x = std::clamp(stageX - RELATIVE_DISTANCE_OF_BAR_WITH_MOUSE_X, MIN_X, MAX_X);
  if (auto knob = getChildByName("adjuster_mc")) knob->setX(x);
  const double value = valueOf(x);
  holder->setScaleValue(value);
  if (auto bar = getChildByName("bar_mc")) bar->setScaleX(value);
}

void BarAdjuster::showValue(double value) {
  if (auto knob = getChildByName("adjuster_mc")) knob->setX(adjusterXOf(value));
  if (auto bar = getChildByName("bar_mc")) bar->setScaleX(value);
}
