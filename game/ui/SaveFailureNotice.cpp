/*
 * Builds a hidden banner and shows it the first time the store reports a failed save. `shownAt_`
 * carries the whole state: negative means still waiting, anything else is the time the banner went
 * up. `Update` polls the store until then, and afterwards only takes the banner down.
 */
#include "game/ui/SaveFailureNotice.h"

#include "engine/locale/Localization.h"
#include "engine/math/Color.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

SaveFailureNotice* SaveFailureNotice::Build(engine::Scene& scene, engine::GameObject* canvas) {
    engine::GameObject* root = scene.CreateObject("SaveNotice", canvas);
    engine::RectTransform::Of(root)->StretchToParent();
    auto* notice = root->AddComponent<SaveFailureNotice>();

    engine::GameObject* banner = scene.CreateObject("Banner", root);
    engine::RectTransform::Of(banner)->Place({0.5f, 0.f}, {960.f, 120.f}, {0.f, 40.f});
    auto* panel = banner->AddComponent<engine::Image>();
    panel->color = engine::Color::Hex(0xb3123a);
    // The door stays playable under it.
    panel->raycastTarget = false;
    engine::GameObject* label = scene.CreateObject("Text", banner);
    engine::RectTransform::Of(label)->StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    text->text = engine::Localization::Get(kTextKey);
    text->fontSize = 48;
    text->alignment = engine::Text::Alignment::MiddleCenter;
    text->color = engine::Color::white();
    text->raycastTarget = false;
    // Only the banner child is switched; the root, which carries the component, stays active for
    // `Update`.
    banner->SetActive(false);
    notice->banner = banner;
    return notice;
}

bool SaveFailureNotice::showing() const {
    return banner && banner->activeSelf();
}

void SaveFailureNotice::Update() {
    // Unscaled time keeps the duration in real seconds even if game time is slowed or stopped.
    const double now = engine::Time::unscaledTime;
    if (!shown()) {
        if (!engine::PlayerPrefs::saveFailing()) return;
        shownAt_ = now;
        if (banner) banner->SetActive(true);
        return;
    }
    // A banner raised at 10.0 goes down on the first update at 16.0 or later.
    if (showing() && now - shownAt_ >= kShowSeconds) banner->SetActive(false);
}
