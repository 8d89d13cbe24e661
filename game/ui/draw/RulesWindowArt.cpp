/*
 * Copies what the board and the strip currently show into the rules window. Refresh fills the
 * heading and bonus line, then the rows, then the line of icons, whose height depends on how many
 * rows were used. Nothing is created here: existing rows and icon slots are filled or hidden, so
 * repeated calls simply overwrite the last result.
 */
#include "game/ui/draw/RulesWindowArt.h"

#include "game/ui/GameplayVisualAid.h"
#include "game/ui/Requirements.h"
#include "game/ui/VisualAidItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

using engine::GameObject;

namespace {

// Returns null for a null object or an index out of range, so callers can look up a slot's parts
// without checking its layout first.
GameObject* Child(const GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(i)->gameObject();
}

} // namespace

void RulesWindowArt::Refresh() {
    // Without a board the window keeps whatever it showed before.
    if (!board) return;
    // The heading: the board's status on a pill of its colour, or the bonus line.
    const bool status =
        board->txtStatus && board->txtStatus->gameObject()->activeSelf() && !board->txtStatus->text.empty();
    headingRoot->SetActive(status);
    // The flag also proves that txtStatus isn't null, so these reads must stay inside the branch.
    if (status) {
        heading->text = board->txtStatus->text;
        heading->color = engine::Color::white();
        headingPill->color = board->txtStatus->color;
    }
    bonus->text = board->txtBonusLevel ? board->txtBonusLevel->text : std::string{};

    // The board's entries that show, in order, packed one under the other.
    size_t used = 0;
    for (GameObject* slot : board->clipboardIcons) {
        // Hidden slots use up no row. Once the rows run out, further entries are dropped.
        if (!slot || !slot->activeSelf() || used >= rows.size()) continue;
        Row& row = rows[used++];
        row.root->SetActive(true);
        // A slot's first child carries the icon and its second the text. A missing part clears the
        // row's field, so nothing remains from an earlier refresh.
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
    for (size_t i = used; i < rows.size(); ++i) rows[i].root->SetActive(false);

    // Every icon of the strip, centred in a line under the rows.
    std::vector<const engine::Image*> icons;
    if (strip && strip->itemHolder)
        for (engine::Transform* t : strip->itemHolder->children()) {
            auto* item = t->gameObject()->GetComponent<VisualAidItem>();
            if (item && item->img && !item->img->sprite.empty() && t->gameObject()->activeSelf())
                icons.push_back(item->img);
        }
    // The 16 units of spacing apply only below at least one row; with none, the line starts at
    // kRowsY itself.
    const float y = kRowsY + kRowPitch * static_cast<float>(used) + (used ? 16.f : 0.f);
    // A long board leaves no room for the line of icons; the board's rows matter more.
    const size_t n = y + kStripIconSize <= kRowsBottom ? std::min(icons.size(), stripIcons.size()) : 0;
    // Three icons take 3 * kStripIconSize + 28. The test on n matters because n is unsigned and 0
    // - 1 would wrap to a huge number.
    const float gap = 14,
                width = static_cast<float>(n) * kStripIconSize + static_cast<float>(n ? n - 1 : 0) * gap;
    engine::RectTransform::Of(stripRoot)->anchoredPosition = {0, y};
    for (size_t i = 0; i < stripIcons.size(); ++i) {
        engine::Image* slot = stripIcons[i];
        slot->gameObject()->SetActive(i < n);
        // Surplus slots are hidden above and skipped here, before icons[i] could be read past its
        // end.
        if (i >= n) continue;
        slot->sprite = icons[i]->sprite;
        slot->color = icons[i]->color;
        engine::RectTransform::Of(slot->gameObject())->anchoredPosition = {
            (kRowWidth - width) * 0.5f + static_cast<float>(i) * (kStripIconSize + gap), 0};
    }
}
