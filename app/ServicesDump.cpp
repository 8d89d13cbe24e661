/*
 * Describes the ads, the open dialog and the buttons a finger could press. Ads and dialog are read
 * from the current services; the buttons are worked out from the scene by `Controls`, which walks
 * the graphics from the top-most down, climbs from each to its button with `ButtonAt` and keeps
 * the button if `Reachable` can hit it. Hits go through the same `ButtonAt`, so a label or icon
 * counts as its button.
 */
#include "app/ServicesDump.h"

#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/RatingPromptService.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
using nlohmann::json;

// Climbs to the root, putting each name in front: "Play" under "Home" under "MainCanvas" gives
// "MainCanvas/Home/Play".
std::string PathOf(const engine::GameObject* o) {
    std::string path = o->name;
    for (const engine::GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// The nearest canvas decides, through its root; an object under no canvas gives false.
bool OnWorldCanvas(const engine::GameObject* o) {
    for (; o; o = o->parent())
        if (auto* c = o->GetComponent<engine::Canvas>()) return c->rootCanvas()->worldSpace;
    return false;
}

engine::Button* ButtonAt(engine::GameObject* o) {
    for (; o; o = o->parent())
        if (auto* b = o->GetComponent<engine::Button>()) return b;
    return nullptr;
}

/// Whether a finger can reach the button through `graphic`: at one of a few points of the drawn box,
/// the topmost thing that catches fingers belongs to the button. A button under a window is not listed.
bool Reachable(const engine::Graphic& graphic, const engine::Button* button, engine::Scene& scene) {
    // A box with x 100 and width 200 is tried at x 200 first, then at 150 and 250. One good point
    // is enough, so a partly covered button can still count.
    const engine::Rect r = graphic.GetDrawRect();
    for (auto [u, v] :
         {std::pair{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
        const auto hits = engine::EventSystem::RaycastAll({r.x + r.width * u, r.y + r.height * v}, &scene);
        if (!hits.empty() && ButtonAt(hits.front().gameObject) == button) return true;
    }
    return false;
}

json Controls(engine::Scene& scene) {
    std::vector<engine::Button*> seen;
    json out = json::array();
    const auto graphics = engine::Canvas::GraphicsInDrawOrder(scene);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        engine::GameObject* o = (*it)->gameObject();
        if (OnWorldCanvas(o)) continue;
        engine::Button* b = ButtonAt(o);
        // A button with several graphics is listed once. It enters `seen` only after passing
        // `Reachable`, so a covered graphic does not keep the button from being found through
        // another.
        if (!b || !b->IsInteractable() || std::find(seen.begin(), seen.end(), b) != seen.end()) continue;
        if (!Reachable(**it, b, scene)) continue;
        seen.push_back(b);
        out.push_back(PathOf(b->gameObject()));
    }
    return out;
}
} // namespace

void AddServicesToDump(json& dump, engine::Scene& scene) {
    AdMediation& m = AdMediation::Current();
    dump["ads"] = {{"started", m.IsInitialized()},
                   {"ready", m.IsRewardedAdReady(AdManager::rewardedAdUnitId)},
                   {"showing", m.IsShowingRewardedAd()},
                   {"placement", AdManager::Name(AdManager::placement)}};
    if (auto open = RatingPromptService::Current().OpenDialog())
        dump["dialog"] = open->title + "\n" + open->message + "\n" + open->button;
    else
        dump["dialog"] = nullptr;
    dump["controls"] = Controls(scene);
}
