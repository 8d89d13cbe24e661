#include "scenes/LevelMenuBuilder.h"

#include "game/progression/LevelButton.h"
#include "game/progression/LevelSelectContent.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MoneyCounter.h"
#include "game/widgets/StarSystem.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <string>

using engine::GameObject;
using engine::Vector2;
using Align = engine::Text::Alignment;

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kLevelsPerDay = 3;
constexpr float kDayTop = 300;
constexpr float kDayPitch = 206;

GameObject* Box(engine::Scene& s, const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                Vector2 pos = {}, bool active = true) {
    GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    o->SetActive(active);
    return o;
}

GameObject* Stretch(engine::Scene& s, const std::string& name, GameObject* parent) {
    GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform::Of(o)->StretchToParent();
    return o;
}

engine::Image* Picture(GameObject* o, const std::string& sprite, engine::Color color = engine::Color::white(),
                       bool raycast = false) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

engine::Text* Label(GameObject* o, const std::string& text, float size, Align align = Align::MiddleCenter) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->bold = true;
    t->raycastTarget = false;
    return t;
}

engine::Button* Button(GameObject* o, const std::string& sprite) {
    Picture(o, sprite, engine::Color::white(), true);
    return o->AddComponent<engine::Button>();
}

LevelButton* BuildLevelButton(engine::Scene& s, GameObject* day, int k) {
    GameObject* o = Box(s, "Level " + std::to_string(k + 1), day, {0.f, 0.5f}, {170, 170},
                        {250.f + static_cast<float>(k) * 230.f, -8});
    auto* button = o->AddComponent<LevelButton>();
    button->btn = Button(o, "level_button");
    button->txt = Label(Box(s, "Number", o, {0.5f, 0.5f}, {170, 100}, {0, -14}), "", 64);
    button->imgLock = Picture(Box(s, "Lock", o, {0.5f, 0.5f}, {110, 110}, {0, -10}), "level_lock");
    GameObject* stars = Box(s, "Stars", o, {0.5f, 1.f}, {180, 56}, {0, 28});
    auto* system = stars->AddComponent<StarSystem>();
    for (int i = 0; i < 3; ++i)
        system->stars.push_back(Picture(Box(s, "Star " + std::to_string(i), stars, {0.5f, 0.5f}, {54, 54},
                                            {(static_cast<float>(i) - 1.f) * 56.f, i == 1 ? -8.f : 0.f}),
                                        "star_off"));
    button->stars = stars;
    button->starSystem = system;
    return button;
}

} // namespace

void BuildLevelMenu(engine::Scene& scene, GameObject* canvas, LevelSelection& levels, MoneyCounter* counter) {
    GameObject* menu = Stretch(scene, "LevelMenu", canvas);
    auto* view = menu->AddComponent<engine::UIView>();
    view->scaleFrom = 0.92f;
    levels.levelMenu = menu;
    levels.levelMenuUIView = view;
    Picture(Stretch(scene, "Scrim", menu), "", {0.07f, 0.04f, 0.13f, 1.f}, true);
    levels.txtWeeks = Label(Box(scene, "Title", menu, {0.5f, 0.f}, {700, 120}, {0, 120}), "", 84);

    GameObject* pages = Stretch(scene, "Pages", menu);
    const int days = (static_cast<int>(levels.levelChunkB.size()) + kLevelsPerDay - 1) / kLevelsPerDay;
    const int weeks = (days + kDaysPerWeek - 1) / kDaysPerWeek;
    std::vector<LevelButton*> all;
    for (int w = 0; w < weeks; ++w) {
        GameObject* page =
            Box(scene, "Week " + std::to_string(w + 1), pages, {0.5f, 0.f}, {1080, 1500}, {0, 0}, w == 0);
        levels.weeks.push_back(page);
        for (int d = w * kDaysPerWeek; d < std::min(days, (w + 1) * kDaysPerWeek); ++d) {
            GameObject* day = Box(scene, "Day " + std::to_string(d + 1), page, {0.5f, 0.f}, {960, 190},
                                  {0, kDayTop + kDayPitch * static_cast<float>(d - w * kDaysPerWeek)});
            Picture(day, "day_panel");
            auto* content = day->AddComponent<LevelSelectContent>();
            content->txtDay = Label(Box(scene, "Day", day, {0.f, 0.5f}, {180, 180}, {0, 0}), "", 40);
            content->txtDay->lineSpacing = 0.9f;
            for (int k = 0;
                 k < kLevelsPerDay && d * kLevelsPerDay + k < static_cast<int>(levels.levelChunkB.size());
                 ++k) {
                LevelButton* b = BuildLevelButton(scene, day, k);
                content->buttons.push_back(b);
                all.push_back(b);
            }
            levels.content.push_back(content);
        }
    }

    LevelSelection* list = &levels;
    Button(Box(scene, "BtnPrevious", menu, {0.f, 1.f}, {130, 130}, {60, -60}), "week_arrow_left")
        ->onClick.AddListener([list] { list->AddWeek(-1); });
    Button(Box(scene, "BtnNextWeek", menu, {1.f, 1.f}, {130, 130}, {-60, -60}), "week_arrow_right")
        ->onClick.AddListener([list] { list->AddWeek(1); });
    GameObject* dots = Box(scene, "Dots", menu, {0.5f, 1.f}, {600, 40}, {0, -105});
    for (int w = 0; w < weeks; ++w) {
        const float x = (static_cast<float>(w) - static_cast<float>(weeks - 1) * 0.5f) * 56.f;
        levels.weekDots.push_back(
            Picture(Box(scene, "Dot " + std::to_string(w + 1), dots, {0.5f, 0.5f}, {32, 32}, {x, 0}),
                    "week_dot", w == 0 ? levels.activeDot : levels.inactiveDot));
    }
    GameObject* close = Box(scene, "BtnClose", menu, {1.f, 0.f}, {120, 120}, {-40, 40});
    Button(close, "button_round")->onClick.AddListener([list] { list->CloseUI(); });
    Label(Stretch(scene, "Label", close), "X", 56);

    if (counter) counter->levels = all;
    levels.Initialize();
}
