/*
 * Looks up the art's named children once, at construction, and refills the level buttons whenever
 * the list goes on stage. Every change of level passes through chooseLevel, which records the
 * choice, moves the highlight and has showRows fill the rows from DatabaseQuest and QuestManager.
 * A quest notice takes the shorter path, redrawing the rows only if its level is on show. After
 * remove() the handlers that change the display return at once.
 */
#include "game/quest/QuestManagerUI.hpp"

#include <string>

#include "game/core/GlobalVariableManager.hpp"
#include "game/core/SoundManager.hpp"
#include "game/database/DatabaseQuest.hpp"
#include "game/quest/QuestManager.hpp"
#include "runtime/art/ClassRegistry.hpp"
#include "runtime/events/MouseEvent.hpp"

QuestManagerUI* QuestManagerUI::instance_ = nullptr;

namespace {
constexpr int LEVELS = 12;
constexpr int ROWS = 4;
}  // namespace

// The quest panel's art places the list by this name.
RT_REGISTER_CLASS("quest.QuestManagerUI", QuestManagerUI);

QuestManagerUI::QuestManagerUI() {
  instance_ = this;
  // Painting comes first because the lookups below search this clip for its children by name. A
  // child that is not found stays null, and the later code tests for that.
  rt::ClassRegistry::instance().paint("quest.QuestManagerUI", *this);
  for (int n = 1; n <= LEVELS; ++n) {
    LevelButton& b = levelButtons[n - 1];
    b.clip = getChild<rt::MovieClip>("singleLevelBtn" + std::to_string(n) + "_mc");
    if (!b.clip) continue;
    b.idLevel_txt = b.clip->getChild<rt::TextField>("idLevel_txt");
    b.locker_mc = b.clip->getChildByName("locker_mc");
  }
  for (int r = 1; r <= ROWS; ++r) {
    QuestRow& row = questRows[r - 1];
    row.clip = getChild<rt::MovieClip>("singleQuest" + std::to_string(r) + "_mc");
    row.idQuest_mc = getChild<rt::MovieClip>("idQuest" + std::to_string(r) + "_mc");
    if (row.clip) {
      row.questDescription_txt = row.clip->getChild<rt::TextField>("questDescription_txt");
      row.questCompleted_mc = row.clip->getChildByName("questCompleted_mc");
    }
    if (row.idQuest_mc) row.idQuest_txt = row.idQuest_mc->getChild<rt::TextField>("idQuest_txt");
  }
  addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { onAddedToStage(); }, this);
  // Off stage the list hears no quest notices. Going back on stage subscribes again and redraws,
  // so what was missed meanwhile still shows.
  addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { questMet_.reset(); }, this);
}

QuestManagerUI::~QuestManagerUI() {
  // A newer list may already have taken the pointer, so only the list it still names may clear it.
  if (instance_ == this) instance_ = nullptr;
}

std::shared_ptr<QuestManagerUI> QuestManagerUI::getInstance() {
  if (!instance_) return nullptr;
  // The lock gives null while no shared_ptr owns the list, as during its constructor.
  return std::dynamic_pointer_cast<QuestManagerUI>(instance_->weak_from_this().lock());
}

int QuestManagerUI::unlockedLevel() const {
  int c = GlobalVariableManager::getInstance().getCurrentLevelQuest();
  // Clamped to a valid button number: 0 gives 1, and 15 gives 12.
  return c < 1 ? 1 : c > LEVELS ? LEVELS : c;
}

void QuestManagerUI::onAddedToStage() {
  if (removed_) return;
  questMet_ = GameNotices::getInstance().subscribe(GameNotice::QuestMet,
                                                   [this](int level) { updateSingleLevelBtn_mc(level); });
  int current = unlockedLevel();
  for (int n = 1; n <= LEVELS; ++n) {
    LevelButton& b = levelButtons[n - 1];
    if (!b.clip) continue;
    b.clip->gotoAndStop(1);
    b.idLevel = n;
    // This method runs on every stage entry. Without dropping the earlier listener, one click
    // would call onClickLevel twice.
    b.clip->removeEventListener(rt::MouseEvent::CLICK, this);
    bool open = n <= current;
    if (b.idLevel_txt) {
      b.idLevel_txt->setText(open ? "LEVEL " + std::to_string(n) : "");
      b.idLevel_txt->setMouseEnabled(false);
    }
    if (b.locker_mc) b.locker_mc->setVisible(!open);
    b.clip->setButtonMode(open);
    b.clip->setUseHandCursor(open);
    if (open) b.clip->addEventListener(rt::MouseEvent::CLICK, [this, n](rt::Event&) { onClickLevel(n); }, this);
  }
  chooseLevel(current);
}

void QuestManagerUI::onClickLevel(int level) {
  // The unlocked level is read again at the click, not remembered from when the buttons were set
  // up.
  if (removed_ || level > unlockedLevel()) return;
  SoundManager::getInstance().play_sFX_Drip();
  chooseLevel(level);
}

void QuestManagerUI::chooseLevel(int level) {
  if (removed_ || level < 1 || level > LEVELS) return;
  for (auto& b : levelButtons)
    if (b.clip) b.clip->gotoAndStop(1);
  idChoosenSingleLevelBtn_mc = level;
  if (auto& clip = levelButtons[level - 1].clip) clip->gotoAndStop(2);
  showRows(level);
}

void QuestManagerUI::showRows(int level) {
  auto quests = QuestManager::getInstance();
  const auto& counts = DatabaseQuest::ARRAY_OF_NUMBER_OF_QUEST_IN_LEVEL;
  // A level outside the table counts as having no quests, so every row is hidden. With a count of
  // 3, rows 1 to 3 show and row 4 is hidden.
  int count = level >= 1 && level <= static_cast<int>(counts.size()) ? counts[level - 1] : 0;
  for (int r = 1; r <= ROWS; ++r) {
    QuestRow& row = questRows[r - 1];
    bool shown = r <= count;
    if (row.clip) row.clip->setVisible(shown);
    if (row.idQuest_mc) row.idQuest_mc->setVisible(shown);
    if (!shown) continue;
    if (row.idQuest_txt) row.idQuest_txt->setText(std::to_string(r));
    if (auto& t = row.questDescription_txt) {
      t->setText(DatabaseQuest::getInstance().getDescription(level, r));
      // The height must be read after setText, since it depends on the new text: a height of 40
      // puts the field at y = -20.
      t->setY(-t->textHeight() / 2);  // one line or two, centred on the row
    }
    if (row.questCompleted_mc) row.questCompleted_mc->setVisible(quests && quests->isQuestCompleted(level, r));
  }
}

void QuestManagerUI::updateSingleLevelBtn_mc(int level) {
  // A list whose panel has gone is left alone.
  if (removed_ || level != idChoosenSingleLevelBtn_mc) return;
  showRows(level);
}

void QuestManagerUI::remove() {
  removed_ = true;
  questMet_.reset();
  for (auto& b : levelButtons)
    if (b.clip) b.clip->removeEventListener(rt::MouseEvent::CLICK, this);
}
