#pragma once
// The text of one stand: 18 fields joined by "<<CUPCUP>>" (type, colours, park
// id, slot, face-to, quadrant, seller-upper, head, goods, stock, sold, the three
// lists of yesterday, property flags, value, quick-restock amounts). List fields
// are list texts: per element "position#0#value#tag" joined by "_"; numbers carry
// the tag MD, goods are nested lists (tag MA, value = Base64 of the nested text).
//
// A saved game is outside input, so reading is strict: every field must be
// present and in range, or the whole stand is refused.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/market/Stand.hpp"

class StandSaveText {
 public:
  using Numbers = std::array<int, Stand::NUMBER_OF_SLOTS>;
  // A goods slot as the text holds it (the stand keeps it guarded).
  struct GoodsValues {
    int category = 0, index = 0, count = 5, price = 0;
  };
  using GoodsList = std::array<GoodsValues, Stand::NUMBER_OF_SLOTS>;
  struct Data {
    int type = 1, colourUpper = 1, colourLower = 1, enviro = 1, slot = 1, faceTo = 0, quadrant = 0;
    bool sellerUpper = false;
    int head = 1;
    GoodsList goods{}, goodsYesterday{};
    Numbers stock{}, sold{}, stockYesterday{}, soldYesterday{}, flags{};
    int value = 0;
    Numbers quickRestock{};
  };

  // Every count the reading takes (stock, sold, restock amounts, goods
  // counts, prices, the stand's value) is a whole number up to this.
  static constexpr int LARGEST = std::numeric_limits<int>::max();

  static std::string write(const Stand& stand);
  static std::string write(const Data& data);
  static std::optional<Data> parse(const std::string& text);
  static void apply(const Data& data, Stand& stand);
  // The park's saved stands: stand texts joined by `splitter`, each reading back
  // whole and each on a slot of its own (an empty text is a park without stands).
  static bool checkParkText(std::string_view text, std::string_view splitter);

  // The list text of five numbers, and of five goods.
  static std::string numbersText(const Numbers& values);
  static std::string goodsText(const GoodsList& goods);
};
