/*
 * Lets the player page through stand types and sends the pick out as an event. The constructor
 * paints the pop-up and finds its children; going on stage runs init(), which wires the buttons
 * and draws the first type. Paging changes the number and redraws through updateAppearance(),
 * which hands over to the money check in buy mode. The lock state is read back from the text on
 * show, so that text has to be written before the check runs. Once answered_ or removed_ is set it
 * stays set.
 */
#include "game/market/PopUp_BuyANewStand.hpp"

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/QVEvent.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseFish.hpp"
#include "game/database/DatabaseStand.hpp"
#include "game/market/ParkPopUpKit.hpp"
#include "game/market/SellerOfStandIso.hpp"
#include "game/market/Stand.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
constexpr int SELLER_HEAD_SHOWN = 1;

double priceOf(int type) { return DatabaseStand::getInstance().getPrice(type); }
std::string nameOf(int type) { return DatabaseStand::getInstance().getStandTypeName(type); }
void drip() { SoundManager::getInstance().play_sFX_Drip(); }
}  // namespace

PopUp_BuyANewStand::PopUp_BuyANewStand(int mode) : idBusinessModel(mode) {
  message = mode == ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND
                ? "FEEL FREE TO CHOOSE WHICH STAND YOU WANT TO TRADE IN.."
                : "DO YOU WANT TO BUY A STAND\nFOR 1,500 GOLD?";
  setIdStandChoosen(1);
  rt::ClassRegistry::instance().paint("market.PopUp_BuyANewStand", *this);
  gotoAndStop(1);
  message1_txt = getChild<rt::TextField>("message1_txt");
  message2_txt = getChild<rt::TextField>("message2_txt");
  stand_mc = getChild<rt::MovieClip>("stand_mc");
  locker_mc = getChild<rt::MovieClip>("locker_mc");
  prev_btn = getChild<rt::SimpleButton>("prev_btn");
  next_btn = getChild<rt::SimpleButton>("next_btn");
  buy_btn = getChild<rt::SimpleButton>("buy_btn");
  ok_btn = getChild<rt::SimpleButton>("ok_btn");
  close_btn = getChild<rt::SimpleButton>("close_btn");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
}

// A pop-up dropped without remove() may still have its entrance or slide running.
PopUp_BuyANewStand::~PopUp_BuyANewStand() { rt::Tweener::killTweensOf(this); }

void PopUp_BuyANewStand::init() {
  // Once: the park may move it between layers, which puts it on stage again.
  if (started_ || removed_) return;
  started_ = true;
  if (message1_txt) message1_txt->setText(message);
  // The entrance starts 800 to the right and springs to 0 within a second. A close tap during it
  // is fine, as the slide out ends this tween first.
  setX(800);
  if (auto self = sharedSelf()) rt::Tweener::to(self, 1.0, {{"x", 0}}, rt::Ease::ElasticOut);
  park_popup::activateButton(prev_btn, *this, [this] { onClickPrev_btn(); });
  park_popup::activateButton(next_btn, *this, [this] { onClickNext_btn(); });
  park_popup::activateButton(buy_btn, *this, [this] { onClickBuy_btn(); });
  park_popup::activateButton(ok_btn, *this, [this] { onClickOk_btn(); });
  park_popup::activateButton(close_btn, *this, [this] { onClickClose_btn(); });
  // Gold earned or spent anywhere re-checks the buy button while it is open.
  if (idBusinessModel == ID_BUSINESS_MODEL_BUYING_A_NEW_STAND)
    moneyNotice_ = GameNotices::getInstance().subscribe(GameNotice::UserMoneyChanged,
                                                        [this](int) { updateBuyButtonIfUserMoneyIsSufficient(); });
  updateAppearance();
}

int PopUp_BuyANewStand::getIdStandChoosen() const { return static_cast<int>(idStandChoosen.value()); }

void PopUp_BuyANewStand::setIdStandChoosen(int id) {
  const int n = NUMBER_OF_STAND_TYPES;
  // The remainder of a negative number is negative in C++, so n is added before the second
  // remainder. Paging back from type 1 gives id 0: -1 % 4 is -1, plus 4 is 3, plus 1 is type 4.
  idStandChoosen.setValue(((id - 1) % n + n) % n + 1);
}

bool PopUp_BuyANewStand::isStandTypeOpen(int type) {
  // The type number doubles as the number of its water. The range test comes first, so the
  // database is not asked about a type outside 1 to 4.
  return type >= 1 && type <= NUMBER_OF_STAND_TYPES &&
         DatabaseFish::getInstance().getTotalNumberOfCatchedFishInEnviro(type) > 0;
}

// Goes by what the player sees: a type drawn as locked stays locked until the next redraw, even if
// its fish is caught meanwhile. The insufficient-money text does not contain the lock phrase, so a
// type that costs too much still counts as open and can get its name back when money comes in.
bool PopUp_BuyANewStand::shownTypeIsOpen() const {
  return message2_txt ? message2_txt->text().find(MESSAGE_LOCKED) == std::string::npos
                      : isStandTypeOpen(getIdStandChoosen());
}

// After an answer no redraw or money notice can bring the button back.
void PopUp_BuyANewStand::showButton(const std::shared_ptr<rt::SimpleButton>& button, bool shown) {
  if (button) button->setVisible(shown && !answered_);
}

void PopUp_BuyANewStand::updateAppearance() {
  if (removed_) return;
  const int t = getIdStandChoosen();
  if (stand_mc) {
    stand_mc->gotoAndStop(t);
    // The chosen type runs from 1 to 4, the colour array from 0.
    const int colour = Stand::arrayOfSellerIdColorShirt[static_cast<std::size_t>(t - 1)];
    if (auto seller = stand_mc->find<rt::MovieClip>("seller_mc"))
      SellerOfStandIso::showAppearanceOf(*seller, SELLER_HEAD_SHOWN, colour, colour);
  }
  const bool open = isStandTypeOpen(t);
  const bool buying = idBusinessModel == ID_BUSINESS_MODEL_BUYING_A_NEW_STAND;
  if (message2_txt)
    message2_txt->setText(open ? nameOf(t) + " Stand" : MESSAGE_LOCKED + nameOf(t) + "\nTO BUY THIS STAND!");
  if (locker_mc) locker_mc->setVisible(!open);
  showButton(buy_btn, open && buying);
  showButton(ok_btn, open && !buying);
  // Has to follow the text above, from which the check reads whether the type is open. It may hide
  // the buy button that was just shown.
  if (buying) updateBuyButtonIfUserMoneyIsSufficient();
}

void PopUp_BuyANewStand::updateBuyButtonIfUserMoneyIsSufficient() {
  // Leaving early for a locked type keeps its lock message from being overwritten by a name or a
  // money message.
  if (removed_ || idBusinessModel != ID_BUSINESS_MODEL_BUYING_A_NEW_STAND || !shownTypeIsOpen()) return;
  const int t = getIdStandChoosen();
  // Money equal to the price is enough.
  const bool enough = GlobalVariableManager::getInstance().getUserMoney() >= priceOf(t);
  showButton(buy_btn, enough);
  if (message2_txt) message2_txt->setText(enough ? nameOf(t) + " Stand" : MESSAGE_INSUFFICIENT);
}

void PopUp_BuyANewStand::onClickPrev_btn() {
  drip();
  if (removed_) return;
  setIdStandChoosen(getIdStandChoosen() - 1);
  updateAppearance();
}

void PopUp_BuyANewStand::onClickNext_btn() {
  drip();
  if (removed_) return;
  setIdStandChoosen(getIdStandChoosen() + 1);
  updateAppearance();
}

void PopUp_BuyANewStand::onClickBuy_btn() {
  drip();
  if (removed_ || answered_ || idBusinessModel != ID_BUSINESS_MODEL_BUYING_A_NEW_STAND) return;
  const int t = getIdStandChoosen();
  // The first test refuses a type still drawn as locked, the second asks the database for the
  // state at this moment.
  if (!shownTypeIsOpen() || !isStandTypeOpen(t)) return;
  // The money may have gone since the button was shown.
  if (GlobalVariableManager::getInstance().getUserMoney() < priceOf(t)) {
    updateBuyButtonIfUserMoneyIsSufficient();
    return;
  }
  // Set before the event goes out: a purchase made by a listener changes the money, and that
  // notice comes back into the button check while this call is still running.
  answered_ = true;
  showButton(buy_btn, false);
  // Holds the pop-up until the handler returns, in case a listener lets go of the last reference.
  std::shared_ptr<rt::DisplayObject> keep = sharedSelf();
  dispatchEvent(QVEvent(EVENT_BUY_A_NEW_STAND, false, false, {t}));
}

void PopUp_BuyANewStand::onClickOk_btn() {
  drip();
  if (removed_ || answered_ || idBusinessModel != ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND) return;
  const int t = getIdStandChoosen();
  if (!shownTypeIsOpen() || !isStandTypeOpen(t)) return;
  answered_ = true;
  showButton(ok_btn, false);
  std::shared_ptr<rt::DisplayObject> keep = sharedSelf();
  dispatchEvent(QVEvent(EVENT_TRADE_IN_A_STAND_CONFIRMED, true, false, {t}));
  // The trade-in slides away from here; the buy handler starts no slide of its own.
  removeUsingTween();
}

void PopUp_BuyANewStand::onClickClose_btn() {
  drip();
  removeUsingTween();
}

void PopUp_BuyANewStand::removeUsingTween() {
  if (sliding_ || removed_) return;
  // The close button stays wired during the slide, so a second tap must not start it again.
  sliding_ = true;
  park_popup::slideOut(*this, "x", -800, [this] { remove(); });
}

void PopUp_BuyANewStand::remove() {
  if (removed_) return;
  // Set before the clean-up and the event, so a call that comes back in here from a listener
  // returns at once.
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  moneyNotice_.reset();
  removeEventListenersOf(this);
  for (const auto& b : {prev_btn, next_btn, buy_btn, ok_btn, close_btn}) park_popup::deactivateButton(b, *this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
