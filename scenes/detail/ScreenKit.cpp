/*
 * Assembles a screen's objects, images, lettering and buttons in the scene it was given. Plain
 * text is shown as passed, while labels take a localisation key, resolve it at once and leave a
 * `Language` component holding that key on the same object. Buttons use the label path, so their
 * captions are keys as well. The scene is held by reference and must outlive this helper.
 */
#include "scenes/detail/ScreenKit.h"

#include "game/ui/Language.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes_detail {

using engine::GameObject;

GameObject* ScreenKit::Box(const std::string& name, GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 pos, bool active) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    // Hiding comes after placement, so a screen can be laid out completely while inactive and
    // merely switched on later.
    o->SetActive(active);
    return o;
}

GameObject* ScreenKit::Stretch(const std::string& name, GameObject* parent, bool active) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->StretchToParent();
    o->SetActive(active);
    return o;
}

// Does not touch `raycastTarget`, so the component's default decides whether the image takes
// touches.
engine::Image* ScreenKit::Image(GameObject* o, const std::string& sprite, engine::Color color) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

engine::Text* ScreenKit::Text(GameObject* o, const std::string& text, float size,
                              engine::Text::Alignment align, engine::Color color, bool bold) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->bold = bold;
    t->raycastTarget = false;
    return t;
}

engine::Text* ScreenKit::Label(GameObject* o, const std::string& key, float size,
                               engine::Text::Alignment align, engine::Color color, bool bold) {
    // The text is looked up here so that the label reads correctly from the start, without
    // depending on when the component below first runs.
    engine::Text* t = Text(o, engine::Localization::Get(key), size, align, color, bold);
    auto* language = o->AddComponent<Language>();
    language->id = key;
    language->sizeChange = false;
    return t;
}

engine::Button* ScreenKit::Button(GameObject* o, const std::string& sprite, const std::string& labelKey,
                                  float labelSize) {
    Image(o, sprite);
    auto* b = o->AddComponent<engine::Button>();
    // An empty key creates no child at all, so code that searches for "Label" must allow for its
    // absence on picture-only buttons.
    if (!labelKey.empty())
        Label(Stretch("Label", o), labelKey, labelSize, engine::Text::Alignment::MiddleCenter,
              engine::Color::white(), true);
    return b;
}

} // namespace scenes_detail
