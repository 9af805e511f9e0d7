/*
 * Fills one achievement's banner from the database and slides it through the shared banner helper.
 * Painting in the constructor creates the children; being put on stage calls start, and the end of
 * the slide calls remove, which notifies listeners.
 */
#include "game/achievement/PopUp_AchievementNotification.hpp"

#include "game/database/DatabaseAchievement.hpp"
#include "game/quest/BannerSlide.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/tween/TweenEngine.hpp"

PopUp_AchievementNotification::PopUp_AchievementNotification(int achievementId) : id_(achievementId) {
  rt::ClassRegistry::instance().paint("achievement.PopUp_AchievementNotification", *this);
  achievementName_txt = getChild<rt::TextField>("achievementName_txt");
  achievementDescription_txt = getChild<rt::TextField>("achievementDescription_txt");
  messageType_txt = getChild<rt::TextField>("messageType_txt");
  achievement_mc = getChild<rt::MovieClip>("achievement_mc");
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { start(); }, this);
}

PopUp_AchievementNotification::~PopUp_AchievementNotification() = default;

void PopUp_AchievementNotification::start() {
  // Being staged and a direct call may both come here; a removed banner cannot start either.
  if (started_ || removed_) return;
  started_ = true;
  auto& table = DatabaseAchievement::getInstance();
  if (achievementName_txt) achievementName_txt->setText(table.getName(id_));
  if (achievementDescription_txt) achievementDescription_txt->setText(table.getDescription(id_));
  if (achievement_mc) {
    // The id doubles as the frame number, so badge frames must follow database order.
    achievement_mc->gotoAndStop(id_);
    if (auto glint = achievement_mc->getChild<rt::MovieClip>("achievement_mc")) glint->stop();
  }
  setX(0);
  auto self = sharedSelf();
  if (!self) return;
  quest::startBannerSlide(self, [this] { remove(); });
}

void PopUp_AchievementNotification::remove() {
  if (removed_) return;
  // Set before the event, so a listener that calls remove again returns at once.
  removed_ = true;
  rt::Tweener::killTweensOf(this);
  dispatchEvent(rt::Event(EVENT_REMOVE));
}
