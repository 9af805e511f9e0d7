/*
 * Paints itself from the registered art, looks up its text field and dial by name, and passes the
 * day and the fraction on to them; a part that was not found is skipped.
 */
#include "game/core/DayInfo.hpp"

#include "game/core/LastInstance.hpp"
#include "runtime/art/ClassRegistry.hpp"

namespace {
LastInstance<DayInfo> lastBuilt;
}

DayInfo::DayInfo() {
  lastBuilt.record(this);
  rt::ClassRegistry::instance().paint("core.DayInfo", *this);
  day_txt = getChild<rt::TextField>("day_txt");
  circularLoader_mc = getChild<CircularLoader>("circularLoader_mc");
}

DayInfo::~DayInfo() {
  lastBuilt.forget(this);
}

std::shared_ptr<DayInfo> DayInfo::getInstance() { return lastBuilt.get(); }

void DayInfo::updateDay(int day) {
  if (day_txt) day_txt->setText("DAY " + std::to_string(day));
}

void DayInfo::updateCircularLoader(double fraction) {
  if (circularLoader_mc) circularLoader_mc->updateLoading(fraction);
}
