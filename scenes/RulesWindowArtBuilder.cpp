#include "scenes/RulesWindowArtBuilder.h"

#include "game/ui/draw/RulesWindowArt.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

using engine::GameObject;
using engine::Vector2;

namespace {

GameObject* Box(engine::Scene& s, const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                Vector2 pos) {
    GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    return o;
}

engine::Image* Picture(GameObject* o, const char* sprite) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}

engine::Text* Label(GameObject* o, float size, engine::Text::Alignment align) {
    auto* t = o->AddComponent<engine::Text>();
    t->fontSize = size;
    t->bold = true;
    t->alignment = align;
    t->raycastTarget = false;
    t->wrap = false;
    return t;
}

} // namespace

RulesWindowArt* BuildRulesWindowArt(engine::Scene& scene, GameObject* window, Requirements* board,
                                    GameplayVisualAid* strip) {
    auto build = scene.Build();
    GameObject* root = scene.CreateObject("RuleRows", window);
    engine::RectTransform::Of(root)->StretchToParent();
    auto* art = root->AddComponent<RulesWindowArt>();
    art->board = board;
    art->strip = strip;

    art->headingRoot = Box(scene, "Heading", root, {0.5f, 0.f}, {460, 64}, {0, RulesWindowArt::kHeadingY});
    art->headingPill = Picture(art->headingRoot, "status_pill");
    art->heading = Label(art->headingRoot, 42, engine::Text::Alignment::MiddleCenter);
    art->bonus = Label(Box(scene, "Bonus", root, {0.5f, 0.f}, {860, 64}, {0, RulesWindowArt::kHeadingY}), 40,
                       engine::Text::Alignment::MiddleCenter);
    for (int i = 0; i < RulesWindowArt::kRows; ++i) {
        RulesWindowArt::Row row;
        row.root = Box(scene, "Row " + std::to_string(i), root, {0.5f, 0.f},
                       {RulesWindowArt::kRowWidth, RulesWindowArt::kRowHeight},
                       {0, RulesWindowArt::kRowsY + RulesWindowArt::kRowPitch * static_cast<float>(i)});
        Picture(row.root, "rule_row");
        row.icon = Picture(Box(scene, "Icon", row.root, {0.f, 0.5f}, {60, 60}, {14, 0}), "");
        row.text = Label(Box(scene, "Text", row.root, {0.f, 0.5f},
                             {RulesWindowArt::kRowWidth - 110, RulesWindowArt::kRowHeight}, {92, 0}),
                         38, engine::Text::Alignment::MiddleLeft);
        row.root->SetActive(false);
        art->rows.push_back(row);
    }
    art->stripRoot =
        Box(scene, "Strip", root, {0.5f, 0.f}, {RulesWindowArt::kRowWidth, RulesWindowArt::kStripIconSize},
            {0, RulesWindowArt::kRowsY});
    for (int i = 0; i < RulesWindowArt::kStripIcons; ++i) {
        engine::Image* icon =
            Picture(Box(scene, "Icon " + std::to_string(i), art->stripRoot, {0.f, 0.5f},
                        {RulesWindowArt::kStripIconSize, RulesWindowArt::kStripIconSize}, {}),
                    "");
        icon->gameObject()->SetActive(false);
        art->stripIcons.push_back(icon);
    }
    return art;
}
