#pragma once
// What the three kelp layers share: put on stage, a layer asks once (bubbling
// EVENT_GET_ID_KELP) for the trip's water; the answer, setKelpBackground, makes
// the drawing of that water its only child. The layers differ only in the
// package and class name of the drawings they make.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.hpp"

class KelpBackground : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_GET_ID_KELP = "EVENT_GET_ID_KELP";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";

  // Makes the holder of water id; a layer keeps its first holder for good.
  void setKelpBackground(int id = 1);
  std::shared_ptr<rt::MovieClip> getHolder() const { return holder_; }
  // The full class name of the holder made, empty before the answer.
  const std::string& getHolderName() const { return holderName_; }

 protected:
  // e.g. "ruvezuzivevad.kelpbackgroundmiddle.KelpBackgroundMiddle"
  explicit KelpBackground(std::string holderPrefix);

 private:
  std::string holderPrefix_;
  std::shared_ptr<rt::MovieClip> holder_;
  std::string holderName_;
  bool asked_ = false;
};
