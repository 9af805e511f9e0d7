/*
 * Turns a stand into its save text and back. Writing copies the guarded numbers into a plain Data
 * and joins its fields; reading splits the text, checks each field and fills a Data that apply()
 * then copies into the stand. parse() never touches a stand, so a refused text leaves nothing half
 * changed. The order of the fields is the format: write() and parse() must agree on it position by
 * position. At program start the file also offers its park-wide check to the save loader.
 */
#include "game/market/StandSaveText.hpp"

#include "game/core/QVArray.hpp"
#include "game/core/SavedGamePayload.hpp"
#include "game/core/WholeCount.hpp"
#include "game/market/EnviroZEL.hpp"
#include "runtime/crypto/Crypto.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kJoin = "<<CUPCUP>>";
constexpr int kFields = 18;

// Empty pieces are kept: "a__b" split by "_" gives "a", "" and "b", and an empty text gives one
// empty piece, so the callers' size checks notice a missing or extra separator. The pieces are
// views into text, which must outlive them, and by must not be empty or the search would never
// advance.
std::vector<std::string_view> split(std::string_view text, std::string_view by) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    size_t at = text.find(by, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + by.size();
  }
}

// A whole number written in decimal, nothing else.
std::optional<int> wholeNumber(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan", hence the finite test. The size test has to come before
  // the cast, because converting a double outside the range of int is undefined.
  if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

// Reads a list text of exactly `count` elements at positions 0..count-1 with one tag.
std::optional<std::vector<std::string_view>> listValues(std::string_view text, std::string_view tag, int count) {
  auto entries = split(text, "_");
  if (static_cast<int>(entries.size()) != count) return std::nullopt;
  std::vector<std::string_view> values;
  for (int i = 0; i < count; ++i) {
    auto f = split(entries[i], "#");
    // An entry reads position#0#value#tag, so with tag MD the third entry of a list holding 7
    // there is "2#0#7#MD". A position that is no number gives nullopt, which never equals i, so it
    // is refused as well.
    if (f.size() != 4 || wholeNumber(f[0]) != i || f[1] != "0" || f[3] != tag) return std::nullopt;
    values.push_back(f[2]);
  }
  return values;
}

// Reads one number per goods slot and refuses the whole list when one value lies outside
// lowest..highest; the bounds themselves are allowed.
std::optional<StandSaveText::Numbers> numbers(std::string_view text, int lowest, int highest) {
  auto values = listValues(text, "MD", Stand::NUMBER_OF_SLOTS);
  if (!values) return std::nullopt;
  StandSaveText::Numbers out{};
  for (int i = 0; i < Stand::NUMBER_OF_SLOTS; ++i) {
    auto n = wholeNumber((*values)[i]);
    if (!n || *n < lowest || *n > highest) return std::nullopt;
    out[i] = *n;
  }
  return out;
}

std::optional<StandSaveText::GoodsList> goods(std::string_view text, int type) {
  auto values = listValues(text, "MA", Stand::NUMBER_OF_SLOTS);
  if (!values) return std::nullopt;
  StandSaveText::GoodsList out{};
  for (int k = 1; k <= Stand::NUMBER_OF_SLOTS; ++k) {
    // Each goods entry is itself a list, packed in base64 so that its own "_" and "#" do not get
    // split with the outer list. The views in fields point into nested, so the values are
    // converted before this pass of the loop ends.
    auto nested = rt::base64Decode((*values)[k - 1]);
    if (!nested) return std::nullopt;
    auto fields = listValues(*nested, "MD", 4);
    if (!fields) return std::nullopt;
    auto category = wholeNumber((*fields)[0]), index = wholeNumber((*fields)[1]);
    auto count = wholeNumber((*fields)[2]), price = wholeNumber((*fields)[3]);
    // A slot sells its own goods, at a price of 0 or more.
    if (category != type || index != k || !count || !price || *price < 0) return std::nullopt;
    out[k - 1] = {*category, *index, *count, *price};
  }
  return out;
}

constexpr int kMax = StandSaveText::LARGEST;

}  // namespace

std::string StandSaveText::numbersText(const Numbers& values) {
  QVArray list;
  for (int v : values) list.push(std::make_shared<GuardedNumber>(v));
  return list.getContentOnString();
}

std::string StandSaveText::goodsText(const GoodsList& goods) {
  QVArray list;
  for (const auto& g : goods) {
    auto nested = std::make_shared<QVArray>();
    // The order category, index, count, price is the one goods() reads back by position.
    for (int v : {g.category, g.index, g.count, g.price}) nested->push(std::make_shared<GuardedNumber>(v));
    list.push(nested);
  }
  return list.getContentOnString();
}

namespace {
StandSaveText::Numbers plain(const Stand::Numbers& guarded) {
  StandSaveText::Numbers out{};
  for (int i = 0; i < Stand::NUMBER_OF_SLOTS; ++i) out[i] = WholeCount::of(guarded[i]);
  return out;
}
StandSaveText::GoodsList plain(const std::array<Stand::Goods, Stand::NUMBER_OF_SLOTS>& guarded) {
  StandSaveText::GoodsList out{};
  for (int i = 0; i < Stand::NUMBER_OF_SLOTS; ++i) {
    const auto& g = guarded[i];
    out[i] = {WholeCount::of(g.category), WholeCount::of(g.index), WholeCount::of(g.count), WholeCount::of(g.price)};
  }
  return out;
}
// Writes into the stand's existing guarded numbers without any range check; the values are
// expected to have passed parse().
void guard(const StandSaveText::Numbers& values, Stand::Numbers& into) {
  for (int i = 0; i < Stand::NUMBER_OF_SLOTS; ++i) into[i].setValue(values[i]);
}
void guard(const StandSaveText::GoodsList& values, std::array<Stand::Goods, Stand::NUMBER_OF_SLOTS>& into) {
  for (int i = 0; i < Stand::NUMBER_OF_SLOTS; ++i) {
    into[i].category.setValue(values[i].category);
    into[i].index.setValue(values[i].index);
    into[i].count.setValue(values[i].count);
    into[i].price.setValue(values[i].price);
  }
}
}  // namespace

std::string StandSaveText::write(const Stand& s) {
  Data d;
  d.type = s.getIdTypeStand();
  d.colourUpper = s.getIdColourUpper();
  d.colourLower = s.getIdColourLower();
  d.enviro = s.getIdEnviro();
  d.slot = s.getIdStandPositionInItsEnviro();
  d.faceTo = s.getIdFaceTo();
  d.quadrant = s.getIdQuadrantSeller();
  d.sellerUpper = s.isSellerOnUpperPosition();
  d.head = s.getIdHeadSeller();
  d.goods = plain(s.arrayOfGoods);
  d.stock = plain(s.arrayOfNumberOfGoodsStock);
  d.sold = plain(s.arrayOfNumberOfGoodsSold);
  d.goodsYesterday = plain(s.arrayOfGoodsYesterday);
  d.stockYesterday = plain(s.arrayOfNumberOfGoodsStockYesterday);
  d.soldYesterday = plain(s.arrayOfNumberOfGoodsSoldYesterday);
  d.flags = plain(s.arrayOfStandPropertiesStatusIsBought);
  d.value = s.getCurrentStandValue();
  d.quickRestock = plain(s.arrayOfQuickRestockNumber);
  return write(d);
}

std::string StandSaveText::write(const Data& d) {
  // A field's place here is its index in parse(): the goods are field 9, the value 16 and the
  // quick restock 17. A field added or moved here needs the same change there, and in kFields.
  const std::string fields[kFields] = {
      std::to_string(d.type),
      std::to_string(d.colourUpper),
      std::to_string(d.colourLower),
      std::to_string(d.enviro),
      std::to_string(d.slot),
      std::to_string(d.faceTo),
      std::to_string(d.quadrant),
      d.sellerUpper ? "1" : "0",
      std::to_string(d.head),
      goodsText(d.goods),
      numbersText(d.stock),
      numbersText(d.sold),
      goodsText(d.goodsYesterday),
      numbersText(d.stockYesterday),
      numbersText(d.soldYesterday),
      numbersText(d.flags),
      std::to_string(d.value),
      numbersText(d.quickRestock),
  };
  std::string out;
  for (int i = 0; i < kFields; ++i) {
    if (i) out += kJoin;
    out += fields[i];
  }
  return out;
}

std::optional<StandSaveText::Data> StandSaveText::parse(const std::string& text) {
  auto f = split(text, kJoin);
  if (f.size() != kFields) return std::nullopt;
  Data d;
  // Reads one plain number field, writing to its target only when the value is in range.
  auto in = [&](int field, int lowest, int highest, int& into) {
    auto n = wholeNumber(f[field]);
    if (!n || *n < lowest || *n > highest) return false;
    into = *n;
    return true;
  };
  int upper = 0;
  // The type must be read before the goods lists below, which are checked against it: in a stand
  // of type 2, slot 3 is accepted only with category 2 and index 3. A failure here returns before
  // those lists are read.
  if (!in(0, 1, 4, d.type) || !in(1, 1, 4, d.colourUpper) || !in(2, 1, 4, d.colourLower) ||
      !in(3, -kMax, kMax, d.enviro) || !in(4, 1, Stand::NUMBER_OF_SLOTS, d.slot) || !in(5, -kMax, kMax, d.faceTo) ||
      !in(6, -kMax, kMax, d.quadrant) || !in(7, 0, 1, upper) || !in(8, 1, Stand::NUMBER_OF_SELLER_HEADS, d.head) ||
      !in(16, 0, kMax, d.value))
    return std::nullopt;
  d.sellerUpper = upper == 1;
  auto g = goods(f[9], d.type), gy = goods(f[12], d.type);
  auto stock = numbers(f[10], 0, kMax), sold = numbers(f[11], 0, kMax);
  auto stockY = numbers(f[13], 0, kMax), soldY = numbers(f[14], 0, kMax);
  auto flags = numbers(f[15], 0, 1), quick = numbers(f[17], 0, kMax);
  // The lists are stored only once all eight have been read, yesterday's included, so one bad list
  // refuses the whole stand.
  if (!g || !gy || !stock || !sold || !stockY || !soldY || !flags || !quick) return std::nullopt;
  d.goods = *g;
  d.goodsYesterday = *gy;
  d.stock = *stock;
  d.sold = *sold;
  d.stockYesterday = *stockY;
  d.soldYesterday = *soldY;
  d.flags = *flags;
  d.quickRestock = *quick;
  return d;
}

// Copies the saved fields only. The draw list, the smallest price, the opening delay and the sale
// and closing flags are not written here, so after a load they still hold what they had before.
void StandSaveText::apply(const Data& d, Stand& s) {
  s.idTypeStand.setValue(d.type);
  s.idColourUpper.setValue(d.colourUpper);
  s.idColourLower.setValue(d.colourLower);
  s.idEnviro.setValue(d.enviro);
  s.idStandPositionInItsEnviro.setValue(d.slot);
  s.idFaceTo = d.faceTo;
  s.idQuadrantSeller.setValue(d.quadrant);
  s.sellerOnUpperPosition.setValue(d.sellerUpper ? 1 : 0);
  s.idHeadSeller.setValue(d.head);
  guard(d.goods, s.arrayOfGoods);
  guard(d.stock, s.arrayOfNumberOfGoodsStock);
  guard(d.sold, s.arrayOfNumberOfGoodsSold);
  guard(d.goodsYesterday, s.arrayOfGoodsYesterday);
  guard(d.stockYesterday, s.arrayOfNumberOfGoodsStockYesterday);
  guard(d.soldYesterday, s.arrayOfNumberOfGoodsSoldYesterday);
  guard(d.flags, s.arrayOfStandPropertiesStatusIsBought);
  s.currentStandValue.setValue(d.value);
  guard(d.quickRestock, s.arrayOfQuickRestockNumber);
}

bool StandSaveText::checkParkText(std::string_view text, std::string_view splitter) {
  // A park without stands saves as an empty text. It needs its own case because split() would
  // return one empty piece, which parse() refuses.
  if (text.empty()) return true;
  std::set<int> slots;
  for (auto piece : split(text, splitter)) {
    auto stand = parse(std::string(piece));
    // insert() reports false for a slot already seen, so two stands that both name slot 3 make the
    // whole park text invalid, even if each reads well alone.
    if (!stand || !slots.insert(stand->slot).second) return false;
  }
  return true;
}

namespace {
// The loader checks a saved stands text with the park's own reading of it.
[[maybe_unused]] const bool standsTextChecked = [] {
  auto& check = SavedGamePayload::standsTextCheck();
  // Installed only when no check is set yet, so an earlier one stays. The splitter is read when
  // the check is called, not while the program's static objects are still being set up.
  if (!check) check = [](std::string_view text) { return StandSaveText::checkParkText(text, EnviroZEL::SPLITTER_SAVE); };
  return true;
}();
}  // namespace
