#pragma once

#include "game/util/SingleInstance.h"

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/signal/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class UIView;
} // namespace engine

class Level;
class LevelButton;
class LevelSelectContent;

/// The ordered list of levels: which level is current and which comes next, unlocking levels as they are
/// finished, starting a level (or the bonus level), and the level menu of day panels on week pages.
///
/// Levels come three to a day (9 pm, midnight, and the x-ray night in the third slot); list index i is
/// level number i + 1 on day i / 3 + 1. Both lists hold the one shared x-ray record in every third slot,
/// which takes the number and day of the slot it is played in.
class LevelSelection : public SingleInstance<LevelSelection> {
public:
    /// One level button of the menu and the level it shows.
    struct LevelUI {
        Level* level = nullptr;
        LevelButton* btn = nullptr;
        LevelUI(Level* l, LevelButton* b) : level(l), btn(b) {}
        /// −1: shows the button from the level record; otherwise from the saved keys of that list index.
        void Set(int index) const;
    };

    bool clearCache = false; ///< editor flag: `Initialize` wipes the whole save store
    engine::GameObject* levelMenu = nullptr;
    engine::UIView* levelMenuUIView = nullptr;
    engine::GameObject* btnOpen = nullptr;    ///< the control that opens the menu
    std::vector<LevelUI> levelUI;             ///< one per level button, in level order
    std::vector<Level*> levelChunkA;          ///< its length bounds the level count everywhere
    std::vector<Level*> levelChunkB;          ///< the list `levelUI` is built from
    std::vector<LevelSelectContent*> content; ///< the day panels, in day order
    int lastLevelPlayed = 0;
    int nextLevel = 1;      ///< number (from 1) of the level to play next
    int nextLevelIndex = 0; ///< list index of the level to play next
    int currentLevelIndex = 0;
    engine::Animator* fade = nullptr;
    int levelSelected = -1; ///< list index chosen in the menu; −1 = none
    /// The bonus level's object; without one, Next never turns into the bonus level and the count keeps
    /// growing until a bonus level exists to take it.
    engine::GameObject* bonusLevel = nullptr;
    /// Shifts finished since start-up or the last bonus level (not saved).
    static inline int levelsForBonus = 0;
    std::vector<engine::GameObject*> weeks; ///< the week pages
    engine::Text* txtWeeks = nullptr;
    std::vector<engine::Image*> weekDots;
    engine::Color activeDot{1.f, 0.8f, 0.f, 1.f}, inactiveDot{1.f, 1.f, 1.f, 0.35f};
    int activeWeek = 0;
    Level* xRayLevel = nullptr; ///< the record placed into every third slot
    static inline int ABLevelTuning = 1;
    static inline std::string experiment_group = "a_040320";

    /// Raised when Next ends the day: the screen flow shows the home screen.
    engine::Signal<> dayEnded;
    /// Raised by `SelectLevel` with the chosen level's day: the screen flow opens the phone view.
    engine::Signal<int> phoneViewRequested;
    /// Raised by `BonusLevel`: the bonus level's play takes over.
    engine::Signal<> bonusLevelStarted;
    /// A level starts or starts again: the gameplay screen names it (day, time of night).
    engine::Signal<int, int> levelNameRequested;
    /// A level starts: each time of night has its own music.
    engine::Signal<int> musicRequested;
    /// The gameplay screen goes; a level's start shows it again once its fade has covered the screen.
    engine::Signal<> gameplayHideRequested;
    /// The day is over: the results window goes with the gameplay screen.
    engine::Signal<> resultsHideRequested;
    /// The next shift starts: a bonus level played before it leaves its screen.
    engine::Signal<> bonusGameplayHideRequested;
    /// The next shift starts after the first run's tutorial, which hid some of the door's controls.
    engine::Signal<> doorControlsRequested;

    /// Builds `levelUI` from the day panels and `levelChunkB`, then hides every level and the menu.
    void Initialize();
    /// Puts `xRayLevel` into every third slot of both lists, then `Initialize()`.
    void AddXray();
    /// Pages the menu by `_week` (−1 back, +1 forward), wrapping at both ends.
    void AddWeek(int _week);
    /// Records a finished (or skipped) level: raises the saved "LastLevelPlayed" and unlocks and saves
    /// the next level (level 1 after the last one).
    void SetLastLevelPlayed(int levelNo);
    /// Recomputes the next level from the save store and unlocks it in memory only.
    void SetLastLevelPlayed();
    int GetNextLevel() const { return nextLevel; }
    /// The level being played or last played; null when the list is empty.
    Level* GetCurrentLevel() const;
    /// Raises the current level's best result to `score` and saves it, unlocked: a level that has been
    /// played is open.
    void SaveCurrentLevel(int score);
    /// Starts the level chosen in the menu, or the next level.
    void Play();
    /// The results' Next: the next level of the day, the bonus level, or the end of the day.
    void PlayNext();
    /// The results' Replay: the current level again.
    void Replay();
    /// A menu button: chooses list index `index` and asks for its day's job offer.
    void SelectLevel(int index);
    void BonusLevel();
    void HideBonus();
    /// Deactivates every level's object.
    void HideAll();
    void OpenUI();
    void CloseUI();
    /// Refreshes every menu button from the save store.
    void RefreshUI();

    /// The day a list index plays on.
    static int DayOfIndex(int index) { return index / 3 + 1; }
    /// The day the home screen's Play control names for the next level (an x-ray next level is on the
    /// day of the level before it, which is its own day).
    int NextLevelDay() const;

    /// When list index `index` holds the shared x-ray record, gives it that slot's number, day, best
    /// result and lock.
    void NumberSlot(int index) const;

private:
    Level* At(int index) const;
    /// Starts the level of list index `index` and deactivates every other level.
    void StartIndex(int index);
    engine::Routine SlidePage(engine::GameObject* page, float fromX, float toX, bool show);
};
