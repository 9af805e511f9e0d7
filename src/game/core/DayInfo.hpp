#pragma once
// The day display: "DAY n" beside a dial of the part of the day gone. There is
// one; the shell moves it between the map and the market park.
#include <memory>

#include "game/core/CircularLoader.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

class DayInfo : public rt::MovieClip {
 public:
  DayInfo();
  ~DayInfo() override;
  // The display constructed last, while it exists.
  static std::shared_ptr<DayInfo> getInstance();

  // Shows "DAY " and the number.
  virtual void updateDay(int day);
  // Turns the dial to the fraction of the day gone.
  virtual void updateCircularLoader(double fraction);

  std::shared_ptr<rt::TextField> day_txt;
  std::shared_ptr<CircularLoader> circularLoader_mc;
};
