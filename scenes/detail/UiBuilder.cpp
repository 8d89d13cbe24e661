#include "scenes/detail/UiBuilder.h"

#include "game/widgets/ParticleBurst.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes_detail {

using engine::GameObject;
using engine::Vector2;

GameObject* UiBuilder::Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                           Vector2 pos, bool active) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    o->SetActive(active);
    return o;
}

GameObject* UiBuilder::Stretch(const std::string& name, GameObject* parent, bool active) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->StretchToParent();
    o->SetActive(active);
    return o;
}

engine::Image* UiBuilder::Image(GameObject* o, const std::string& sprite, engine::Color color) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

engine::Text* UiBuilder::Text(GameObject* o, const std::string& text, float size,
                              engine::Text::Alignment align, engine::Color color) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

engine::Button* UiBuilder::Button(GameObject* o, const std::string& sprite, const std::string& label) {
    Image(o, sprite);
    auto* b = o->AddComponent<engine::Button>();
    if (!label.empty()) Text(Stretch("Label", o), label, 44, engine::Text::Alignment::MiddleCenter);
    return b;
}

std::vector<engine::Image*> UiBuilder::Stars(GameObject* parent, float size, float gap) {
    std::vector<engine::Image*> stars;
    for (int i = 0; i < 3; ++i) {
        GameObject* star = Box("Star " + std::to_string(i), parent, {0.5f, 0.5f}, {size, size},
                               {(static_cast<float>(i) - 1.f) * (size + gap), 0.f});
        stars.push_back(Image(star, "star_on"));
        star->AddComponent<engine::Animator>(StarController());
        Stretch("Sparkle", star)->AddComponent<ParticleBurst>();
    }
    return stars;
}

} // namespace scenes_detail
