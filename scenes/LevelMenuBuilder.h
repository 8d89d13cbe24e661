#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class LevelSelection;
class MoneyCounter;

/// Builds the level menu "MainCanvas/LevelMenu" (inactive) under `canvas`: week pages of up to seven day
/// panels, each with its three level buttons, the page arrows, the page dots, the title and a close
/// control; wires them into `levels` (and the buttons into `counter` for its first-run star fill) and
/// builds the level list's buttons (`LevelSelection::Initialize`). Layout, kept stable for automation:
///   LevelMenu   0 Scrim, 1 Title, 2 Pages (Week 1, Week 2, ...; each Day 1 ... with Level 1, 2, 3),
///               3 BtnPrevious, 4 BtnNextWeek, 5 Dots, 6 BtnClose
/// A level button is "MainCanvas/LevelMenu/Pages/Week w/Day d/Level k" (d counted from the first day,
/// k = 1, 2, 3 in the day).
void BuildLevelMenu(engine::Scene& scene, engine::GameObject* canvas, LevelSelection& levels,
                    MoneyCounter* counter);
