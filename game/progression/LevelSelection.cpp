/*
 * Decides which level runs now and which comes next, and drives the level menu. Finishing a level
 * sets nextLevelIndex; Play and PlayNext pass an index to StartIndex, which makes it current,
 * starts its routine and signals the screens. Inside slots share one record, so NumberSlot has to
 * load the slot's number, day, best result and lock into it before that record is started or
 * saved. The menu is built by Initialize, whose levelUI positions double as list indexes, and is
 * refilled from the save store whenever it opens.
 */
#include "game/progression/LevelSelection.h"

#include "game/door/InputManager.h"
#include "game/progression/LevelButton.h"
#include "game/progression/LevelSelectContent.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/Analytics.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"

#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <algorithm>

namespace {
/// How far a week page slides out of view, in reference pixels.
constexpr float kPageSlide = 750.f;
constexpr float kPageSlideSeconds = 0.25f;
/// Shifts finished before Next turns into the bonus level.
constexpr int kShiftsPerBonus = 5;

bool Inside(const Level* l) {
    return l && l->levelTime == Level::LEVELTIME::_INSIDE;
}
} // namespace

void LevelSelection::LevelUI::Set(int index) const {
    if (!btn) return;
    if (index == -1) {
        if (level) btn->Set(*level);
    } else {
        btn->SetByIndex(index);
    }
}

// Returns null both for an index outside the list and for an empty slot, so callers test the
// result instead of checking the range themselves.
Level* LevelSelection::At(int index) const {
    if (index < 0 || index >= static_cast<int>(levelChunkB.size())) return nullptr;
    return levelChunkB[static_cast<size_t>(index)];
}

void LevelSelection::NumberSlot(int index) const {
    Level* l = At(index);
    // An ordinary record belongs to one slot and keeps its own number, so only inside records are
    // rewritten.
    if (!Inside(l)) return;
    l->levelNo = index + 1;
    l->levelDay = DayOfIndex(index);
    // The record's result and lock are the slot's own, not those of the slot it last played in: its best
    // result only grows, and would otherwise be saved under every later slot.
    l->bestScore = SaveManager::LoadIndexBestScore(index);
    l->isLocked = SaveManager::LoadIndexLocked(index) != 1;
}

Level* LevelSelection::GetCurrentLevel() const {
    return At(currentLevelIndex);
}

int LevelSelection::NextLevelDay() const {
    // An x-ray slot's own number was handed out when it was last played; its day is that of its slot.
    return DayOfIndex(nextLevelIndex);
}

void LevelSelection::Initialize() {
    if (txtWeeks) txtWeeks->text = engine::Localization::Get("WEEK") + " " + std::to_string(activeWeek + 1);
    if (clearCache) SaveManager::ClearAllCache();
    levelUI.clear();
    size_t offset = 0;
    for (size_t k = 0; k < content.size(); ++k) {
        LevelSelectContent* day = content[k];
        if (!day) continue;
        day->Set(static_cast<int>(k) + 1);
        // Buttons beyond the end of the level list get no entry. With 7 levels and panels of 3
        // buttons, the third panel adds only its first button. The offset still counts every
        // button, which keeps an entry's position equal to its list index, as RefreshUI expects.
        for (size_t j = 0; j < day->buttons.size() && offset + j < levelChunkB.size(); ++j)
            levelUI.emplace_back(levelChunkB[offset + j], day->buttons[j]);
        offset += day->buttons.size();
    }
    HideAll();
    if (levelMenu) levelMenu->SetActive(false);
}

void LevelSelection::AddXray() {
    if (!xRayLevel) return;
    // Slots 2, 5, 8 and so on are replaced. This has to happen before Initialize, which copies the
    // record pointers into levelUI.
    for (std::vector<Level*>* list : {&levelChunkA, &levelChunkB})
        for (size_t i = 2; i < list->size(); i += 3) (*list)[i] = xRayLevel;
    Initialize();
}

void LevelSelection::AddWeek(int _week) {
    if (weeks.empty()) return;
    auto slide = [this](engine::GameObject* page, float fromX, float toX, bool show) {
        if (!page) return;
        page->SetActive(true);
        StartRoutine(SlidePage(page, fromX, toX, show), "WeekPage");
    };
    const int count = static_cast<int>(weeks.size());
    activeWeek = std::clamp(activeWeek, 0, count - 1);
    // Going forward, the old page leaves to the left while the new one enters from the right;
    // going back mirrors both.
    slide(weeks[static_cast<size_t>(activeWeek)], 0.f, _week >= 0 ? -kPageSlide : kPageSlide, false);
    activeWeek += _week;
    // Stepping off either end lands on the opposite one: with 4 pages, 3 forward gives 4 and
    // becomes 0, and 0 back gives -1 and becomes 3.
    if (activeWeek < 0) activeWeek = count - 1;
    if (activeWeek >= count) activeWeek = 0;
    for (engine::Image* dot : weekDots)
        if (dot) dot->color = inactiveDot;
    slide(weeks[static_cast<size_t>(activeWeek)], _week >= 0 ? kPageSlide : -kPageSlide, 0.f, true);
    if (txtWeeks) txtWeeks->text = engine::Localization::Get("WEEK") + " " + std::to_string(activeWeek + 1);
    if (activeWeek < static_cast<int>(weekDots.size()) && weekDots[static_cast<size_t>(activeWeek)])
        weekDots[static_cast<size_t>(activeWeek)]->color = activeDot;
}

engine::Routine LevelSelection::SlidePage(engine::GameObject* page, float fromX, float toX, bool show) {
    auto* rect = page->GetComponent<engine::RectTransform>();
    if (rect) {
        // The page keeps its height; only its horizontal place moves.
        for (float t = 0.f; t < 1.f; t += engine::Time::deltaTime / kPageSlideSeconds) {
            rect->anchoredPosition.x = fromX + (toX - fromX) * t;
            co_await engine::NextFrame();
        }
        // The loop ends without drawing t = 1. With 0.05 s frames t steps by 0.2 and the last
        // place drawn is at 0.8, so the end position is set exactly here.
        rect->anchoredPosition.x = toX;
    }
    // An outgoing page stays active until its slide is done; AddWeek has activated both pages
    // beforehand.
    page->SetActive(show);
}

// The number of a finished level is also the list index of the one after it. In a list of 21,
// finishing level 20 gives next level 21 at index 20, while finishing 21 wraps to level 1 at index
// 0. Replaying an earlier level never lowers the saved highest level, but it does move the next
// level back to the one following it.
void LevelSelection::SetLastLevelPlayed(int levelNo) {
    if (SaveManager::LoadHighestLevelPlayed() < levelNo) SaveManager::SaveHighestLevelPlayed(levelNo);
    nextLevel = levelNo + 1;
    if (static_cast<int>(levelChunkA.size()) < levelNo + 1) {
        nextLevel = 1;
        nextLevelIndex = 0;
    } else {
        nextLevelIndex = levelNo < 0 ? 0 : levelNo;
    }
    if (Level* next = At(nextLevelIndex)) {
        // The shared x-ray record must carry the slot's number, or it would unlock the slot it was
        // last played in.
        NumberSlot(nextLevelIndex);
        // Must follow NumberSlot, which reloads the lock from the save store and would undo the
        // unlocking.
        next->isLocked = false;
        SaveManager::SaveLevel(*next);
    }
}

void LevelSelection::SetLastLevelPlayed() {
    const int a = SaveManager::LoadHighestLevelPlayed();
    lastLevelPlayed = a;
    nextLevel = a + 1;
    // Same wrap as in the overload above, but starting from the saved highest level: a stored 0
    // leads to level 1 at index 0.
    if (static_cast<int>(levelChunkA.size()) < a + 1) {
        nextLevel = 1;
        nextLevelIndex = 0;
    } else {
        nextLevelIndex = a < 0 ? 0 : a;
    }
    if (Level* next = At(nextLevelIndex)) next->isLocked = false;
}

void LevelSelection::SaveCurrentLevel(int score) {
    Level* l = GetCurrentLevel();
    if (!l) return;
    // Comes before the score is applied, because for an inside slot it replaces the record's best
    // result with the saved one.
    NumberSlot(currentLevelIndex);
    l->SetBestScore(score);
    // A level that has been played is open, whatever the record said when it was loaded.
    l->isLocked = false;
    SaveManager::SaveLevel(*l);
}

void LevelSelection::StartIndex(int index) {
    for (int i = 0; i < static_cast<int>(levelChunkB.size()); ++i) {
        Level* l = levelChunkB[static_cast<size_t>(i)];
        if (!l || i == index) continue;
        // The x-ray record sits in several slots: it stays on when it is the one being started.
        if (l != At(index)) l->gameObject()->SetActive(false);
    }
    // For an index without a level, the loop has already hidden every level, and currentLevelIndex
    // keeps its old value.
    Level* level = At(index);
    if (!level) return;
    currentLevelIndex = index;
    // Has to precede the start and the name signal, since levelDay is read from the record below.
    NumberSlot(index);
    StartRoutine(level->SetGame(level->gameObject()), "SetGame");
    levelNameRequested.Invoke(level->levelDay, static_cast<int>(level->levelTime));
    musicRequested.Invoke(static_cast<int>(level->levelTime));
}

void LevelSelection::Play() {
    // Without a menu choice the next level is played. The choice is cleared at the end, so it
    // counts for one Play only.
    if (levelSelected == -1) levelSelected = nextLevelIndex;
    if (Level* level = At(levelSelected)) {
        StartIndex(levelSelected);
        if (SaveManager::LoadKey(SaveKeys::analytics) == 0)
            Analytics::LogEvent("PlayLevel" + std::to_string(level->levelNo),
                                {{"Description", "They played level " + std::to_string(level->levelNo)}});
    }
    levelSelected = -1;
}

void LevelSelection::PlayNext() {
    const GameManager* shift = GameManager::instance;
    // A bonus that falls due after an inside shift is put off; the count stays, so a later Next
    // can still bring it.
    const bool lastWasInside = shift && Inside(shift->level);
    if (bonusLevel && levelsForBonus >= kShiftsPerBonus && !lastWasInside) {
        HideAll();
        bonusLevel->SetActive(true);
        BonusLevel();
        if (SaveManager::LoadKey(SaveKeys::analytics) == 0)
            Analytics::LogEvent("BonusLevel", {{"BonusLevel", 1}});
        return;
    }

    Initialize();
    const Level* current = At(currentLevelIndex);
    const int d1 = current ? DayOfIndex(currentLevelIndex) : 0;
    const int d2 = DayOfIndex(nextLevelIndex);

    if (InputManager* input = InputManager::instance) input->SetEnabled(false);
    InputManager::isBonus = false;
    HideBonus();

    // The first run's club hid the door's controls for the tutorial shift; every later shift has them.
    if (SaveManager::WasTutorialPlayed()) doorControlsRequested.Invoke();
    // Moving from index 1 to 2 stays on day 1 and plays on, while 2 to 3 crosses into day 2 and
    // ends the day. With no current level d1 is 0, which matches no real day, so the day ends as
    // well.
    if (d1 != d2 || !At(nextLevelIndex)) {
        gameplayHideRequested.Invoke();
        bonusGameplayHideRequested.Invoke();
        resultsHideRequested.Invoke();
        dayEnded.Invoke();
        return;
    }
    StartIndex(nextLevelIndex);
    // The level's start shows gameplay again once its fade has covered the screen; a bonus level played
    // before it leaves its screen with it.
    gameplayHideRequested.Invoke();
    bonusGameplayHideRequested.Invoke();
}

// Only switches the screens and input over; PlayNext activates the bonus object before calling
// this.
void LevelSelection::BonusLevel() {
    gameplayHideRequested.Invoke();
    if (InputManager* input = InputManager::instance) input->SetEnabled(false);
    bonusLevelStarted.Invoke();
}

void LevelSelection::HideBonus() {
    if (bonusLevel) bonusLevel->SetActive(false);
}

void LevelSelection::Replay() {
    // A fight ending left over from the finished shift would otherwise run on into the restarted
    // one.
    if (GameManager* shift = GameManager::instance; shift && shift->endFight.IsRunning())
        shift->StopRoutine(shift->endFight);
    if (InputManager* input = InputManager::instance) input->SetEnabled(true);
    HideBonus();
    Level* level = At(currentLevelIndex);
    if (!level) return;
    // The shared record may have been renumbered for another slot since this level was started.
    NumberSlot(currentLevelIndex);
    StartRoutine(level->SetGame(level->gameObject()), "SetGame");
    levelNameRequested.Invoke(level->levelDay, static_cast<int>(level->levelTime));
    gameplayHideRequested.Invoke();
}

// Starts nothing itself: the choice waits in levelSelected until Play picks it up.
void LevelSelection::SelectLevel(int index) {
    if (!At(index)) return;
    levelSelected = index;
    CloseUI();
    currentLevelIndex = index;
    phoneViewRequested.Invoke(DayOfIndex(index));
}

void LevelSelection::HideAll() {
    for (Level* l : levelChunkB)
        if (l) l->gameObject()->SetActive(false);
}

void LevelSelection::OpenUI() {
    if (levelMenu) levelMenu->SetActive(true);
    RefreshUI();
    if (btnOpen) btnOpen->SetActive(false);
    if (levelMenuUIView) levelMenuUIView->Show();
}

void LevelSelection::CloseUI() {
    if (btnOpen) btnOpen->SetActive(true);
    // The view is hidden while its object is still active, and skipped when the menu is already
    // closed.
    if (levelMenuUIView && levelMenu && levelMenu->activeSelf()) levelMenuUIView->Hide(true);
    if (levelMenu) levelMenu->SetActive(false);
}

void LevelSelection::RefreshUI() {
    for (size_t i = 0; i < levelUI.size(); ++i) {
        const int index = static_cast<int>(i);
        LevelUI& entry = levelUI[i];
        if (Inside(entry.level)) {
            // All x-ray slots share one record, which cannot hold each slot's result.
            entry.level->LoadByIndex(index);
            entry.Set(index);
        } else {
            if (entry.level) entry.level->Load();
            entry.Set(-1);
        }
        if (entry.btn && entry.btn->btn) {
            // Refreshing runs on every opening, so old listeners are dropped first; otherwise one
            // click would select the level several times.
            entry.btn->btn->onClick.RemoveAllListeners();
            entry.btn->btn->onClick.AddListener([this, index] { SelectLevel(index); });
        }
    }
}
