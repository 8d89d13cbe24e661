/*
 * Creates placed or stretched objects in one scene and adds images, lettering and buttons to them.
 * The first group returns the new object, which the caller passes on to the second group or uses
 * as a parent. Only the scene reference is kept, so the scene must outlive this helper. The
 * methods share names with engine types, which is why those types are written with their namespace
 * here.
 */
#include "scenes/detail/RoomUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes_detail {

engine::GameObject* RoomUi::Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 pos, bool active) {
    engine::GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    // The active flag is applied after placement, so an object created hidden already has its
    // final rect when it is shown later.
    o->SetActive(active);
    return o;
}

engine::GameObject* RoomUi::Stretch(const std::string& name, engine::GameObject* parent, bool active) {
    engine::GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->StretchToParent();
    o->SetActive(active);
    return o;
}

engine::Image* RoomUi::Image(engine::GameObject* o, const std::string& sprite, engine::Color color,
                             bool raycast) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = color;
    // Images here ignore touches unless `raycast` is passed as true, so a backdrop meant to block
    // what lies under it has to ask for that.
    img->raycastTarget = raycast;
    return img;
}

engine::Text* RoomUi::Text(engine::GameObject* o, const std::string& text, float size,
                           engine::Text::Alignment align, engine::Color color, bool bold) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    t->bold = bold;
    return t;
}

engine::Button* RoomUi::Button(engine::GameObject* o, const std::string& sprite, const std::string& label,
                               float labelSize) {
    // Touches are switched on explicitly, because the default of `Image` would leave the button's
    // picture unable to receive them.
    Image(o, sprite, engine::Color::white(), true);
    auto* b = o->AddComponent<engine::Button>();
    if (!label.empty()) Text(Stretch("Label", o), label, labelSize);
    return b;
}

} // namespace scenes_detail
