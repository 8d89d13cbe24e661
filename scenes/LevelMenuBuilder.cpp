/*
 * Builds the level menu from the slot list in LevelSelection: pages for the weeks, panels for the
 * days and buttons for the levels, with arrows and dots to move between pages. Every piece is
 * stored in LevelSelection, whose Initialize then finishes the setup. The slot list must therefore
 * be filled before this runs, as the number of weeks, days and buttons is derived from its size.
 * An empty list gives a menu without pages or dots.
 */
#include "scenes/LevelMenuBuilder.h"

#include "game/progression/LevelButton.h"
#include "game/progression/LevelSelectContent.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MoneyCounter.h"
#include "game/widgets/StarSystem.h"

#include "scenes/detail/UiBuilder.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;
using Align = engine::Text::Alignment;

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kLevelsPerDay = 3;
constexpr float kDayTop = 300;
// Day panels are 190 high, so a pitch of 206 leaves 16 between them.
constexpr float kDayPitch = 206;

// Makes one level button with its number, lock and star row. The number stays empty and the stars
// are drawn as off, since the button's level is not known here.
LevelButton* BuildLevelButton(UiBuilder& ui, GameObject* day, int k) {
    GameObject* o = ui.Box("Level " + std::to_string(k + 1), day, {0.f, 0.5f}, {170, 170},
                           {250.f + static_cast<float>(k) * 230.f, -8});
    auto* button = o->AddComponent<LevelButton>();
    button->btn = ui.Button(o, "level_button");
    button->txt = ui.Bold(ui.Box("Number", o, {0.5f, 0.5f}, {170, 100}, {0, -14}), "", 64);
    button->imgLock = ui.Picture(ui.Box("Lock", o, {0.5f, 0.5f}, {110, 110}, {0, -10}), "level_lock");
    GameObject* stars = ui.Box("Stars", o, {0.5f, 1.f}, {180, 56}, {0, 28});
    auto* system = stars->AddComponent<StarSystem>();
    // Offsets are -56, 0 and 56, with the middle star shifted by -8 to form a shallow arc.
    for (int i = 0; i < 3; ++i)
        system->stars.push_back(
            ui.Picture(ui.Box("Star " + std::to_string(i), stars, {0.5f, 0.5f}, {54, 54},
                              {(static_cast<float>(i) - 1.f) * 56.f, i == 1 ? -8.f : 0.f}),
                       "star_off"));
    button->stars = stars;
    button->starSystem = system;
    return button;
}

} // namespace

void BuildLevelMenu(engine::Scene& scene, GameObject* canvas, LevelSelection& levels, MoneyCounter* counter) {
    UiBuilder ui(scene);
    GameObject* menu = ui.Stretch("LevelMenu", canvas);
    auto* view = menu->AddComponent<engine::UIView>();
    view->scaleFrom = 0.92f;
    levels.levelMenu = menu;
    levels.levelMenuUIView = view;
    ui.Image(ui.Stretch("Scrim", menu), "", {0.07f, 0.04f, 0.13f, 1.f});
    levels.txtWeeks = ui.Bold(ui.Box("Title", menu, {0.5f, 0.f}, {700, 120}, {0, 120}), "", 84);

    GameObject* pages = ui.Stretch("Pages", menu);
    // Both divisions round up so that a partly filled day or week still gets its place. For
    // example, 22 slots give (22 + 2) / 3 = 8 days and (8 + 6) / 7 = 2 weeks.
    const int days = (static_cast<int>(levels.levelChunkB.size()) + kLevelsPerDay - 1) / kLevelsPerDay;
    const int weeks = (days + kDaysPerWeek - 1) / kDaysPerWeek;
    std::vector<LevelButton*> all;
    for (int w = 0; w < weeks; ++w) {
        GameObject* page =
            ui.Box("Week " + std::to_string(w + 1), pages, {0.5f, 0.f}, {1080, 1500}, {0, 0}, w == 0);
        levels.weeks.push_back(page);
        // d counts days across all weeks, so the second page starts at d = 7 and its first panel
        // is named Day 8. The row on the page is d - w * 7, which puts Day 9 at 300 + 206 = 506.
        for (int d = w * kDaysPerWeek; d < std::min(days, (w + 1) * kDaysPerWeek); ++d) {
            GameObject* day = ui.Box("Day " + std::to_string(d + 1), page, {0.5f, 0.f}, {960, 190},
                                     {0, kDayTop + kDayPitch * static_cast<float>(d - w * kDaysPerWeek)});
            ui.Picture(day, "day_panel");
            auto* content = day->AddComponent<LevelSelectContent>();
            content->txtDay = ui.Bold(ui.Box("Day", day, {0.f, 0.5f}, {180, 180}, {0, 0}), "", 40);
            content->txtDay->lineSpacing = 0.9f;
            // The second condition stops at the end of the list. With 20 slots the seventh day
            // covers slots 18 and 19 and gets two buttons.
            for (int k = 0;
                 k < kLevelsPerDay && d * kLevelsPerDay + k < static_cast<int>(levels.levelChunkB.size());
                 ++k) {
                LevelButton* b = BuildLevelButton(ui, day, k);
                content->buttons.push_back(b);
                // Collects the buttons in slot order across all pages, for the money counter.
                all.push_back(b);
            }
            levels.content.push_back(content);
        }
    }

    LevelSelection* list = &levels;
    ui.Button(ui.Box("BtnPrevious", menu, {0.f, 1.f}, {130, 130}, {60, -60}), "week_arrow_left")
        ->onClick.AddListener([list] { list->AddWeek(-1); });
    ui.Button(ui.Box("BtnNextWeek", menu, {1.f, 1.f}, {130, 130}, {-60, -60}), "week_arrow_right")
        ->onClick.AddListener([list] { list->AddWeek(1); });
    GameObject* dots = ui.Box("Dots", menu, {0.5f, 1.f}, {600, 40}, {0, -105});
    for (int w = 0; w < weeks; ++w) {
        // Centres the row of dots whatever their number: two weeks give -28 and 28, three give
        // -56, 0 and 56.
        const float x = (static_cast<float>(w) - static_cast<float>(weeks - 1) * 0.5f) * 56.f;
        levels.weekDots.push_back(
            ui.Picture(ui.Box("Dot " + std::to_string(w + 1), dots, {0.5f, 0.5f}, {32, 32}, {x, 0}),
                       "week_dot", w == 0 ? levels.activeDot : levels.inactiveDot));
    }
    GameObject* close = ui.Box("BtnClose", menu, {1.f, 0.f}, {120, 120}, {-40, 40});
    ui.Button(close, "button_round")->onClick.AddListener([list] { list->CloseUI(); });
    ui.Bold(ui.Stretch("Label", close), "X", 56);

    if (counter) counter->levels = all;
    // Has to come last, after the pages, day contents, buttons and dots have been stored in the
    // level list.
    levels.Initialize();
}
