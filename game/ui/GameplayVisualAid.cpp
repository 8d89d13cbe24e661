/*
 * Rebuilds a row of icons from the manager's rules. SetFromRules sets the accept or reject sign,
 * clears the holder, then has MakeIcon build an icon for each rule that carries one and records
 * its transform in the map shared through GameManager. A null manager leaves the sign set and the
 * strip empty.
 */
#include "game/ui/GameplayVisualAid.h"

#include "game/clients/Character_Settings.h"
#include "game/shift/GameManager.h"
#include "game/ui/VisualAidItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void GameplayVisualAid::DeleteRulePool() {
    if (!itemHolder) return;
    engine::Scene* s = scene();
    const auto& kids = itemHolder->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) s->Destroy((*it)->gameObject());
}

std::vector<VisualAidItem*> GameplayVisualAid::Icons() const {
    std::vector<VisualAidItem*> out;
    if (!itemHolder) return out;
    for (engine::Transform* t : itemHolder->children())
        if (t->gameObject()->activeSelf())
            if (auto* item = t->gameObject()->GetComponent<VisualAidItem>()) out.push_back(item);
    return out;
}

VisualAidItem* GameplayVisualAid::MakeIcon(int index) {
    if (!itemHolder) return nullptr;
    if (iconPrefab) return iconPrefab(itemHolder->gameObject(), index);
    // Without a template builder: a plain square icon in a row.
    engine::GameObject* o =
        scene()->CreateObject("RuleIcon " + std::to_string(index), itemHolder->gameObject());
    // Icons are 96 wide and 108 apart, which leaves a gap of 12: index 2 sits at 216.
    engine::RectTransform::Of(o)->Place({0.f, 0.5f}, {96.f, 96.f}, {static_cast<float>(index) * 108.f, 0.f});
    auto* item = o->AddComponent<VisualAidItem>();
    item->img = o->AddComponent<engine::Image>();
    return item;
}

void GameplayVisualAid::SetFromRules(bool accept, GameManager* manager) {
    if (acceptImage) acceptImage->sprite = acceptReject[accept ? 0 : 1];
    DeleteRulePool();
    if (!manager) return;
    const Character_Settings* settings = manager->charSettings.get();
    int index = 0;
    for (const Rule& r : manager->rules) {
        if (r.iconRule.empty()) continue;
        // The index counts icons, not rules, so a rule without an icon leaves no gap in the row.
        VisualAidItem* item = MakeIcon(index++);
        if (!item) continue;
        // X-ray rules get an icon but no entry in the map.
        if (r.ruleType != Rule::RuleType::xrays)
            GameManager::visualAids.emplace(r.ruleType, item->transform());
        if (!item->img) continue;
        item->img->sprite = r.iconRule.iconImage;
        // The colour's number is the index into the clothes colours; one outside the list leaves
        // the icon's colour as built.
        const int c = static_cast<int>(r.color());
        if (r.ruleType == Rule::RuleType::clothes && settings && c >= 0 &&
            c < static_cast<int>(settings->m_clothesColors.size()))
            item->img->color = settings->m_clothesColors[static_cast<size_t>(c)];
    }
}
