/*
 * Runs one market stand: its goods, prices and stock, and the cycle that opens it to customers.
 * updateAllVariablesValueRelatedToAIFormulaForToday() turns stock and prices into a draw list and
 * a delay, startCountingDown() waits that delay, and onCountDownEnd() reopens the stand.
 * startTradingProcess() takes one item from stock, and completeTradingProcess() reports the sale
 * and starts the next countdown. Flags for closed, held, trading and removed decide which step may
 * run, and the handles countdown_ and completion_ are 0 once their timers have fired.
 */
#include "game/market/Stand.hpp"

#include <cmath>
#include <numeric>

#include "game/database/DatabaseGoods.hpp"
#include "game/database/DatabaseStand.hpp"
#include "game/core/GameNotices.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/QVEvent.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/market/SellerOfStandIso.hpp"
#include "game/market/StandSaveText.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/MouseEvent.hpp"

// Indexed by stand type minus 1, so type 2 gets the gray entry and the order must follow the type
// ids.
const std::array<int, 4> Stand::arrayOfSellerIdColorShirt{ID_COLOUR_GREEN, ID_COLOUR_GRAY, ID_COLOUR_YELLOW,
                                                          ID_COLOUR_DARK_BLUE};
// Shared by every stand: a head drawn at random leaves the pool, so later draws do not repeat it
// until the pool is refilled.
std::vector<int> Stand::arrayOfIdAvailableHeadSeller = [] {
  std::vector<int> pool(NUMBER_OF_SELLER_HEADS);
  std::iota(pool.begin(), pool.end(), 1);
  return pool;
}();

namespace {
// The saved game keeps the pool (replaced whole on load, so no head stays behind a shorter saved pool).
[[maybe_unused]] const bool headPoolLinked = [] {
  auto& links = GlobalVariableManager::getInstance().links;
  links.getHeadPool = [] { return Stand::arrayOfIdAvailableHeadSeller; };
  links.setHeadPool = [](const std::vector<int>& pool) { Stand::arrayOfIdAvailableHeadSeller = pool; };
  return true;
}();
}  // namespace

// Resizing comes first because draws have shortened the pool; the refill then restores heads 1 up
// to NUMBER_OF_SELLER_HEADS.
void Stand::resetHeadPool() {
  arrayOfIdAvailableHeadSeller.resize(NUMBER_OF_SELLER_HEADS);
  std::iota(arrayOfIdAvailableHeadSeller.begin(), arrayOfIdAvailableHeadSeller.end(), 1);
}

namespace {
int sellerColourOf(int type) {
  return type >= 1 && type <= 4 ? Stand::arrayOfSellerIdColorShirt[type - 1] : Stand::ID_COLOUR_GREEN;
}
}  // namespace

int Stand::fishOf(int type, int k) {
  if (type < 1 || type > 4 || k < 1 || k > NUMBER_OF_SLOTS) return -1;
  return DatabaseFish::getInstance().getIdFish(type, k);
}

int Stand::goodsWeight(int category, int index, double price) {
  const auto& goods = DatabaseGoods::getInstance();
  // The price is cut to a whole number before the lookup and the product is cut again, so 4 * 2.7
  // = 10.8 gives a weight of 10.
  double w = goods.getGoodsPopularityConstantaValueInEnviro(category, index) *
             goods.getValueOfGoodsPriceReachable(category, index, std::trunc(price));
  return static_cast<int>(std::trunc(w));
}

// A head of 0 asks for a random one, and a value of -1 asks for half the stand's database price,
// so 501 becomes 250. Any other head or value is taken as given, and a given head leaves the pool
// untouched. The three unnamed ints are ignored.
Stand::Stand(double x, double y, int type, int, int, int enviro, int slot, int faceTo, int quadrant,
             bool sellerUpper, int head, int value)
    : idTypeStand(type),
      idColourUpper(sellerColourOf(type)),
      idColourLower(sellerColourOf(type)),
      idEnviro(enviro),
      idStandPositionInItsEnviro(slot),
      idFaceTo(faceTo),
      idQuadrantSeller(quadrant),
      sellerOnUpperPosition(sellerUpper ? 1 : 0) {
  setPosition(x, y);
  if (head != 0) {
    idHeadSeller.setValue(head);
  } else if (!arrayOfIdAvailableHeadSeller.empty()) {
    int at = MathFunctions::getRandom(static_cast<double>(arrayOfIdAvailableHeadSeller.size()));
    idHeadSeller.setValue(arrayOfIdAvailableHeadSeller[at]);
    arrayOfIdAvailableHeadSeller.erase(arrayOfIdAvailableHeadSeller.begin() + at);
  } else {
    idHeadSeller.setValue(1);
  }
  currentStandValue.setValue(value == -1 ? static_cast<int>(DatabaseStand::getInstance().getPrice(type) / 2) : value);
  const auto& table = DatabaseGoods::getInstance();
  for (int k = 1; k <= NUMBER_OF_SLOTS; ++k) {
    for (auto* g : {&arrayOfGoods[k - 1], &arrayOfGoodsYesterday[k - 1]}) {
      g->category.setValue(type);
      g->index.setValue(k);
      g->count.setValue(5);
      g->price.setValue(static_cast<int>(table.getNormalSellingPrice(type, k)));
    }
    arrayOfQuickRestockNumber[k - 1].setValue(1);
  }

  rt::ClassRegistry::instance().paint("market.Stand", *this);
  gotoAndStop(1);
  stand_mc = getChild<rt::MovieClip>("stand_mc");
  choosenArrow_mc = getChild<rt::MovieClip>("choosenArrow_mc");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

Stand::~Stand() {
  auto& tw = rt::Tweener::engine();
  if (countdown_) tw.kill(countdown_);
  if (completion_) tw.kill(completion_);
}

void Stand::init() {
  if (initialised_ || removed_) return;
  initialised_ = true;
  if (stand_mc) {
    const int type = getIdTypeStand();
    stand_mc->gotoAndStop(type);
    if (auto seller = stand_mc->getChild<rt::MovieClip>("seller_mc"))
      SellerOfStandIso::showAppearanceOf(*seller, getIdHeadSeller(), sellerColourOf(type), sellerColourOf(type));
  }
  setMouseChildren(false);
  setButtonMode(true);
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    if (removed_) return;
    dispatchEvent(rt::Event(EVENT_STAND_CLICKED, true));
  }, this);
  serviceLengthInSecond.setValue(1.5);
  delayStandQualityValueOpenForANewCustomer.setValue(5);
  hideChoosenArrow_mc();
  for (auto& sold : arrayOfNumberOfGoodsSold) sold.setValue(0);
  calculateTheSmallestPriceOfAvailableGoods();
}

void Stand::remove() {
  if (removed_) return;
  removed_ = true;
  removeEventListener(rt::MouseEvent::CLICK, this);
  setButtonMode(false);
  setMouseEnabled(false);
  auto& tw = rt::Tweener::engine();
  if (countdown_) tw.kill(countdown_);
  if (completion_) tw.kill(completion_);
  countdown_ = completion_ = 0;
  if (choosenArrow_mc) tw.killTweensOf(choosenArrow_mc.get());
  dispatchEvent(rt::Event(EVENT_REMOVE));
}

void Stand::setIsCloseForOtherCustomer(bool closed) {
  setFlag(closeForOtherCustomer, closed);
  // This second flag makes the closing outlast a countdown: onCountDownEnd() returns without
  // reopening while it is set.
  setFlag(heldForBoundVisitors_, closed);
}

void Stand::cancelBinding() {
  if (removed_ || !on(heldForBoundVisitors_)) return;
  setFlag(heldForBoundVisitors_, false);
  // A sale under way reopens the stand through the countdown after it; a
  // closed stand with no countdown left needs one now.
  if (!isOnTradingProcess() && !countdown_ && isCloseForOtherCustomer()) startCountingDown();
}

bool Stand::isAllGoodsStockEmptyOrAllSold() const {
  int total = 0;
  for (const auto& stock : arrayOfNumberOfGoodsStock) total = WholeCount::sum(total, whole(stock));
  return total == 0;
}

// Each slot enters the list as many times as its weight, so an even draw favours popular goods:
// weights 3 and 1 for slots 1 and 2 give 1, 1, 1, 2, and slot 1 comes up three times in four.
// Nothing is changed during a sale, so the code that ends one clears onTradingProcess first.
void Stand::updateAllVariablesValueRelatedToAIFormulaForToday() {
  if (isOnTradingProcess()) return;
  arrayOfIdSequenceGoodsForPopularity.clear();
  int best = 0;
  for (int k = 1; k <= NUMBER_OF_SLOTS; ++k) {
    if (getNumberOfGoodsStock(k) <= 0) continue;
    int w = goodsWeight(getIdTypeStand(), k, getPriceOfGoodsInThisStand(k));
    // A negative weight must not reach insert(), where the count is unsigned and would become
    // huge.
    arrayOfIdSequenceGoodsForPopularity.insert(arrayOfIdSequenceGoodsForPopularity.end(), std::max(w, 0), k);
    best = std::max(best, w);
  }
  // The best weight alone sets the delay: the higher it is, the sooner the stand opens. With no
  // stock, or no weight above 0, there is nothing to draw and no countdown.
  delayStandQualityValueOpenForANewCustomer.setValue(best > 0 ? STANDARD_DELAY_VALUE_PER_CUSTOMER / best
                                                              : NO_COUNTDOWN);
}

void Stand::updateFormulaAndStartNewCountingDown() {
  if (removed_) return;
  updateAllVariablesValueRelatedToAIFormulaForToday();
  startCountingDown();
}

void Stand::startCountingDown() {
  auto& tw = rt::Tweener::engine();
  setFlag(onCountingDownOpenForNewCustomer, true);
  // An older timer is dropped, so a restart begins the full delay again and at most one countdown
  // runs.
  if (countdown_) tw.kill(countdown_);
  countdown_ = 0;
  // An unbounded delay means no countdown at all: the stand waits for the next change.
  const double delay = getDelayStandQualityValueOpenForANewCustomer();
  // Negated so that a NaN delay, for which the comparison is false, also starts no countdown.
  if (!(delay < NO_COUNTDOWN)) return;
  std::weak_ptr<Stand> self = sharedAs<Stand>();
  countdown_ = tw.delayedCall(delay / GAME_SPEED_CONSTANTA, [self] {
    if (auto s = self.lock()) s->onCountDownEnd();
  }, this);
}

void Stand::onCountDownEnd() {
  // The timer has fired, so its handle is cleared before anything else; cancelBinding() reads 0 as
  // no countdown left.
  countdown_ = 0;
  if (removed_) return;
  setFlag(onCountingDownOpenForNewCustomer, false);
  // While a sale runs or a visitor is bound, no countdown reopens: the one after
  // the last bound visitor's sale or problem (or its binding's end) does.
  if (isOnTradingProcess() || on(heldForBoundVisitors_)) return;
  setFlag(closeForOtherCustomer, false);
  dispatchEvent(QVEvent(EVENT_OPEN_FOR_A_NEW_CUSTOMER, true));
}

bool Stand::startTradingProcess() {
  if (removed_ || isOnTradingProcess()) return false;
  setFlag(onTradingProcess, true);
  // Only slots that still hold fish may be drawn: the list may be older than the stock.
  std::vector<int> candidates;
  candidates.reserve(arrayOfIdSequenceGoodsForPopularity.size());
  // Repeats are kept, so the weighting survives: from 1, 1, 1, 2 with slot 1 sold out, only 2
  // remains.
  for (int k : arrayOfIdSequenceGoodsForPopularity)
    if (validSlot(k) && getNumberOfGoodsStock(k) > 0) candidates.push_back(k);
  if (candidates.empty()) {
    // Cleared before the event and the recalculation, as the latter returns at once while a sale
    // is marked.
    setFlag(onTradingProcess, false);
    std::shared_ptr<Stand> keep = sharedAs<Stand>();
    dispatchEvent(rt::Event(EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND, true));
    if (removed_) return false;
    updateAllVariablesValueRelatedToAIFormulaForToday();
    startCountingDown();
    return false;
  }
  int k = candidates[MathFunctions::getRandom(static_cast<double>(candidates.size()))];
  idSequenceOfTheJustBoughtGood.setValue(k);
  // Price and fish are noted now, so a price change during the service does not alter what
  // completeTradingProcess() reports.
  priceOfTheJustBoughtGood.setValue(getPriceOfGoodsInThisStand(k));
  idGoodsInDatabaseOfTheJustBoughtGoods.setValue(fishOf(getIdTypeStand(), k));
  arrayOfNumberOfGoodsStock[k - 1].addValue(-1);
  // An open stand pop-up shows the lower stock at once (its boxes hear this).
  std::shared_ptr<Stand> keep = sharedAs<Stand>();
  announceGoodsChanged();
  // A listener of the notice may have removed the stand; going on would start a timer after
  // remove() had cancelled them all.
  if (removed_) return false;
  WholeCount::add(arrayOfNumberOfGoodsSold[k - 1], 1);
  auto& tw = rt::Tweener::engine();
  if (completion_) tw.kill(completion_);
  std::weak_ptr<Stand> self = sharedAs<Stand>();
  completion_ = tw.delayedCall(getServiceLengthInSecond() * (1 - SERVING_SPEED_MAX) / GAME_SPEED_CONSTANTA, [self] {
    if (auto s = self.lock()) s->completeTradingProcess();
  }, this);
  return true;
}

void Stand::completeTradingProcess() {
  completion_ = 0;
  if (removed_) return;
  // Cleared first, so that listeners find no sale under way and the recalculation below is not
  // skipped.
  setFlag(onTradingProcess, false);
  std::shared_ptr<Stand> keep = sharedAs<Stand>();
  dispatchEvent(QVEvent(EVENT_COMPLETE_TRADING_PROCESS, true, false,
                        {getPriceOfTheJustBoughtGood(), static_cast<double>(getIdGoodsInDatabaseOfTheJustBoughtGoods())}));
  if (removed_) return;
  updateAllVariablesValueRelatedToAIFormulaForToday();
  startCountingDown();
}

// The figure already held is the starting point, so a run lowers it or leaves it: from 12, prices
// of 15, 9 and 10 give 9.
void Stand::calculateTheSmallestPriceOfAvailableGoods() {
  for (const auto& g : arrayOfGoods)
    if (whole(g.price) < getSmallestPriceOfAvailableGoods()) smallestPriceOfAvailableGoods.setValue(whole(g.price));
}

int Stand::getIdCategoryOfGoods(int k) const {
  return validSlot(k) ? whole(arrayOfGoods[k - 1].category) : ID_CATEGORY_AND_TYPE_GOODS_IS_EMPTY;
}
int Stand::getIdTypeGoodsInItsCategory(int k) const { return validSlot(k) ? whole(arrayOfGoods[k - 1].index) : 0; }
int Stand::getIdFishOfGoods(int k) const { return fishOf(getIdTypeStand(), k); }
double Stand::getPriceOfGoodsInThisStand(int k) const { return validSlot(k) ? whole(arrayOfGoods[k - 1].price) : 0; }

// The notice names the stand by its position in its enviro; the price, stock and restock setters
// all end with it.
void Stand::announceGoodsChanged() const {
  GameNotices::getInstance().announce(GameNotice::StandStockChanged, getIdStandPositionInItsEnviro());
}

void Stand::addPriceOfGoodsInStand(int k, int step) {
  if (!validSlot(k)) return;
  // A step past zero stops there: price 3 with step -5 gives 0.
  arrayOfGoods[k - 1].price.setValue(std::max(0, WholeCount::sum(whole(arrayOfGoods[k - 1].price), step)));
  announceGoodsChanged();
}

void Stand::setPriceOfGoodsInStand(int k, double price) {
  if (!validSlot(k)) return;
  arrayOfGoods[k - 1].price.setValue(price < 0 ? 0 : WholeCount::of(price));
  announceGoodsChanged();
}

int Stand::getNumberOfGoodsStock(int k) const { return validSlot(k) ? whole(arrayOfNumberOfGoodsStock[k - 1]) : 0; }

void Stand::addNumberOfGoodsStock(int k, int amount) {
  if (!validSlot(k)) return;
  WholeCount::add(arrayOfNumberOfGoodsStock[k - 1], amount);
  announceGoodsChanged();
}

void Stand::setNumberOfGoodsStock(int k, int amount) {
  if (!validSlot(k)) return;
  arrayOfNumberOfGoodsStock[k - 1].setValue(amount);
  announceGoodsChanged();
}

int Stand::getNumberOfGoodsSold(int k) const { return validSlot(k) ? whole(arrayOfNumberOfGoodsSold[k - 1]) : 0; }
int Stand::getNumberOfQuickRestock(int k) const { return validSlot(k) ? whole(arrayOfQuickRestockNumber[k - 1]) : 0; }

void Stand::setNumberOfQuickRestock(int k, int amount) {
  if (!validSlot(k)) return;
  arrayOfQuickRestockNumber[k - 1].setValue(amount);
  announceGoodsChanged();
}

void Stand::showChoosenArrow_mc() {
  if (!choosenArrow_mc) return;
  choosenArrow_mc->setVisible(true);
  choosenArrow_mc->play();
}

void Stand::hideChoosenArrow_mc() {
  if (!choosenArrow_mc) return;
  // Stopped as well as hidden, so the clip does not go on playing unseen.
  choosenArrow_mc->stop();
  choosenArrow_mc->setVisible(false);
}

bool Stand::isChoosenArrowShown() const { return choosenArrow_mc && choosenArrow_mc->visible(); }

std::string Stand::getAllDataOnString() const { return StandSaveText::write(*this); }

bool Stand::updateAllDataInString(const std::string& text) {
  // Parsed before anything is applied, so text that cannot be read returns false and leaves the
  // stand as it was.
  auto data = StandSaveText::parse(text);
  if (!data) return false;
  StandSaveText::apply(*data, *this);
  return true;
}
