#include "game/market/PopUp_ManageStock.hpp"

namespace {
PopUp_ManageStock* pendingInstance = nullptr;
std::shared_ptr<PopUp_ManageStock>& instanceRecord() {
  static std::shared_ptr<PopUp_ManageStock> record;
  return record;
}
}  // namespace

PopUp_ManageStock::PopUp_ManageStock(int fish) : idFish(fish) {
  instanceRecord().reset();
  pendingInstance = this;
  fishBred_ = GameNotices::getInstance().subscribe(GameNotice::FishBred, [this](int fish) {
    if (fish == idFish && getInstance().get() == this) updateBreederStock_txt();
  });
}

PopUp_ManageStock::~PopUp_ManageStock() {
  if (pendingInstance == this) pendingInstance = nullptr;
}

std::shared_ptr<PopUp_ManageStock> PopUp_ManageStock::getInstance() {
  if (pendingInstance) {
    if (auto self = std::dynamic_pointer_cast<PopUp_ManageStock>(pendingInstance->weak_from_this().lock()))
      instanceRecord() = self;
    pendingInstance = nullptr;
  }
  return instanceRecord();
}

void PopUp_ManageStock::resetInstance() {
  pendingInstance = nullptr;
  instanceRecord().reset();
}

void PopUp_ManageStock::updateBreederStock_txt() {}
