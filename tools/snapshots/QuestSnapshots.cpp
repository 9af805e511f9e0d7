// The quest panel, the quest and achievement banners and the badge rack.
#include <memory>
#include <string>

#include "Snapshot.hpp"
#include "assets/achievement/AchievementBadge.hpp"
#include "assets/common/Palette.hpp"
#include "game/achievement/AchievementManager.hpp"
#include "game/core/GlobalVariableManager.hpp"
#include "game/database/DatabaseKAVMap.hpp"
#include "game/mainmenu/KAVMap.hpp"
#include "game/quest/PopUp_QuestManager.hpp"
#include "game/quest/PopUp_QuestNotification.hpp"
#include "game/quest/QuestManager.hpp"
#include "game/quest/QuestManagerUI.hpp"
#include "runtime/display/Shape.hpp"

namespace {

namespace pal = art::palette;

// A sea-and-island backdrop so the panels and strips are seen over something.
void backdrop(rt::HeadlessHost& host) {
  auto bg = std::make_shared<rt::Shape>();
  auto& g = bg->graphics();
  // Each gradient runs between the same heights as the rectangle it fills, 0 to 220 for the sky
  // and 220 to 480 for the water. Move the horizon and both have to change.
  g.beginLinearGradient({{0, pal::SKY_TOP}, {1, pal::SKY_BOTTOM}}, 0, 0, 0, 220);
  g.drawRect(0, 0, 800, 220);
  g.endFill();
  g.beginLinearGradient({{0, pal::WATER_LIGHT}, {1, pal::WATER_DEEP}}, 0, 220, 0, 480);
  g.drawRect(0, 220, 800, 260);
  g.endFill();
  g.beginFill(pal::SAND);
  g.drawEllipse(220, 250, 380, 120);
  g.endFill();
  g.beginFill(pal::GRASS);
  g.drawEllipse(270, 240, 280, 80);
  g.endFill();
  host.stage().addChild(bg);
}

// An engine on stage. No game is in play here, so its saves write nothing.
std::shared_ptr<QuestManager> quietQuests(rt::HeadlessHost& host) {
  // The stage keeps the engine as a child, so a caller may drop the returned pointer, as the
  // sliding-in scene does.
  auto q = std::make_shared<QuestManager>();
  host.stage().addChild(q);
  return q;
}

// level is the player's current level, shown the level the panel displays, and done the extra
// finished quests as pairs of level and quest number.
void questPanel(rt::HeadlessHost& host, int level, int shown, std::initializer_list<std::pair<int, int>> done) {
  GlobalVariableManager::getInstance().resetAllData();
  backdrop(host);
  auto q = quietQuests(host);
  // Levels and quests both count from 1. For level 7 this finishes all of levels 1 to 6, after
  // which done adds 7.1 and 7.3. For level 1 the loop does nothing.
  for (int l = 1; l < level; ++l)
    for (int i = 1; i <= q->getNumberOfQuestInLevel(l); ++i) q->setIsQuestCompleted(l, i);
  for (auto [l, i] : done) q->setIsQuestCompleted(l, i);
  // Marking quests and setting the current level are separate steps here, both taken before the
  // panel is built.
  GlobalVariableManager::getInstance().setCurrentLevelQuest(level);
  auto panel = std::make_shared<PopUp_QuestManager>();
  host.stage().addChild(panel);
  // The panel is left on the level it opens with unless another is asked for, as in the scene at
  // level 12 that shows level 5.
  if (shown != level) panel->questStatusManager_mc->chooseLevel(shown);
  host.tick(45);
}

// The banner is built straight from its arguments, with no quest engine on stage. levelDone and
// allDone choose between the quest, level and all-levels scenes below.
void questBanner(rt::HeadlessHost& host, int level, int index, bool levelDone, bool allDone) {
  backdrop(host);
  auto b = std::make_shared<PopUp_QuestNotification>(level, index, levelDone, allDone);
  host.stage().addChild(b);
  host.tick(30);
}

SNAPSHOT("quest_panel_level1", [](rt::HeadlessHost& host) { questPanel(host, 1, 1, {}); });
SNAPSHOT("quest_panel_level7", [](rt::HeadlessHost& host) { questPanel(host, 7, 7, {{7, 1}, {7, 3}}); });
SNAPSHOT("quest_panel_level12_on_5", [](rt::HeadlessHost& host) { questPanel(host, 12, 5, {}); });
SNAPSHOT("quest_panel_sliding_in", [](rt::HeadlessHost& host) {
  GlobalVariableManager::getInstance().resetAllData();
  backdrop(host);
  quietQuests(host);
  host.stage().addChild(std::make_shared<PopUp_QuestManager>());
  // Six ticks catch the panel on its way in, where questPanel waits 45.
  host.tick(6);
});

SNAPSHOT("quest_banner_quest", [](rt::HeadlessHost& host) { questBanner(host, 5, 2, false, false); });
SNAPSHOT("quest_banner_level", [](rt::HeadlessHost& host) { questBanner(host, 4, 3, true, false); });
SNAPSHOT("quest_banner_all_levels", [](rt::HeadlessHost& host) { questBanner(host, 12, 4, true, true); });
SNAPSHOT("quest_banner_sliding_out", [](rt::HeadlessHost& host) {
  backdrop(host);
  host.stage().addChild(std::make_shared<PopUp_QuestNotification>(9, 3));
  // The other banner scenes stop at 30 ticks; this one runs on to 80 to reach the way out.
  host.tick(80);
});

SNAPSHOT("achievement_banner", [](rt::HeadlessHost& host) {
  backdrop(host);
  auto a = std::make_shared<AchievementManager>();
  host.stage().addChild(a);
  // The scene makes no banner itself. It reports the event to the engine on stage, which has to be
  // added first.
  a->updateStatus("ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH");
  host.tick(30);
});

SNAPSHOT("achievement_badges", [](rt::HeadlessHost& host) {
  backdrop(host);
  for (int id = 1; id <= art::achievement::NUMBER_OF_BADGES; ++id) {
    for (bool earned : {true, false}) {
      auto s = std::make_shared<rt::Shape>();
      art::achievement::drawBadge(s->graphics(), id, earned);
      // Six badges a row, with the unearned set 240 lower. Badge 8 has column 1 and row 1, so it
      // stands at (200, 180) earned and (200, 420) unearned. A third row would start at 290 and
      // run into the unearned set, whose first row is at 310.
      int col = (id - 1) % 6, row = (id - 1) / 6;
      s->setPosition(70 + col * 130, 70 + row * 110 + (earned ? 0 : 240));
      host.stage().addChild(s);
    }
  }
  host.tick(1);
});

}  // namespace

namespace {

// One catch that meets quest 11.1 and achievement 12: the achievement banner
// lies over the quest banner, as the shell stacks the two engines.
SNAPSHOT("quest_and_achievement_banners", [](rt::HeadlessHost& host) {
  GlobalVariableManager::getInstance().resetAllData();
  backdrop(host);
  auto q = quietQuests(host);
  // Added after the quest engine, because later children are drawn over earlier ones.
  auto a = std::make_shared<AchievementManager>();
  host.stage().addChild(a);
  // Levels 1 to 10 are finished first, so that the event below is met with level 11 as the current
  // level.
  for (int l = 1; l < 11; ++l)
    for (int i = 1; i <= q->getNumberOfQuestInLevel(l); ++i) q->setIsQuestCompleted(l, i);
  GlobalVariableManager::getInstance().setCurrentLevelQuest(11);
  q->updateStatus("ID_QUEST_CATCH_ANCIENT_MONSTER_COELACANTH");
  // The two events are staggered: at the end the quest event is 16 ticks old and the achievement
  // event 8, so the banners are caught at different stages.
  host.tick(8);
  a->updateStatus("ID_ACHIEVEMENT_CATCH_A_MONSTER_COELACANTH");
  host.tick(8);
});

}  // namespace

namespace {

// The panel as the map opens it after a level-up, over the island map.
SNAPSHOT("quest_panel_on_map", [](rt::HeadlessHost& host) {
  GlobalVariableManager::getInstance().resetAllData();
  // The map's data is a shared instance of its own, reset here besides the global state.
  DatabaseKAVMap::resetInstance();
  auto q = quietQuests(host);
  for (int l = 1; l < 5; ++l)
    for (int i = 1; i <= q->getNumberOfQuestInLevel(l); ++i) q->setIsQuestCompleted(l, i);
  GlobalVariableManager::getInstance().setCurrentLevelQuest(5);
  // One quest of the current level is done, so level 5 shows as begun but not finished.
  q->setIsQuestCompleted(5, 3);
  auto map = std::make_shared<KAVMap>();
  // The quest engine is already on stage, so the map goes in at index 0 to lie beneath it.
  host.stage().addChildAt(map, 0);
  map->setOrigin(KAVMap::PLACE_MARKET, false);
  map->initKAVMap();
  map->updateAppearance();
  // The map attaches the panel itself, once its origin, set-up and appearance are done.
  map->attachPopUp_QuestManager();
  host.tick(45);
});

}  // namespace
