#pragma once
// The stock pop-up of one goods slot of a stand. Breeding refreshes the breeder
// stock of the pop-up built last, open or not (null before the first one).
#include <memory>

#include "game/core/GameNotices.hpp"
#include "runtime/display/MovieClip.hpp"

class PopUp_ManageStock : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  explicit PopUp_ManageStock(int idFish = 1);
  ~PopUp_ManageStock() override;
  static std::shared_ptr<PopUp_ManageStock> getInstance();
  static void resetInstance();
  // Sets the breeder-stock texts to the owned amount of idFish.
  virtual void updateBreederStock_txt();

  int idFish = 1;

 private:
  GameNotices::Subscription fishBred_;
};
