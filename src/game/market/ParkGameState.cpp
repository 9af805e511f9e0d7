#include "game/market/ParkGameState.hpp"

#include <array>
#include <cmath>
#include <string>

#include "game/achievement/AchievementManager.hpp"
#include "game/quest/QuestManager.hpp"

// Stand-in book until the game state is on main.
namespace {
struct Book {
  double money = 0, popularity = 95;
  int ticket = 1, day = 1, stands = 0;
  long ticketIncome = 0, standIncome = 0, visitors = 0, fishSold = 0;
  std::array<long, 21> soldOfFish{};
} book;

void quest(const char* id, double v) {
  if (auto q = QuestManager::getInstance()) q->updateStatus(id, v);
}
void achievement(const char* id, double v) {
  if (auto a = AchievementManager::getInstance()) a->updateStatus(id, v);
}
}  // namespace

namespace park_state {

double getVidadurivPopularity() { return book.popularity; }
int getTicketPrice() { return book.ticket; }
double getUserMoney() { return book.money; }
int getDay() { return book.day; }

void bookTicket(int price) {
  book.money += price;
  book.ticketIncome += price;
  book.visitors += 1;
  quest("ID_QUEST_GET_50_INCOME_FROM_TICKET_SALES", book.ticketIncome);
  achievement("ID_ACHIEVEMENT_HAVE_1000_VISITORS", book.visitors);
}

void bookSale(double price, int idFish) {
  book.money += price;
  book.standIncome += static_cast<long>(price);
  book.fishSold += 1;
  if (idFish >= 1 && idFish <= 20) book.soldOfFish[idFish] += 1;
  quest("ID_QUEST_SELL_20_FISH", book.fishSold);
}

void bookStandBought(double price) { book.money -= price; }
void bookStandSold(double value) { book.money += value; }
void addNumberOfStand(int count) { book.stands += count; }
void reportStandBuilt(int n) {
  quest("ID_QUEST_BUY_ANOTHER_NEW_STAND", QuestManager::NO_VALUE);
  quest("ID_QUEST_OWN_3_STANDS", n);
}
int getTotalFishSoldEachType(int idFish) { return idFish >= 1 && idFish <= 20 ? book.soldOfFish[idFish] : 0; }
void saveGame() {}
void playDrip() {}
void playCoin() {}
void tip(int) {}
void closeTips() {}

std::string splitBy3(double number) {
  std::string digits = std::to_string(static_cast<long long>(std::trunc(number)));
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0 && digits[i] != '-') out += ',';
  }
  return out;
}

}  // namespace park_state
