/*
 * Adds drawn art to a scene whose objects are already built: the street with its rope posts,
 * sprites for panels that have none, bold labels, the rule rows and the message bubble.
 * AttachWorldArt registers the sprites and then runs the helpers, which find their targets by type
 * or by path and pass over what is missing. The street, the rows and the bubble each look for an
 * earlier result first, so that they are not added twice.
 */
#include "scenes/WorldArt.h"

#include "game/shift/GameController.h"
#include "game/ui/UIManager.h"
#include "game/ui/draw/BackdropRenderer.h"
#include "game/ui/draw/BubbleArt.h"
#include "game/ui/draw/GameSprites.h"
#include "scenes/RulesWindowArtBuilder.h"
#include "game/ui/draw/StanchionRenderer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

/// The rope runs along both sides of the queue, from just behind the door client down the street.
constexpr float kRopeX = 1.55f;
constexpr float kFirstPostZ = -0.9f;
constexpr float kPostSpacing = 2.7f;
constexpr int kPostsPerSide = 10;
/// The street draws after the far backdrop (-100) and before everything standing on it.
constexpr int kStreetOrder = -90;

void NameSprite(engine::Scene& scene, const char* path, const char* sprite) {
    engine::GameObject* o = scene.Find(path);
    if (!o) return;
    // A sprite that is already set is kept; only an empty one is filled in.
    if (auto* img = o->GetComponent<engine::Image>(); img && img->sprite.empty()) img->sprite = sprite;
}

void AddStreet(engine::Scene& scene, engine::SpriteRenderer* backdrop) {
    engine::GameObject* parent = backdrop->gameObject();
    if (parent->transform()->Find("Street")) return;
    auto build = scene.Build();
    engine::GameObject* streetObject = scene.CreateObject("Street", parent);
    streetObject->transform()->SetPosition({0, 0, -10});
    auto* street = streetObject->AddComponent<BackdropRenderer>();
    street->backdrop = backdrop;
    street->sortingOrder = kStreetOrder;
    for (float side : {-1.f, 1.f})
        for (int i = 0; i < kPostsPerSide; ++i) {
            std::string name = std::string("Stanchion ") + (side < 0 ? "R" : "L") + std::to_string(i);
            engine::GameObject* post = scene.CreateObject(name, streetObject);
            const float z = kFirstPostZ - kPostSpacing * static_cast<float>(i);
            post->transform()->SetPosition({side * kRopeX, 0, z});
            auto* r = post->AddComponent<StanchionRenderer>();
            r->street = street;
            // Each post carries the position of the one behind it: post 0 at z -0.9 gets a next z
            // of -3.6. The last, i = 9, has hasNext false, as its next leads to no post.
            r->hasNext = i + 1 < kPostsPerSide;
            r->next = {side * kRopeX, 0, z - kPostSpacing};
        }
}

/// Big labels in the HUD and the windows read better bold, as a mobile game's do.
void Embolden(engine::Scene& scene) {
    for (const char* path :
         {"MainCanvas/Gameplay/HUD/Labels/LevelDay", "MainCanvas/Gameplay/HUD/Labels/LevelTime",
          "MainCanvas/RulesWindow/LevelDay", "MainCanvas/RulesWindow/BtnClose/Label"})
        if (engine::GameObject* o = scene.Find(path))
            if (auto* t = o->GetComponent<engine::Text>()) t->bold = true;
}

void AddRuleRows(engine::Scene& scene) {
    engine::GameObject* window = scene.Find("MainCanvas/RulesWindow");
    UIManager* ui = scene.FindObjectOfType<UIManager>(true);
    // The rows are built with ui->req, so it has to exist, while visualAid is passed on as it is,
    // null or not.
    if (!window || !ui || !ui->req || window->transform()->Find("RuleRows")) return;
    BuildRulesWindowArt(scene, window, ui->req, ui->visualAid);
}

void AddBubble(engine::Scene& scene) {
    engine::GameObject* bubble = scene.Find("MainCanvas/Gameplay/MessageBubble");
    if (!bubble || bubble->GetComponent<BubbleArt>()) return;
    engine::Transform* textObject = bubble->transform()->Find("Text");
    auto build = scene.Build();
    auto* art = bubble->AddComponent<BubbleArt>();
    art->image = bubble->GetComponent<engine::Image>();
    art->text = textObject ? textObject->gameObject()->GetComponent<engine::Text>() : nullptr;
    // Refresh comes last, once the image and the text are set. The text stays null when the bubble
    // has no "Text" child.
    art->Refresh();
}

} // namespace

void AttachWorldArt(engine::Scene& scene) {
    // The sprites are registered before the helpers name one or add a renderer.
    GameSprites::RegisterAll();
    if (auto* gc = scene.FindObjectOfType<GameController>(true); gc && gc->lanscape)
        AddStreet(scene, gc->lanscape);
    NameSprite(scene, "MainCanvas/GlowFeedBack", "door_glow");
    NameSprite(scene, "MainCanvas/RulesWindow/Panel", "rules_panel");
    NameSprite(scene, "MainCanvas/ScoreWindow/Panel", "results_veil");
    Embolden(scene);
    AddRuleRows(scene);
    AddBubble(scene);
}
