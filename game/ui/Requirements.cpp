/*
 * Writes a night's rules onto a clipboard of icon slots. Set hides the slots, chooses the heading
 * and the board, then hands out slots in a fixed order: age, dress codes, fake IDs, drunks, then
 * the named table. For each entry Fill writes the text on the slot's child 1, and ShowIcon puts
 * the image on child 0 and switches the slot on; a running slot number links the two. Rules led by
 * a bonus rule stop after the heading.
 */
#include "game/ui/Requirements.h"

#include "game/clients/Character_Settings.h"
#include "game/shift/GameManager.h"
#include "game/ui/VisualAidItem.h"
#include "game/shift/detail/Localize.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using shift_detail::Localize;

namespace {

engine::GameObject* Child(engine::GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(i)->gameObject();
}

engine::GameObject* Parent(engine::GameObject* o) {
    return o ? o->parent() : nullptr;
}

void SetShown(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

/// The board text of a dress-code rule: colour and garment, localised.
std::string ClothesText(const Rule& r) {
    const Rule::Colors c = r.color();
    const std::string garment = r.clotheType == Rule::ClotheType::any || r.clotheType == Rule::ClotheType::All
                                    ? Localize("Clothing")
                                    : Localize(Rule::Name(r.clotheType));
    // Colour groups have text keys of their own; black and white is written without a garment.
    switch (c) {
    case Rule::Colors::blackAndWhite:
        return Localize("blackAndWhite");
    case Rule::Colors::anyBlue:
        return Localize("blue") + " " + garment;
    case Rule::Colors::anyGreen:
        return Localize("green") + " " + garment;
    default:
        break;
    }
    const std::string colourName(Rule::Name(c));
    switch (r.clotheType) {
    // Clothing in general: the colour's own name would show the player an internal word ("marineBlue"),
    // so it is localised like every other colour.
    case Rule::ClotheType::any:
    case Rule::ClotheType::All:
        return Localize(colourName) + " " + garment;
    default:
        return (c == Rule::Colors::any ? Localize("Any color") : Localize(colourName)) + " " + garment;
    }
}

} // namespace

// Does not switch the slot on, so the text stays out of sight until ShowIcon succeeds for the same
// slot.
void Requirements::Fill(int slot, const std::string& text) {
    if (slot < 0 || slot >= static_cast<int>(clipboardIcons.size())) return;
    if (engine::GameObject* t = Child(clipboardIcons[static_cast<size_t>(slot)], 1))
        if (auto* label = t->GetComponent<engine::Text>()) label->text = text;
}

// False only for a slot outside the board. A slot lacking its image child is still switched on and
// counts as used.
bool Requirements::ShowIcon(int slot, const std::string& sprite, engine::Color tint) {
    if (slot < 0 || slot >= static_cast<int>(clipboardIcons.size())) return false;
    engine::GameObject* s = clipboardIcons[static_cast<size_t>(slot)];
    s->SetActive(true);
    if (engine::GameObject* imageObject = Child(s, 0)) {
        if (auto* image = imageObject->GetComponent<engine::Image>()) image->color = tint;
        if (auto* item = imageObject->GetComponent<VisualAidItem>(); item && item->img)
            item->img->sprite = sprite;
    }
    return true;
}

void Requirements::Set(bool status, const std::vector<Rule>& rules) {
    if (txtBonusLevel) txtBonusLevel->text.clear();
    // Clears away the entries of a longer earlier list; from here only ShowIcon switches a slot
    // on.
    for (engine::GameObject* s : clipboardIcons) SetShown(s, false);
    if (rules.empty()) return;

    // The first slot's parent is taken as the parent of them all. The board above it has two
    // alternative children: child 1 for x-ray nights, child 0 for the rest.
    engine::GameObject* slotsParent = clipboardIcons.empty() ? nullptr : Parent(clipboardIcons.front());
    engine::GameObject* board = Parent(slotsParent);

    // Only the first rule is tested, so a bonus rule has to lead the list.
    if (rules.front().ruleType == Rule::RuleType::bonus) {
        if (txtStatus) SetShown(txtStatus->gameObject(), false);
        SetShown(slotsParent, true);
        if (txtBonusLevel) txtBonusLevel->text = Localize("Achieve Girls / Boys ratio");
        if (GameManager::getInstanceLevel() == Level::LEVELTIME::_INSIDE) {
            if (txtBonusLevel) txtBonusLevel->text.clear();
            // The inside night's board is only its heading.
            if (txtStatus) {
                SetShown(txtStatus->gameObject(), true);
                txtStatus->text = "FIND";
            }
        }
        return;
    }

    if (txtStatus) {
        SetShown(txtStatus->gameObject(), true);
        txtStatus->text = Localize(status ? "ACCEPT:" : "REJECT:");
        txtStatus->color = status ? acceptBlue : denyRed;
    }
    const auto xrays = std::count_if(rules.begin(), rules.end(),
                                     [](const Rule& r) { return r.ruleType == Rule::RuleType::xrays; });
    // One x-ray rule stays on the ordinary board and is listed through kNamed below; two or more
    // replace the heading just written.
    if (xrays > 1) {
        if (txtStatus) {
            txtStatus->text = Localize("FIND");
            txtStatus->color = acceptBlue;
        }
        SetShown(Child(board, 1), true);
        SetShown(Child(board, 0), false);
    } else {
        SetShown(Child(board, 0), true);
        SetShown(Child(board, 1), false);
    }

    // Returns the first rule of a type, so repeated rules of one type give a single entry; dress
    // codes are looped over instead.
    auto find = [&rules](Rule::RuleType t) -> const Rule* {
        for (const Rule& r : rules)
            if (r.ruleType == t) return &r;
        return nullptr;
    };

    // The next free slot. Age, two dress codes and a drunk rule, all with icons, take slots 0, 1,
    // 2 and 3.
    int next = 0;
    if (const Rule* age = find(Rule::RuleType::age)) {
        Fill(0, Localize(status ? "21 or older" : "20 or younger"));
        if (!age->iconRule.empty() && ShowIcon(0, age->iconRule.iconImage, engine::Color::white())) next = 1;
    }

    // Dress codes on both boards: an ACCEPT board names the colour a garment must have, a REJECT board
    // the colour that is refused, so a player can read the rule without the icon's tint.
    const Character_Settings* settings = GameManager::instance && GameManager::instance->charSettings
                                             ? GameManager::instance->charSettings.get()
                                             : nullptr;
    for (const Rule& r : rules) {
        if (r.ruleType != Rule::RuleType::clothes) continue;
        Fill(next, ClothesText(r));
        // Without an icon the slot stays hidden and next stands still, so the following entry
        // overwrites this text.
        if (r.iconRule.empty()) continue;
        const Rule::Colors c = r.color();
        engine::Color tint = engine::Color::white();
        const int index = static_cast<int>(c);
        // The colour groups have no single tint and stay white, as does a colour outside the
        // settings' list.
        if (c != Rule::Colors::blackAndWhite && c != Rule::Colors::anyBlue && c != Rule::Colors::anyGreen &&
            settings && index >= 0 && index < static_cast<int>(settings->m_clothesColors.size()))
            tint = settings->m_clothesColors[static_cast<size_t>(index)];
        // Past the last slot ShowIcon returns false, next stops there and later entries are
        // dropped: with four slots, a fifth entry finds slot 4 refused.
        if (ShowIcon(next, r.iconRule.iconImage, tint)) ++next;
    }

    // Under "ACCEPT:" an entry says who may come in, under "REJECT:" who may not, so neither heading
    // meets a "no" of its own.
    if (find(Rule::RuleType::fakeID)) {
        // The sprite belongs to the board, so this entry needs no icon on the rule.
        Fill(next, Localize(status ? "Real IDs only" : "Fake IDs"));
        if (ShowIcon(next, sprFakeID, engine::Color::white())) ++next;
    }
    if (find(Rule::RuleType::drunk)) {
        Fill(next, Localize(status ? "Sober clients only" : "Drunks"));
        if (ShowIcon(next, sprSober, engine::Color::white())) ++next;
    }
    // Every icon of the in-play strip is named on the board too.
    struct Named {
        Rule::RuleType type;
        const char* accept;
        const char* reject;
    };
    // Table order is board order; these entries, unlike the two above, need an icon on the rule.
    static constexpr Named kNamed[] = {
        {Rule::RuleType::hobo, "No homeless clients", "Homeless clients"},
        {Rule::RuleType::edgy, "Unarmed clients only", "Armed clients"},
        {Rule::RuleType::fight, "Break up fights", "Break up fights"},
        {Rule::RuleType::xrays, "Scan for hidden weapons", "Scan for hidden weapons"},
    };
    for (const Named& n : kNamed) {
        const Rule* r = find(n.type);
        if (!r || r->iconRule.empty()) continue;
        Fill(next, Localize(status ? n.accept : n.reject));
        if (ShowIcon(next, r->iconRule.iconImage, engine::Color::white())) ++next;
    }
}

void Requirements::Show() {
    gameObject()->SetActive(true);
}

// Set hides slots without clearing their labels, so an earlier text can come back here; SlotShown
// tells whether the slot is in use.
std::string Requirements::SlotText(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(clipboardIcons.size())) return {};
    if (engine::GameObject* t = Child(clipboardIcons[static_cast<size_t>(slot)], 1))
        if (auto* label = t->GetComponent<engine::Text>()) return label->text;
    return {};
}

// Looks at the slot's own switch only, so it can be true while the board around it is off.
bool Requirements::SlotShown(int slot) const {
    return slot >= 0 && slot < static_cast<int>(clipboardIcons.size()) &&
           clipboardIcons[static_cast<size_t>(slot)]->activeSelf();
}
