/*
 * Runs the park: visitors enter by chance, walk node by node over a path graph and are bound to at
 * most one stand at a time, while tickets, sales and the buying, selling and trading in of stands
 * are booked. Control comes mostly through events that bubble from visitors, stands and pop-ups to
 * the listeners set in wireButtons. A slot number, counted from 1, links a marker, its stand and
 * the visitor bound to it. Spawning and depth sorting are delayed calls that arm themselves again.
 * Handlers test removed_ and do nothing once remove() has begun.
 */
#include "game/market/EnviroZEL.hpp"

#include <algorithm>
#include <functional>
#include <tuple>

#include "assets/market/ParkLanes.hpp"
#include "game/database/DatabaseCustomerPathNodes.hpp"
#include "game/database/DatabaseStand.hpp"
#include "game/market/FlyingCoin.hpp"
#include "game/market/NPCZEL.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/core/MathFunctions.hpp"
#include "game/core/QVEvent.hpp"
#include "game/core/WholeCount.hpp"
#include "game/market/ParkGameState.hpp"
#include "game/market/GoodsBox.hpp"
#include "game/market/PopUp_ManageStock.hpp"
#include "game/market/PopUp_Report.hpp"
#include "game/market/PopUp_StandManagement.hpp"
#include "game/market/PopUp_TicketPrice.hpp"
#include "game/market/Stand.hpp"
#include "game/market/StandBodyManager.hpp"
#include "game/market/StandEvent.hpp"
#include "game/market/StandSaveText.hpp"
#include "game/market/VidaDurivAquarium.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/MouseEvent.hpp"

namespace {
// A raw pointer, because no shared_ptr to the park exists while its constructor runs.
// getInstance() trades it for the shared record, and the destructor clears it if the park dies
// before that.
EnviroZEL* pendingInstance = nullptr;
// The record is a strong reference: the park built last stays alive until another is constructed
// or resetInstance() is called.
std::shared_ptr<EnviroZEL>& instanceRecord() {
  static std::shared_ptr<EnviroZEL> record;
  return record;
}
const DatabaseCustomerPathNodes& paths() { return DatabaseCustomerPathNodes::getInstance(); }

constexpr int TIP_STOCK_MANAGER = 3;
constexpr int TIP_TICKET_PRICE = 5;
constexpr int BUY_MODE_NEW = PopUp_BuyANewStand::ID_BUSINESS_MODEL_BUYING_A_NEW_STAND;
constexpr int BUY_MODE_TRADE_IN = PopUp_BuyANewStand::ID_BUSINESS_MODEL_BUYING_TRADE_IN_A_STAND;

// The floor draws a lane along every walk a visitor makes: each link of the path
// graph, and the turn from a stand's neighbour node to the stand's own node.
std::vector<art::market::Lane> lanesOfLayout() {
  const auto& t = paths();
  const int layout = EnviroZEL::ID_ENVIRO;
  std::vector<art::market::Lane> lanes;
  auto add = [&](int from, int to) {
    lanes.push_back({t.getXOfNode(layout, from), t.getYOfNode(layout, from), t.getXOfNode(layout, to),
                     t.getYOfNode(layout, to)});
  };
  for (int n = 1; n <= t.getNumberOfNode(layout); ++n) {
    const auto* p = t.node(layout, n);
    // -1 means there is no next node. A node with next1 = 5 and next2 = -1 adds one lane.
    for (int next : {p->next1, p->next2})
      if (next != -1) add(n, next);
  }
  for (int slot = 1; slot <= EnviroZEL::TOTAL_NUMBER_OF_STAND_CAVLING; ++slot)
    add(t.getIdNeighbourOfIdNodeOfStand(layout, slot), t.getIdNodeOfStand(layout, slot));
  return lanes;
}

// Two nodes belong to a slot: the stand's own node, where a sale happens, and its neighbour, from
// which a visitor turns off towards the stand. Either one counts as being at the slot.
bool nodeOfSlot(int slot, int node) {
  return paths().getIdNodeOfStand(EnviroZEL::ID_ENVIRO, slot) == node ||
         paths().getIdNeighbourOfIdNodeOfStand(EnviroZEL::ID_ENVIRO, slot) == node;
}
}  // namespace

// Indexed directly by slot, hence the filler at 0. Only stands placed from the panel take their
// orientation here; loaded stands bring theirs in the saved text.
const std::array<EnviroZEL::SlotOrientation, 6> EnviroZEL::arrayOfIdStandFaceTo{{
    {0, 0, false},  // no slot 0
    {1, 2, true},
    {1, 2, true},
    {2, 1, false},
    {2, 1, false},
    {1, 0, false},
}};

EnviroZEL::EnviroZEL(int) {
  // A new park replaces the record at once, even before anyone asks for it.
  instanceRecord().reset();
  pendingInstance = this;
  // Handed over before paint(), because the floor's art draws these lanes.
  art::market::setParkLanes(lanesOfLayout());
  rt::ClassRegistry::instance().paint("market.EnviroZEL", *this);
  gotoAndStop(1);
  // The children are kept in members from here on, so moving one into another container later, as
  // init() does with the ticket price, does not lose it.
  for (int slot = 1; slot <= TOTAL_NUMBER_OF_STAND_CAVLING; ++slot)
    attacherStan_mc[slot] = getChild<rt::MovieClip>("attacherStan" + std::to_string(slot) + "_mc");
  userMoney_txt = getChild<rt::TextField>("userMoney_txt");
  ticketPrice_txt = getChild<rt::TextField>("ticketPrice_txt");
  if (auto bar = getChild<rt::MovieClip>("starPopularity_mc")) loader_mc = bar->find<rt::DisplayObject>("loader_mc");
  vidaDurivAquarium1_mc = getChild<VidaDurivAquarium>("vidaDurivAquarium1_mc");
  vidaDurivAquarium2_mc = getChild<VidaDurivAquarium>("vidaDurivAquarium2_mc");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { init(); }, this);
  // The saved game keeps the stands of the park built last.
  auto& links = GlobalVariableManager::getInstance().links;
  // These links capture no park. Each asks for the current one when called, so a replaced park is
  // left alone, and without a park the saved text is empty and the other two do nothing.
  links.getAllStandsText = [] {
    auto park = getInstance();
    return park ? park->getAllStandsOnSingleString() : std::string();
  };
  links.setAllStandsFromText = [](const std::string& text) {
    if (auto park = getInstance()) park->setAllStandsFromSingleString(text);
  };
  links.removeAllStandsAndAquariumFish = [] {
    if (auto park = getInstance()) {
      park->removeAllStands();
      park->removeAllAquariumFishs();
    }
  };
  // The ticket tip's OK slides out the park's first ticket-price pop-up.
  tipClosed_ = GameNotices::getInstance().subscribe(GameNotice::TipClosed, [this](int tip) {
    // An older park may still be alive and subscribed; only the one on record answers, and only to
    // the ticket tip.
    if (tip != TIP_TICKET_PRICE || getInstance().get() != this) return;
    if (auto ticket = getPopUp_TicketPrice(0)) ticket->removeUsingTween();
  });
}

// A park that dies before getInstance() was called would leave the pending pointer dangling, so it
// is cleared here. Calls still waiting in the tween engine are cancelled too.
EnviroZEL::~EnviroZEL() {
  if (pendingInstance == this) pendingInstance = nullptr;
  auto& tw = rt::Tweener::engine();
  if (spawn_) tw.kill(spawn_);
  if (depthSort_) tw.kill(depthSort_);
}

// Call this only when a shared_ptr already holds the new park: the pending pointer is given up at
// the first call, whether or not it could be turned into the record. Each call also rewrites the
// ticket price text, so a caller that only wants the park still touches the display.
std::shared_ptr<EnviroZEL> EnviroZEL::getInstance() {
  if (pendingInstance) {
    // The constructor cannot hold itself; the record is taken on first use.
    if (auto self = std::dynamic_pointer_cast<EnviroZEL>(pendingInstance->weak_from_this().lock()))
      instanceRecord() = self;
    pendingInstance = nullptr;
  }
  auto park = instanceRecord();
  if (park) park->updateTicketPrice_txt();
  return park;
}

void EnviroZEL::resetInstance() {
  pendingInstance = nullptr;
  instanceRecord().reset();
}

// ---------------------------------------------------------------- start

void EnviroZEL::init() {
  // ADDED_TO_STAGE can come again when the park is put back on the stage; a second run would
  // double the containers and the listeners.
  if (initialised_ || removed_) return;
  initialised_ = true;
  getInstance();  // settle the record now that the park is held
  gotoAndStop(1);
  if (auto floor = getChild<rt::DisplayObject>("tileFloor_mc")) floor->setCacheAsBitmap(true);

  gardenContainer = std::make_shared<rt::Sprite>();
  gardenContainer->setMouseEnabled(false);
  gardenContainer->setMouseChildren(false);
  customerContainer = std::make_shared<rt::Sprite>();
  upperContainer = std::make_shared<rt::Sprite>();
  // The order of adding is the order of drawing: garden at the bottom, visitors and stands above
  // it, gate and fence on top. Pop-ups and coins are added to the park later and so lie above all
  // three.
  addChild(gardenContainer);
  addChild(customerContainer);
  addChild(upperContainer);
  for (const char* name : {"garden1_mc", "garden2_mc", "garden3_mc", "gate_btn", "fence_mc", "close_btn"})
    if (auto child = getChildByName(name)) upperContainer->addChild(child);

  // Containers and listeners must be ready before startDay(), which may let the first visitor in
  // at once.
  wireButtons();
  startDay();
  show();
  updateUserMoney_txt();
  if (ticketPrice_txt) {
    // Added after the gate, so the price lies over it; without mouse input it leaves clicks to
    // what is beneath.
    upperContainer->addChild(ticketPrice_txt);
    ticketPrice_txt->setMouseEnabled(false);
  }
  updateTicketPrice_txt();
  updatePopularityStar();
}

void EnviroZEL::wireButtons() {
  // The listeners below capture this as a raw pointer; the weak guard ties them to the park's
  // life.
  std::weak_ptr<const void> guard = std::weak_ptr<const void>(sharedSelf());
  auto onClick = [&](const char* name, void (EnviroZEL::*fn)()) {
    auto button = find<rt::DisplayObject>(name);
    if (!button) return;
    button->addEventListener(rt::MouseEvent::CLICK, [this, fn](rt::Event&) {
      if (!removed_) (this->*fn)();
    }, guard);
  };
  onClick("report_btn", &EnviroZEL::attachPopUp_Report);
  onClick("gate_btn", &EnviroZEL::attachPopUp_TicketPrice);
  onClick("close_btn", &EnviroZEL::onClickClose_btn);
  for (int slot = 1; slot <= TOTAL_NUMBER_OF_STAND_CAVLING; ++slot) {
    auto marker = attacherStan_mc[slot];
    if (!marker) continue;
    marker->gotoAndStop(1);
    marker->setMouseChildren(false);
    // Held weakly, because a marker whose own listeners held it strongly would never be freed.
    std::weak_ptr<rt::MovieClip> weakMarker = marker;
    marker->addEventListener(rt::MouseEvent::ROLL_OVER, [weakMarker](rt::Event&) {
      if (auto m = weakMarker.lock()) m->gotoAndStop(2);
    }, guard);
    marker->addEventListener(rt::MouseEvent::ROLL_OUT, [weakMarker](rt::Event&) {
      if (auto m = weakMarker.lock()) m->gotoAndStop(1);
    }, guard);
    marker->addEventListener(rt::MouseEvent::CLICK, [this, slot](rt::Event&) {
      // markerActive_ is tested besides the mouse setting, so a click event that reaches an
      // inactive marker opens nothing. The click itself buys nothing either: it opens the pop-up
      // and gives it the slot, and onBuyANewStand does the rest.
      if (removed_ || !markerActive_[slot]) return;
      park_state::playDrip();
      idChoosenStandPosition = slot;
      if (auto p = attachPopUp_BuyANewStand(BUY_MODE_NEW)) p->setIdStandPosition(slot);
    }, guard);
    setSlotMarker(slot, true);
  }

  // Events rising from stands and visitors.
  addEventListener(NPCZEL::EVENT_REACH_NODE_POSITION, [this](rt::Event& e) {
    // The event is heard on the park, so the sender is its target. The handler gets a shared
    // pointer, because it may remove the visitor while still working with it.
    if (auto* v = dynamic_cast<NPCZEL*>(e.target())) onCustomerReachNodePosition(v->sharedAs<NPCZEL>());
  }, this);
  addEventListener(NPCZEL::EVENT_CUSTOMER_HAVE_PROBLEM_IS_TOO_LONG_WAIT_FOR_STAND_SERVICE, [this](rt::Event& e) {
    if (auto* v = dynamic_cast<NPCZEL*>(e.target())) onCustomerHaveProblemIsTooLongWaitForStandService(v->sharedAs<NPCZEL>());
  }, this);
  addEventListener(Stand::EVENT_COMPLETE_TRADING_PROCESS, [this](rt::Event& e) {
    auto* s = dynamic_cast<Stand*>(e.target());
    auto* p = dynamic_cast<QVEvent*>(&e);
    // The payload holds the price at 0 and the fish id at 1.
    if (s && p) onCompleteATradingProcess(*s, p->getSentNumber(0), static_cast<int>(p->getSentNumber(1)));
  }, this);
  addEventListener(Stand::EVENT_THERE_IS_A_PROBLEM_IN_THE_STAND, [this](rt::Event& e) {
    if (auto* s = dynamic_cast<Stand*>(e.target())) onThereIsAProblemInTheStand(*s);
  }, this);
  // The trade-in pop-up's confirmation carries the new stand type; the pop-up holds the stand.
  addEventListener(EVENT_TRADE_IN_A_STAND_CONFIRMED, [this](rt::Event& e) {
    if (auto* p = dynamic_cast<QVEvent*>(&e)) onTradeInAStandConfirmed(static_cast<int>(p->getSentNumber(0)));
  }, this);
  addEventListener(Stand::EVENT_STAND_CLICKED, [this](rt::Event& e) {
    if (auto* s = dynamic_cast<Stand*>(e.target())) onStandClicked(*s);
  }, this);
  // Events rising from the stand pop-up: its goods boxes and its stand-body tab.
  addEventListener(GoodsBox::EVENT_MANAGE_STOCK, [this](rt::Event& e) {
    if (auto* p = dynamic_cast<StandEvent*>(&e)) attachPopUp_ManageStock(p->getStand(), static_cast<int>(p->getSentNumber(1)));
  }, this);
  addEventListener(StandBodyManager::EVENT_SELL_STAND, [this](rt::Event& e) {
    if (auto* p = dynamic_cast<StandEvent*>(&e)) onSellStand(p->getStand(), p->getSentNumber(1));
  }, this);
  addEventListener(StandBodyManager::EVENT_TRADE_IN_A_STAND, [this](rt::Event& e) {
    if (auto* p = dynamic_cast<StandEvent*>(&e)) onTradeInAStand(p->getStand());
  }, this);
}

void EnviroZEL::onClickClose_btn() {
  removeAllPopUp_StandManagements();
  park_state::playDrip();
  dispatchEvent(QVEvent(SHOW_MAIN_MENU));
  // Hiding does not stop the business: the spawn call stays armed, so visitors keep coming and
  // paying behind the menu. Only the depth sort stops, and the aquarium fish are taken out until
  // show() refills the tanks.
  hide();
  park_state::closeTips();
}

void EnviroZEL::setSlotMarker(int slot, bool active) {
  if (slot < 1 || slot > TOTAL_NUMBER_OF_STAND_CAVLING) return;
  // Recorded even when the art has no marker for the slot, since the purchase test relies on this
  // flag and not on the clip.
  markerActive_[slot] = active;
  if (auto m = attacherStan_mc[slot]) {
    m->setVisible(active);
    m->setMouseEnabled(active);
    m->setButtonMode(active);
    // Back to the plain frame, or a marker hidden under the pointer would return in its roll-over
    // look.
    if (!active) m->gotoAndStop(1);
  }
}

bool EnviroZEL::isSlotMarkerActive(int slot) const {
  return slot >= 1 && slot <= TOTAL_NUMBER_OF_STAND_CAVLING && markerActive_[slot];
}

std::shared_ptr<rt::MovieClip> EnviroZEL::getSlotMarker(int slot) const {
  return slot >= 1 && slot <= TOTAL_NUMBER_OF_STAND_CAVLING ? attacherStan_mc[slot] : nullptr;
}

void EnviroZEL::startDay() {
  // Makes the first attempt at once; each attempt then arms the next one itself.
  onFrequentlyAttachCustomer();
  for (int slot = 1; slot <= TOTAL_NUMBER_OF_STAND_CAVLING; ++slot)
    if (!getStandOnSlot(slot)) setSlotMarker(slot, true);
}

// ---------------------------------------------------------------- texts, show, hide

void EnviroZEL::updateUserMoney_txt() {
  if (userMoney_txt) userMoney_txt->setText(park_state::splitBy3(park_state::getUserMoney()));
  // An open buying pop-up must judge its button again whenever the gold changes.
  if (auto p = getPopUp_BuyANewStand(0)) p->updateBuyButtonIfUserMoneyIsSufficient();
}

void EnviroZEL::updateTicketPrice_txt() {
  if (ticketPrice_txt) ticketPrice_txt->setText(park_state::splitBy3(park_state::getTicketPrice()));
}

void EnviroZEL::updatePopularityStar() {
  // Popularity 100 shows the bar at its full scale.
  if (loader_mc) loader_mc->setScaleX(park_state::getVidadurivPopularity() / 100);
}

void EnviroZEL::show() {
  if (removed_) return;
  updatePopularityStar();
  // Gold changed while the park was hidden (a load, the shop, the villa) without a word to it.
  updateUserMoney_txt();
  // Emptied first, so showing a park that is already shown never doubles a species.
  removeAllAquariumFishs();
  if (vidaDurivAquarium1_mc) vidaDurivAquarium1_mc->activateFish(VidaDurivAquarium::ID_FISH_WATER_TYPE_FRESH_WATER);
  if (vidaDurivAquarium2_mc) vidaDurivAquarium2_mc->activateFish(VidaDurivAquarium2::ID_FISH_WATER_TYPE_SALT_WATER);
  hidden_ = false;
  setVisible(true);
  startFrequentlyRearrangeTheDepthOfAllCustomers();
}

void EnviroZEL::hide() {
  removeAllAquariumFishs();
  hidden_ = true;
  setVisible(false);
  stopFrequentlyRearrangeTheDepthOfAllCustomers();
}

void EnviroZEL::removeAllAquariumFishs() {
  for (const auto& tank : {vidaDurivAquarium1_mc, vidaDurivAquarium2_mc})
    if (tank) tank->removeAllAquariumFishs();
}

std::shared_ptr<VidaDurivAquarium> EnviroZEL::getAquarium(int n) const {
  return n == 1 ? vidaDurivAquarium1_mc : n == 2 ? vidaDurivAquarium2_mc : nullptr;
}

// ---------------------------------------------------------------- pop-ups

std::shared_ptr<PopUp_BuyANewStand> EnviroZEL::attachPopUp_BuyANewStand(int mode) {
  if (removed_) return nullptr;
  // One at a time: an older one would carry another slot or stand.
  removeAllPopUp_BuyANewStands();
  auto p = arrayOfPopUp_BuyANewStands.attach(*this, std::make_shared<PopUp_BuyANewStand>(mode));
  std::weak_ptr<PopUp_BuyANewStand> weak = p;
  p->addEventListener(PopUp_BuyANewStand::EVENT_BUY_A_NEW_STAND, [this, weak](rt::Event& e) {
    auto* q = dynamic_cast<QVEvent*>(&e);
    auto sender = weak.lock();
    // A pop-up that is already being replaced or is sliding out may still send its event; only the
    // one at index 0 of the list is obeyed. The weak pointer keeps the pop-up from owning itself
    // through its listener.
    if (q && sender && sender == getPopUp_BuyANewStand(0)) onBuyANewStand(static_cast<int>(q->getSentNumber(0)));
  }, std::weak_ptr<const void>(sharedSelf()));
  return p;
}

void EnviroZEL::removeAllPopUp_BuyANewStands() { arrayOfPopUp_BuyANewStands.removeAll(*this); }

std::shared_ptr<PopUp_BuyANewStand> EnviroZEL::getPopUp_BuyANewStand(int index) const {
  return arrayOfPopUp_BuyANewStands.get(index);
}

void EnviroZEL::attachPopUp_TicketPrice() {
  park_state::playDrip();
  arrayOfPopUp_TicketPrices.attach(*this, std::make_shared<PopUp_TicketPrice>(), [this] { updateTicketPrice_txt(); });
  park_state::tip(TIP_TICKET_PRICE);
}
void EnviroZEL::attachPopUp_Report() {
  park_state::playDrip();
  arrayOfPopUp_Reports.attach(*this, std::make_shared<PopUp_Report>());
}
std::shared_ptr<PopUp_Report> EnviroZEL::getPopUp_Report(int index) const { return arrayOfPopUp_Reports.get(index); }
void EnviroZEL::removeAllPopUp_Reports() { arrayOfPopUp_Reports.removeAll(*this); }
void EnviroZEL::attachPopUp_StandManagement(const std::shared_ptr<Stand>& stand) {
  // An event can name a stand that was sold or traded in meanwhile; only stands still in
  // arrayOfStands get a pop-up.
  if (removed_ || !stand || !ownsStand(stand.get())) return;
  arrayOfPopUp_StandManagements.attach(*this, std::make_shared<PopUp_StandManagement>(stand));
}
void EnviroZEL::removeAllPopUp_StandManagements() { arrayOfPopUp_StandManagements.removeAll(*this); }
std::shared_ptr<PopUp_StandManagement> EnviroZEL::getPopUp_StandManagement(int index) const {
  return arrayOfPopUp_StandManagements.get(index);
}

// Here slot is a goods place inside the stand, counted from 1 up to the number of kinds it can
// hold, and not a place in the park.
void EnviroZEL::attachPopUp_ManageStock(const std::shared_ptr<Stand>& stand, int slot) {
  if (removed_ || !stand || !ownsStand(stand.get()) || slot < 1 || slot > stand->getNumberOfKindOfGoodsCanBeHandled())
    return;
  arrayOfPopUp_ManageStocks.attach(*this, std::make_shared<PopUp_ManageStock>(stand, slot));
}
void EnviroZEL::removeAllPopUp_ManageStocks() { arrayOfPopUp_ManageStocks.removeAll(*this); }
std::shared_ptr<PopUp_ManageStock> EnviroZEL::getPopUp_ManageStock(int index) const {
  return arrayOfPopUp_ManageStocks.get(index);
}

void EnviroZEL::removePopUpsOfStand(const Stand& stand) {
  removeAllPopUp_StandManagements();
  // A copy is walked, because remove() may take the pop-up out of the list. Stock pop-ups of other
  // stands stay open, while the management pop-ups all go.
  std::vector<std::shared_ptr<PopUp_ManageStock>> open = arrayOfPopUp_ManageStocks.items();
  for (const auto& p : open)
    if (p->getStandReference().get() == &stand) p->remove();
}

std::shared_ptr<PopUp_TicketPrice> EnviroZEL::getPopUp_TicketPrice(int index) const {
  return arrayOfPopUp_TicketPrices.get(index);
}
void EnviroZEL::removeAllPopUp_TicketPrices() { arrayOfPopUp_TicketPrices.removeAll(*this); }

void EnviroZEL::onStandClicked(Stand& stand) {
  if (removed_ || !ownsStand(&stand)) return;
  park_state::tip(TIP_STOCK_MANAGER);
  park_state::playDrip();
  auto clicked = stand.sharedAs<Stand>();
  // Removed before the new one is attached, so only the clicked stand's pop-up remains; the arrows
  // below follow the same rule.
  removeAllPopUp_StandManagements();
  attachPopUp_StandManagement(clicked);
  for (const auto& s : std::vector<std::shared_ptr<Stand>>(arrayOfStands)) {
    if (s == clicked) s->showChoosenArrow_mc();
    else s->hideChoosenArrow_mc();
  }
}

// ---------------------------------------------------------------- stands

bool EnviroZEL::ownsStand(const Stand* s) const {
  return std::any_of(arrayOfStands.begin(), arrayOfStands.end(), [s](const auto& p) { return p.get() == s; });
}

std::shared_ptr<Stand> EnviroZEL::getStand(int index) const {
  if (index < 0 || index >= static_cast<int>(arrayOfStands.size())) return nullptr;
  return arrayOfStands[index];
}

std::shared_ptr<Stand> EnviroZEL::getStandOnSlot(int slot) const {
  for (const auto& s : arrayOfStands)
    if (s->getIdStandPositionInItsEnviro() == slot) return s;
  return nullptr;
}

// The one way in for bought and loaded stands alike. A wrong type, a slot out of range or a taken
// slot gives nullptr with nothing listed or counted, and callers hide the marker only when a stand
// came back.
std::shared_ptr<Stand> EnviroZEL::buildStand(int type, int slot, int faceTo, int quadrant, bool sellerUpper,
                                             int head, int value) {
  if (removed_ || type < 1 || type > 4 || slot < 1 || slot > TOTAL_NUMBER_OF_STAND_CAVLING) return nullptr;
  if (getStandOnSlot(slot)) return nullptr;  // one stand per slot
  double x = 0, y = 0;
  if (auto m = attacherStan_mc[slot]) {
    x = m->x();
    y = m->y();
  }
  auto stand = std::make_shared<Stand>(x, y, type, 1, 1, ID_ENVIRO, slot, faceTo, quadrant, sellerUpper, head, value);
  std::weak_ptr<EnviroZEL> self = sharedAs<EnviroZEL>();
  Stand* raw = stand.get();
  // The raw pointer serves only to find the stand in the list. A strong one, held by the stand's
  // own listener, would keep the stand alive for ever; the park is held weakly for the same
  // reason.
  stand->addEventListener(Stand::EVENT_REMOVE, [self, raw](rt::Event&) {
    if (auto park = self.lock()) park->removeStand(raw);
  }, std::weak_ptr<const void>(sharedSelf()));
  arrayOfStands.push_back(stand);
  if (customerContainer) customerContainer->addChild(stand);
  // The count in the game state must follow the list: up by one here, down by one in removeStand.
  park_state::addNumberOfStand(1);
  return stand;
}

// A purchase and a trade-in both end here. The game is saved last, so the save already contains
// the new stand.
void EnviroZEL::attachStandFromPanel(int type, int slot, int, int) {
  if (slot < 1 || slot > TOTAL_NUMBER_OF_STAND_CAVLING) return;
  const auto& o = arrayOfIdStandFaceTo[slot];
  if (!buildStand(type, slot, o.faceTo, o.quadrant, o.sellerUpper, 0, -1)) return;
  park_state::reportStandBuilt(getNumberOfStand());
  setSlotMarker(slot, false);
  park_state::saveGame();
}

void EnviroZEL::attachStandFromSavedData(int type, int, int, int slot, int faceTo, int quadrant, bool sellerUpper,
                                         int head, int value) {
  // A loaded stand is neither reported as built nor followed by a save, and the two numbers after
  // the type are not used.
  if (buildStand(type, slot, faceTo, quadrant, sellerUpper, head, value)) setSlotMarker(slot, false);
}

void EnviroZEL::removeStand(Stand* s) {
  auto it = std::find_if(arrayOfStands.begin(), arrayOfStands.end(), [s](const auto& p) { return p.get() == s; });
  if (it == arrayOfStands.end()) return;
  // This runs inside the stand's own EVENT_REMOVE. Without keep, erasing the entry could destroy
  // the stand while it is still dispatching. A pointer that is not in the list returned above, so
  // a repeated call lowers the count only once.
  auto keep = *it;
  arrayOfStands.erase(it);
  if (customerContainer) customerContainer->removeChild(s);
  park_state::addNumberOfStand(-1);
}

void EnviroZEL::removeAllStands() {
  while (!arrayOfStands.empty()) {
    auto last = arrayOfStands.back();
    // Comes back through EVENT_REMOVE to removeStand, which shortens the list.
    last->remove();
    if (!arrayOfStands.empty() && arrayOfStands.back() == last) removeStand(last.get());  // never loop on a stuck stand
  }
}

std::string EnviroZEL::getAllStandsOnSingleString() const {
  std::string out;
  for (size_t i = 0; i < arrayOfStands.size(); ++i) {
    // The splitter stands only between stands: none at the end, and no stands give an empty text.
    if (i) out += SPLITTER_SAVE;
    out += arrayOfStands[i]->getAllDataOnString();
  }
  return out;
}

void EnviroZEL::setAllStandsFromSingleString(const std::string& text) {
  // The text replaces the present stands and adds to none. Clearing first also frees the slots,
  // which buildStand would otherwise refuse.
  removeAllStands();
  const std::string splitter = SPLITTER_SAVE;
  size_t from = 0;
  while (from <= text.size()) {
    size_t at = text.find(splitter, from);
    std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    // Without a further splitter, from becomes size + 1 and ends the loop. For an empty text, or
    // one that ends in a splitter, the last round cuts an empty part, which is skipped.
    from = at == std::string::npos ? text.size() + 1 : at + splitter.size();
    if (part.empty()) continue;
    // The saved text is outside input: a stand that does not read back whole is dropped.
    auto saved = StandSaveText::parse(part);
    // When two saved stands name the same slot, the first one wins.
    if (!saved || getStandOnSlot(saved->slot)) continue;
    attachStandFromSavedData(saved->type, saved->colourUpper, saved->colourLower, saved->slot, saved->faceTo,
                             saved->quadrant, saved->sellerUpper, saved->head, saved->value);
    // Looked up again rather than assumed, since buildStand may have refused; the remaining saved
    // data goes only onto a stand that exists.
    if (auto built = getStandOnSlot(saved->slot)) StandSaveText::apply(*saved, *built);
  }
  // A slot left without a stand must stay buyable: its marker shows again.
  for (int slot = 1; slot <= TOTAL_NUMBER_OF_STAND_CAVLING; ++slot)
    if (!getStandOnSlot(slot)) setSlotMarker(slot, true);
}

void EnviroZEL::onBuyANewStand(int type) {
  auto popUp = getPopUp_BuyANewStand(0);
  if (removed_ || !popUp || popUp->getIdBusinessModel() != BUY_MODE_NEW) return;
  const int slot = popUp->getIdStandPosition();
  // One stand per tap and never on a taken slot: a repeated event buys nothing.
  // The gold is tested again here, whatever the pop-up showed.
  const double price = DatabaseStand::getInstance().getPrice(type);
  const bool buyable = PopUp_BuyANewStand::isStandTypeOpen(type) && isSlotMarkerActive(slot) &&
                       !getStandOnSlot(slot) && park_state::getUserMoney() >= price;
  if (buyable) {
    // Slot 0 has no active marker, so a second event from this pop-up while it slides out fails
    // the test above.
    popUp->setIdStandPosition(0);
    idChoosenStandPosition = 0;
    // Booked before the stand is attached, because attaching saves the game and the save must hold
    // both the payment and the stand.
    park_state::bookStandBought(price);
    updateUserMoney_txt();
    attachStandFromPanel(type, slot);
  }
  popUp->removeUsingTween();
}

void EnviroZEL::onSellStand(const std::shared_ptr<Stand>& stand, double value) {
  // A stand in the middle of a sale cannot be sold.
  if (removed_ || !stand || !ownsStand(stand.get()) || stand->isOnTradingProcess()) return;
  removePopUpsOfStand(*stand);
  // The marker returns so that the place can be bought again. A visitor still on the way to this
  // stand finds it gone at the next node and walks on unbound.
  setSlotMarker(stand->getIdStandPositionInItsEnviro(), true);
  stand->remove();
  park_state::bookStandSold(value);
  updateUserMoney_txt();
}

void EnviroZEL::onTradeInAStand(const std::shared_ptr<Stand>& stand) {
  if (removed_ || !stand || !ownsStand(stand.get())) return;
  // The pop-up holds the stand itself, not its place in the list.
  if (auto p = attachPopUp_BuyANewStand(BUY_MODE_TRADE_IN)) p->setStandToTradeIn(stand);
}

void EnviroZEL::onTradeInAStandConfirmed(int type) {
  auto popUp = getPopUp_BuyANewStand(0);
  if (removed_ || !popUp || popUp->getIdBusinessModel() != BUY_MODE_TRADE_IN) return;
  auto old = popUp->getStandToTradeIn();
  popUp->setStandToTradeIn(nullptr);  // one trade-in per pop-up
  popUp->removeUsingTween();
  // Tested after the pop-up was told to go, so a refused trade-in closes it as well and leaves the
  // old stand in place.
  if (!old || !ownsStand(old.get()) || !PopUp_BuyANewStand::isStandTypeOpen(type)) return;
  removePopUpsOfStand(*old);
  // A sale under way goes with the old stand and books nothing; its visitor
  // waits for its watchdog.
  const int slot = old->getIdStandPositionInItsEnviro();
  // The old stand must go first, because buildStand refuses a taken slot. The stand count falls by
  // one and rises by one again.
  old->remove();
  attachStandFromPanel(type, slot);
}

// ---------------------------------------------------------------- spawning

void EnviroZEL::onFrequentlyAttachCustomer() {
  // The waiting call has just run, so its handle is no longer valid to cancel.
  spawn_ = 0;
  if (removed_) return;
  int r = MathFunctions::getRandom(100);
  // A popularity of 60 lets a visitor in on a draw of 59, but not on a draw of 60.
  if (park_state::getVidadurivPopularity() > r) {
    int entry = paths().getOneOfIdAttachingNodeRandomly(ID_ENVIRO);
    int look = MathFunctions::getRandom(20) + 1;
    attachCustomer(paths().getXOfNode(ID_ENVIRO, entry), paths().getYOfNode(ID_ENVIRO, entry), look);
    park_state::bookTicket(park_state::getTicketPrice());
    updateUserMoney_txt();
    if (!arrayOfCustomers.empty()) {
      // attachCustomer appends, so the last entry is the newcomer. It already stands on the entry
      // node and is therefore sent straight to one that follows it.
      auto v = arrayOfCustomers.back();
      walkTo(v, paths().getOneOfIdNextNodeRandomly(ID_ENVIRO, entry));
    }
  }
  double price = park_state::getTicketPrice();
  // A zero delay runs at the tweener's next step: one attempt a frame, never a loop.
  std::weak_ptr<EnviroZEL> self = sharedAs<EnviroZEL>();
  // The wait grows with the square of the ticket price: at 20 it is four times as long as at 10.
  // It is worked out anew after each attempt, successful or not, so a changed price counts from
  // the next wait on.
  spawn_ = rt::Tweener::delayedCall(price * price / CONSTANTA_CUSTOMER_DELAY, [self] {
    if (auto park = self.lock()) park->onFrequentlyAttachCustomer();
  }, this);
}

void EnviroZEL::stopOnFrequentlyAttachCustomer() {
  if (spawn_) rt::Tweener::engine().kill(spawn_);
  spawn_ = 0;
}

// ---------------------------------------------------------------- visitors

void EnviroZEL::attachCustomer(double x, double y, int look) {
  if (removed_) return;
  auto v = std::make_shared<NPCZEL>(x, y, look);
  std::weak_ptr<EnviroZEL> self = sharedAs<EnviroZEL>();
  NPCZEL* raw = v.get();
  v->addEventListener(NPCZEL::EVENT_REMOVE, [self, raw](rt::Event&) {
    if (auto park = self.lock()) park->removeCustomer(raw);
  }, std::weak_ptr<const void>(sharedSelf()));
  arrayOfCustomers.push_back(v);
  if (customerContainer) customerContainer->addChild(v);
}

std::shared_ptr<NPCZEL> EnviroZEL::getCustomer(int index) const {
  if (index < 0 || index >= static_cast<int>(arrayOfCustomers.size())) return nullptr;
  return arrayOfCustomers[index];
}

// Unbound visitors carry slot 0, so looking up a real slot never returns one of them.
std::shared_ptr<NPCZEL> EnviroZEL::getCustomerWithIdPositionStandBuyGoods(int slot) const {
  for (const auto& v : arrayOfCustomers)
    if (v->getIdPositionStandToBuyGoods() == slot) return v;
  return nullptr;
}

void EnviroZEL::removeCustomer(NPCZEL* v) {
  auto it = std::find_if(arrayOfCustomers.begin(), arrayOfCustomers.end(), [v](const auto& p) { return p.get() == v; });
  if (it == arrayOfCustomers.end()) return;
  auto keep = *it;
  arrayOfCustomers.erase(it);
  if (customerContainer) customerContainer->removeChild(v);
  // Unbinding on the way out lets the stand open again, so a visitor that leaves before buying
  // does not keep it closed.
  unbind(*v);
}

void EnviroZEL::removeAllCustomers() {
  while (!arrayOfCustomers.empty()) {
    auto last = arrayOfCustomers.back();
    last->remove();
    if (!arrayOfCustomers.empty() && arrayOfCustomers.back() == last) removeCustomer(last.get());
  }
}

void EnviroZEL::walkTo(const std::shared_ptr<NPCZEL>& v, int node) {
  // The path ends here and the visitor leaves the park.
  if (node == -1) {
    v->remove();
    return;
  }
  // Set at departure, not at arrival: until the visitor gets there it names the target, and when
  // the arrival event comes it names the node just reached.
  v->setIdNodeNow(node);
  v->move(paths().getXOfNode(ID_ENVIRO, node), paths().getYOfNode(ID_ENVIRO, node));
}

void EnviroZEL::unbind(NPCZEL& v) {
  // Read before it is cleared, as it is needed to find the stand. It is cleared before the search
  // below, or the visitor would find itself still bound.
  const int slot = v.getIdPositionStandToBuyGoods();
  v.setIdPositionStandToBuyGoods(0);
  v.setIsCommandedToComeToStand(false);
  v.setIsOnTradingProcess(false);
  // The stand on the slot stays closed while anyone else is still bound to it;
  // the last binding to end, by whatever road, lets it open again.
  if (slot == 0 || getCustomerWithIdPositionStandBuyGoods(slot)) return;
  if (auto stand = getStandOnSlot(slot)) stand->cancelBinding();
}

void EnviroZEL::releaseAndWalkOn(const std::shared_ptr<NPCZEL>& v) {
  unbind(*v);
  walkTo(v, paths().getOneOfIdNextNodeRandomly(ID_ENVIRO, v->getIdNodeNow()));
}

// Decides what a visitor does at a node: bind to a stand, walk to it, buy, or go on at random. At
// a slot's neighbour node, a visitor is bound, the stand is closed to others and the visitor is
// sent to the stand's own node; on arrival there this runs again, the binding already stands, and
// the sale starts.
void EnviroZEL::onCustomerReachNodePosition(const std::shared_ptr<NPCZEL>& v) {
  if (removed_ || !v) return;
  const int c = v->getIdNodeNow();
  // Binding: only a visitor not yet sent to a stand.
  if (!v->isCommandedToComeToStand()) {
    for (const auto& s : arrayOfStands) {
      // A stand qualifies when it is open, has goods left and its cheapest goods can be paid: a
      // cheapest price of 50 suits a visitor with 50, but not one with 49.
      if (s->isCloseForOtherCustomer() || s->isAllGoodsStockEmptyOrAllSold() ||
          s->getSmallestPriceOfAvailableGoods() > v->getMoney())
        continue;
      int slot = s->getIdStandPositionInItsEnviro();
      if (!nodeOfSlot(slot, c)) continue;
      // Closed at the binding, not at the arrival, so no second visitor is sent to it in between.
      s->setIsCloseForOtherCustomer(true);
      v->setIsCommandedToComeToStand(true);
      v->setIdPositionStandToBuyGoods(slot);
      break;
    }
  }
  if (!v->isCommandedToComeToStand()) {
    walkTo(v, paths().getOneOfIdNextNodeRandomly(ID_ENVIRO, c));
    return;
  }
  // Walks over a copy, because starting a sale or sending the visitor on can change the stand
  // list.
  for (const auto& s : std::vector<std::shared_ptr<Stand>>(arrayOfStands)) {
    int slot = s->getIdStandPositionInItsEnviro();
    if (!nodeOfSlot(slot, c)) continue;
    // Leaving the loop leads to the release at the end, so the visitor drops its binding and walks
    // on.
    if (slot != v->getIdPositionStandToBuyGoods()) break;  // another slot's node: not this visitor's stand
    if (paths().getIdNodeOfStand(ID_ENVIRO, slot) == c) {
      v->faceStandToBuyAGood(s->x(), s->y());
      // Set before the sale starts, so that a problem the stand reports at once can still clear it
      // through unbind().
      v->setIsOnTradingProcess(true);
      // A stand that already serves someone never starts a second sale.
      if (s->isOnTradingProcess()) releaseAndWalkOn(v);
      else s->startTradingProcess();
    } else {
      walkTo(v, paths().getIdNodeOfStand(ID_ENVIRO, slot));
    }
    return;
  }
  // Its stand went away on the way: walk on unbound.
  releaseAndWalkOn(v);
}

void EnviroZEL::onCustomerHaveProblemIsTooLongWaitForStandService(const std::shared_ptr<NPCZEL>& v) {
  if (removed_ || !v) return;
  releaseAndWalkOn(v);
}

void EnviroZEL::onCompleteATradingProcess(Stand& stand, double price, int idFish) {
  if (removed_ || !ownsStand(&stand)) return;
  auto v = getCustomerWithIdPositionStandBuyGoods(stand.getIdStandPositionInItsEnviro());
  // With no visitor bound to the slot, nothing is booked and no coin flies.
  if (!v) return;
  v->addMoney(-WholeCount::of(price));
  // Unbound before it walks on, or the next node would still treat it as this stand's buyer. This
  // also lets the stand open for the next visitor.
  unbind(*v);
  // Sales go on while the park is hidden, but without the sound.
  if (!hidden_) park_state::playCoin();
  // The coin starts 10 above the visitor's place, read before walkTo() can move or remove the
  // visitor.
  attachFlyingCoin(v->x(), v->y() - 10);
  walkTo(v, paths().getOneOfIdNextNodeRandomly(ID_ENVIRO, v->getIdNodeNow()));
  park_state::bookSale(price, idFish);
  updateUserMoney_txt();
}

void EnviroZEL::onThereIsAProblemInTheStand(Stand& stand) {
  if (removed_ || !ownsStand(&stand)) return;
  if (auto v = getCustomerWithIdPositionStandBuyGoods(stand.getIdStandPositionInItsEnviro())) releaseAndWalkOn(v);
}

int EnviroZEL::getTotalFishSoldOnSelectedEnviro(const std::vector<int>& environments) {
  int total = 0;
  for (int fish = 1; fish <= 20; ++fish) {
    const int water = park_state::getIdEnvironmentLiving(fish);
    // Each species is tested once, so an environment listed twice does not count its fish twice.
    if (std::find(environments.begin(), environments.end(), water) != environments.end())
      total = WholeCount::sum(total, park_state::getTotalFishSoldEachType(fish));
  }
  return total;
}

// ---------------------------------------------------------------- coins

void EnviroZEL::attachFlyingCoin(double x, double y) {
  if (removed_) return;
  auto coin = std::make_shared<FlyingCoin>(x, y);
  std::weak_ptr<EnviroZEL> self = sharedAs<EnviroZEL>();
  FlyingCoin* raw = coin.get();
  coin->addEventListener(FlyingCoin::EVENT_REMOVE, [self, raw](rt::Event&) {
    if (auto park = self.lock()) park->removeFlyingCoin(raw);
  }, std::weak_ptr<const void>(sharedSelf()));
  arrayOfFlyingCoins.push_back(coin);
  // Added to the park and not to customerContainer, so the depth sort leaves coins alone.
  addChild(coin);
}

std::shared_ptr<FlyingCoin> EnviroZEL::getFlyingCoin(int index) const {
  if (index < 0 || index >= static_cast<int>(arrayOfFlyingCoins.size())) return nullptr;
  return arrayOfFlyingCoins[index];
}

void EnviroZEL::removeFlyingCoin(FlyingCoin* c) {
  auto it = std::find_if(arrayOfFlyingCoins.begin(), arrayOfFlyingCoins.end(), [c](const auto& p) { return p.get() == c; });
  if (it == arrayOfFlyingCoins.end()) return;
  // Keeps the coin alive through its own EVENT_REMOVE, as for stands.
  auto keep = *it;
  arrayOfFlyingCoins.erase(it);
  removeChild(c);
}

void EnviroZEL::removeAllFlyingCoins() {
  while (!arrayOfFlyingCoins.empty()) {
    auto last = arrayOfFlyingCoins.back();
    last->remove();
    if (!arrayOfFlyingCoins.empty() && arrayOfFlyingCoins.back() == last) removeFlyingCoin(last.get());
  }
}

// ---------------------------------------------------------------- depth sort

void EnviroZEL::startFrequentlyRearrangeTheDepthOfAllCustomers() {
  // Stopped first, so that repeated calls of show() leave one chain of sorts and not several.
  stopFrequentlyRearrangeTheDepthOfAllCustomers();
  onFrequentlyRearrangeTheDepthOfAllCustomers();
  std::weak_ptr<EnviroZEL> self;
  // While no shared_ptr holds the park there is no weak pointer to take; the sort then runs once
  // and no timer is armed.
  if (!weak_from_this().expired()) self = sharedAs<EnviroZEL>();
  struct Loop {
    static void arm(const std::weak_ptr<EnviroZEL>& self, EnviroZEL* park) {
      park->depthSort_ = rt::Tweener::delayedCall(TIME_REARRANGE_PERIOD, [self] {
        auto p = self.lock();
        // Returning without arming again ends the chain; show() starts a new one.
        if (!p || p->removed_ || p->hidden_) return;
        p->onFrequentlyRearrangeTheDepthOfAllCustomers();
        arm(self, p.get());
      }, park);
    }
  };
  if (!self.expired()) Loop::arm(self, this);
}

void EnviroZEL::stopFrequentlyRearrangeTheDepthOfAllCustomers() {
  if (depthSort_) rt::Tweener::engine().kill(depthSort_);
  depthSort_ = 0;
}

void EnviroZEL::onFrequentlyRearrangeTheDepthOfAllCustomers() {
  if (!customerContainer) return;
  // Stable order of the bands: objects off the 0..480 band stay beneath, in
  // their previous order; within one band visitors lie beneath stands, each in list order.
  struct Key {
    int band, group, order;
    rt::DisplayObject* object;
  };
  std::vector<Key> keys;
  keys.reserve(arrayOfCustomers.size() + arrayOfStands.size());
  // The band is the whole part of y plus one, up to the precision: 120.7 gives 121, while 479.5
  // and 480 both give 480. Values outside the range give 0, and so does NaN, because the test is
  // written as a negation.
  auto bandOf = [](double y) -> int {
    if (!(y >= 0 && y <= DEPTH_REARRANGE_PRECISION)) return 0;
    return y >= DEPTH_REARRANGE_PRECISION ? DEPTH_REARRANGE_PRECISION : static_cast<int>(y) + 1;
  };
  const auto& kids = customerContainer->children();
  for (size_t i = 0; i < kids.size(); ++i) {
    rt::DisplayObject* o = kids[i].get();
    int band = bandOf(o->y());
    // Only objects off the band are taken from the container, where their present index keeps
    // their order. Visitors and stands inside it come from their own lists below.
    if (band == 0) keys.push_back({0, 0, static_cast<int>(i), o});
  }
  for (size_t i = 0; i < arrayOfCustomers.size(); ++i) {
    int band = bandOf(arrayOfCustomers[i]->y());
    if (band) keys.push_back({band, 0, static_cast<int>(i), arrayOfCustomers[i].get()});
  }
  for (size_t i = 0; i < arrayOfStands.size(); ++i) {
    int band = bandOf(arrayOfStands[i]->y());
    if (band) keys.push_back({band, 1, static_cast<int>(i), arrayOfStands[i].get()});
  }
  // Band, group and order together are unique for each key, so std::sort needs no stability. A
  // lower y sorts first and is drawn beneath.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.band, a.group, a.order) < std::tie(b.band, b.group, b.order);
  });
  int index = 0;
  for (const auto& k : keys) {
    // A listed object that is not in the container takes no place, so index does not advance for
    // it. Children already in the right place are not moved.
    if (customerContainer->getChildIndex(k.object) < 0) continue;
    if (customerContainer->getChildAt(index).get() != k.object) customerContainer->setChildIndex(k.object, index);
    ++index;
  }
}

// ---------------------------------------------------------------- remove

void EnviroZEL::remove() {
  if (removed_) return;
  // Set before anything is torn down, so that events and calls arriving during the removal find
  // the park closed.
  removed_ = true;
  stopOnFrequentlyAttachCustomer();
  stopFrequentlyRearrangeTheDepthOfAllCustomers();
  // Takes the park's listeners off the park itself. Those it put on its stands, visitors and coins
  // stay, and the removals below need them to empty the lists.
  removeEventListenersOf(this);
  for (int slot = 1; slot <= TOTAL_NUMBER_OF_STAND_CAVLING; ++slot)
    if (auto m = attacherStan_mc[slot]) {
      m->setMouseEnabled(false);
      m->setButtonMode(false);
    }
  for (const char* name : {"report_btn", "gate_btn", "close_btn"})
    if (auto b = find<rt::DisplayObject>(name)) b->setMouseEnabled(false);
  removeAllFlyingCoins();
  removeAllPopUp_ManageStocks();
  removeAllPopUp_Reports();
  removeAllPopUp_StandManagements();
  removeAllPopUp_TicketPrices();
  removeAllPopUp_BuyANewStands();
  // Pop-ups that refer to stands are gone by now. Stands go before visitors, so unbinding a
  // visitor finds no stand to open again.
  removeAllStands();
  removeAllCustomers();
  // Sent last, so whoever listens finds the lists already emptied.
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
