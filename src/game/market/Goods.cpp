/*
 * Turns a category and an index into the name of a picture class and swaps the child picture when
 * that name changes. The setters only store the numbers, so updateAppearance() must follow them
 * before the change shows.
 */
#include "game/market/Goods.hpp"

#include "runtime/art/ClassRegistry.hpp"

RT_REGISTER_CLASS(Goods::CLASS_NAME, Goods);

Goods::Goods() { setMouseChildren(false); }

std::string Goods::pictureClassName(int category, int index) {
  if (category < 1 || category > 4 || index < 1 || index > 5) return {};
  // Category 3, index 2 gives (3 - 1) × 10 + 2, so "market.goods.Goods22".
  return "market.goods.Goods" + std::to_string((category - 1) * 10 + index);
}

void Goods::setIdCategoryAndTypeGoodsThenUpdateAppearance(int category, int index) {
  setIdCategory(category);
  setIdTypeInItsCategory(index);
  updateAppearance();
}

void Goods::updateAppearance() {
  const std::string name = pictureClassName(getIdCategory(), getIdTypeInItsCategory());
  // If the last creation failed, goods_mc is null and the same name is tried again.
  if (goods_mc && name == shownClass_) return;
  if (goods_mc) removeChild(goods_mc.get());
  goods_mc.reset();
  shownClass_ = name;
  if (name.empty()) return;
  goods_mc = rt::ClassRegistry::instance().create(name);
  if (!goods_mc) return;
  goods_mc->setPosition(0, 0);
  addChild(goods_mc);
}

int Goods::getIdCategory() const { return static_cast<int>(idCategory.value()); }
void Goods::setIdCategory(int value) { idCategory.setValue(value); }
int Goods::getIdTypeInItsCategory() const { return static_cast<int>(idTypeInItsCategory.value()); }
void Goods::setIdTypeInItsCategory(int value) { idTypeInItsCategory.setValue(value); }
