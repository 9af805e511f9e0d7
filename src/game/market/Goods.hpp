#pragma once
// The picture holder of a goods box: it shows the drawn picture of one goods
// item, "market.goods.Goods" followed by (category - 1) × 10 + index, one
// picture at a time. Asking for the item it already shows keeps the picture
// (the boxes refresh on every sale; rebuilding would redraw it each time).
#include <memory>
#include <string>

#include "game/core/GuardedNumber.hpp"
#include "runtime/display/MovieClip.hpp"

class Goods : public rt::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "market.Goods";

  Goods();

  void setIdCategoryAndTypeGoodsThenUpdateAppearance(int idCategory, int idTypeInItsCategory);
  void updateAppearance();
  int getIdCategory() const;
  void setIdCategory(int value = 0);
  int getIdTypeInItsCategory() const;
  void setIdTypeInItsCategory(int value = 0);

  // The picture class of an item; empty for a pair no stand holds.
  static std::string pictureClassName(int idCategory, int idTypeInItsCategory);

  std::shared_ptr<rt::MovieClip> goods_mc;

 private:
  GuardedNumber idCategory{-1};
  GuardedNumber idTypeInItsCategory{0};
  std::string shownClass_;
};
