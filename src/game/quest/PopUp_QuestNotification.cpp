/*
 * Shows one completion message as a sliding banner. The two flags given at construction choose the
 * headline and the line below it. start() fills in the texts and begins the slide, whose end calls
 * remove(), and that sends EVENT_REMOVE to the owner.
 */
#include "game/quest/PopUp_QuestNotification.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/quest/BannerSlide.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

namespace {
std::string upper(std::string s) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

PopUp_QuestNotification::PopUp_QuestNotification(int level, int index, bool levelCompleted, bool allLevelsCompleted)
    : level_(level), index_(index), levelCompleted_(levelCompleted), allLevelsCompleted_(allLevelsCompleted) {
  rt::ClassRegistry::instance().paint("quest.PopUp_QuestNotification", *this);
  messageType_txt = getChild<rt::TextField>("messageType_txt");
  questDescription_txt = getChild<rt::TextField>("questDescription_txt");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { start(); }, this);
}

PopUp_QuestNotification::~PopUp_QuestNotification() = default;

// levelCompleted_ is tested first, so allLevelsCompleted_ counts only together with it. Level 3
// with only the first flag set gives "... ON LEVEL 3 !".
std::string PopUp_QuestNotification::headline() const {
  if (!levelCompleted_) return "YOU COMPLETED A QUEST!";
  if (!allLevelsCompleted_) return "YOU COMPLETED ALL THE QUESTS ON LEVEL " + std::to_string(level_) + " !";
  return "CONGRATULATIONS! YOU HAVE COMPLETED ALL THE LEVELS!";
}

std::string PopUp_QuestNotification::lineBelow() const {
  if (!levelCompleted_) return upper(DatabaseQuest::getInstance().getDescription(level_, index_));
  if (!allLevelsCompleted_) return "PLEASE OPEN THE QUEST PANEL TO VIEW YOUR NEXT QUESTS!";
  return "NOW, YOU CAN PLAY THE SPRINT MODE. DON'T WORRY, ALL OF YOUR PROGRESSES HERE HAVE BEEN SAVED!";
}

void PopUp_QuestNotification::start() {
  // Adding the banner to the stage and the engine's own call can both arrive here; the second must
  // not replay the sound or the slide.
  if (started_ || removed_) return;
  started_ = true;
  SoundManager::getInstance().play_sFX_Notification();
  if (messageType_txt) messageType_txt->setText(headline());
  if (questDescription_txt) questDescription_txt->setText(lineBelow());
  setX(0);
  auto self = sharedSelf();
  if (!self) return;
  quest::startBannerSlide(self, [this] { remove(); });
}

void PopUp_QuestNotification::remove() {
  if (removed_) return;
  removed_ = true;
  // The slide's final callback holds a plain `this`, so the tweens are stopped before the owner
  // lets the banner go.
  rt::Tweener::killTweensOf(this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
