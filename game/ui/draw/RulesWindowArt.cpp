#include "game/ui/draw/RulesWindowArt.h"

#include "game/ui/GameplayVisualAid.h"
#include "game/ui/Requirements.h"
#include "game/ui/VisualAidItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Vector2;

namespace {

// The card's middle, between its header band and the big button (window pixels from the top).
constexpr float kHeadingY = 352;
constexpr float kRowsY = 432;
constexpr float kRowPitch = 76;
constexpr float kRowHeight = 68;
constexpr float kRowsBottom = 850; ///< the divider over the button
constexpr float kRowWidth = 860;
constexpr float kStripIconSize = 64;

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

GameObject* Child(const GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(i)->gameObject();
}

} // namespace

RulesWindowArt* RulesWindowArt::Build(engine::Scene& scene, GameObject* window, Requirements* board,
                                      GameplayVisualAid* strip) {
    auto build = scene.Build();
    GameObject* root = scene.CreateObject("RuleRows", window);
    engine::RectTransform::Of(root)->StretchToParent();
    auto* art = root->AddComponent<RulesWindowArt>();
    art->board = board;
    art->strip = strip;

    art->headingRoot_ = Box(scene, "Heading", root, {0.5f, 0.f}, {460, 64}, {0, kHeadingY});
    art->headingPill_ = Picture(art->headingRoot_, "status_pill");
    art->heading_ = Label(art->headingRoot_, 42, engine::Text::Alignment::MiddleCenter);
    art->bonus_ = Label(Box(scene, "Bonus", root, {0.5f, 0.f}, {860, 64}, {0, kHeadingY}), 40,
                        engine::Text::Alignment::MiddleCenter);
    for (int i = 0; i < kRows; ++i) {
        Row row;
        row.root = Box(scene, "Row " + std::to_string(i), root, {0.5f, 0.f}, {kRowWidth, kRowHeight},
                       {0, kRowsY + kRowPitch * static_cast<float>(i)});
        Picture(row.root, "rule_row");
        row.icon = Picture(Box(scene, "Icon", row.root, {0.f, 0.5f}, {60, 60}, {14, 0}), "");
        row.text = Label(Box(scene, "Text", row.root, {0.f, 0.5f}, {kRowWidth - 110, kRowHeight}, {92, 0}),
                         38, engine::Text::Alignment::MiddleLeft);
        row.root->SetActive(false);
        art->rows_.push_back(row);
    }
    art->stripRoot_ = Box(scene, "Strip", root, {0.5f, 0.f}, {kRowWidth, kStripIconSize}, {0, kRowsY});
    for (int i = 0; i < kStripIcons; ++i) {
        engine::Image* icon = Picture(Box(scene, "Icon " + std::to_string(i), art->stripRoot_, {0.f, 0.5f},
                                          {kStripIconSize, kStripIconSize}, {}),
                                      "");
        icon->gameObject()->SetActive(false);
        art->stripIcons_.push_back(icon);
    }
    return art;
}

void RulesWindowArt::Refresh() {
    if (!board) return;
    // The heading: the board's status on a pill of its colour, or the bonus line.
    const bool status =
        board->txtStatus && board->txtStatus->gameObject()->activeSelf() && !board->txtStatus->text.empty();
    headingRoot_->SetActive(status);
    if (status) {
        heading_->text = board->txtStatus->text;
        heading_->color = engine::Color::white();
        headingPill_->color = board->txtStatus->color;
    }
    bonus_->text = board->txtBonusLevel ? board->txtBonusLevel->text : std::string{};

    // The board's entries that show, in order, packed one under the other.
    size_t used = 0;
    for (GameObject* slot : board->clipboardIcons) {
        if (!slot || !slot->activeSelf() || used >= rows_.size()) continue;
        Row& row = rows_[used++];
        row.root->SetActive(true);
        GameObject* iconObject = Child(slot, 0);
        auto* item = iconObject ? iconObject->GetComponent<VisualAidItem>() : nullptr;
        engine::Image* icon = item && item->img ? item->img : nullptr;
        row.icon->sprite = icon ? icon->sprite : std::string{};
        row.icon->color = icon ? icon->color : engine::Color::white();
        row.icon->gameObject()->SetActive(icon && !icon->sprite.empty());
        GameObject* textObject = Child(slot, 1);
        auto* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr;
        row.text->text = text ? text->text : std::string{};
    }
    for (size_t i = used; i < rows_.size(); ++i) rows_[i].root->SetActive(false);

    // Every icon of the strip, centred in a line under the rows.
    std::vector<const engine::Image*> icons;
    if (strip && strip->itemHolder)
        for (engine::Transform* t : strip->itemHolder->children()) {
            auto* item = t->gameObject()->GetComponent<VisualAidItem>();
            if (item && item->img && !item->img->sprite.empty() && t->gameObject()->activeSelf())
                icons.push_back(item->img);
        }
    const float y = kRowsY + kRowPitch * static_cast<float>(used) + (used ? 16.f : 0.f);
    // A long board leaves no room for the line of icons; the board's rows matter more.
    const size_t n = y + kStripIconSize <= kRowsBottom ? std::min(icons.size(), stripIcons_.size()) : 0;
    const float gap = 14,
                width = static_cast<float>(n) * kStripIconSize + static_cast<float>(n ? n - 1 : 0) * gap;
    engine::RectTransform::Of(stripRoot_)->anchoredPosition = {0, y};
    for (size_t i = 0; i < stripIcons_.size(); ++i) {
        engine::Image* slot = stripIcons_[i];
        slot->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        slot->sprite = icons[i]->sprite;
        slot->color = icons[i]->color;
        engine::RectTransform::Of(slot->gameObject())->anchoredPosition = {
            (kRowWidth - width) * 0.5f + static_cast<float>(i) * (kStripIconSize + gap), 0};
    }
}
