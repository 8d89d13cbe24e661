/*
 * Builds UI trees from small steps: objects are created and placed first, then given images, text
 * or controls, and the larger widgets are composed from those same steps. Text comes in two kinds,
 * fixed strings and localised keys that stay on the object in a `Language` component. Methods
 * return the component or object they made so that the caller can wire it up. The one piece of
 * state is the scene reference, so the scene must outlive the builder.
 */
#include "scenes/detail/UiBuilder.h"

#include "game/ui/Language.h"
#include "game/widgets/ParticleBurst.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIView.h"

namespace scenes_detail {

using engine::GameObject;
using engine::Vector2;

// Takes no parent: this is the root under which boxes and stretched children are hung, and the
// raycaster is added here so that each such canvas has its own.
GameObject* UiBuilder::Canvas(const std::string& name, int order) {
    GameObject* o = scene_.CreateObject(name);
    o->AddComponent<engine::Canvas>()->sortingOrder = order;
    o->AddComponent<engine::UIRaycaster>();
    engine::RectTransform::Of(o)->StretchToParent();
    return o;
}

GameObject* UiBuilder::Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                           Vector2 pos, bool active) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    // Applied last, so an object created inactive already has its final rect when something
    // activates it.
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

// Use this for art lying on top of a control; with `Image` the art could take the touch before the
// control does.
engine::Image* UiBuilder::Picture(GameObject* o, const std::string& sprite, engine::Color color) {
    engine::Image* img = Image(o, sprite, color);
    img->raycastTarget = false;
    return img;
}

engine::Text* UiBuilder::Text(GameObject* o, const std::string& text, float size,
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

engine::Text* UiBuilder::Bold(GameObject* o, const std::string& text, float size,
                              engine::Text::Alignment align, engine::Color color) {
    return Text(o, text, size, align, color, true);
}

engine::Text* UiBuilder::Label(GameObject* o, const std::string& key, float size,
                               engine::Text::Alignment align, engine::Color color, bool bold) {
    // Resolving the key here gives the text component its wording before the `Language` component
    // is added.
    engine::Text* t = Text(o, engine::Localization::Get(key), size, align, color, bold);
    auto* language = o->AddComponent<Language>();
    language->id = key;
    language->sizeChange = false;
    // Outside a build scope the component woke before it had a key; read it now it has one.
    language->Apply();
    return t;
}

// `label` is shown as it stands, not looked up. When it is empty no "Label" child is made, which
// the two variants below rely on to add their own without ending up with two.
engine::Button* UiBuilder::Button(GameObject* o, const std::string& sprite, const std::string& label,
                                  float labelSize, bool bold) {
    Image(o, sprite);
    auto* b = o->AddComponent<engine::Button>();
    if (!label.empty())
        Text(Stretch("Label", o), label, labelSize, engine::Text::Alignment::MiddleCenter,
             engine::Color::white(), bold);
    return b;
}

// Unlike `Button`, this creates the "Label" child even for an empty key.
engine::Button* UiBuilder::LocalisedButton(GameObject* o, const std::string& sprite,
                                           const std::string& labelKey, float labelSize) {
    engine::Button* b = Button(o, sprite);
    Label(Stretch("Label", o), labelKey, labelSize, engine::Text::Alignment::MiddleCenter,
          engine::Color::white(), true);
    return b;
}

engine::Button* UiBuilder::VideoButton(GameObject* o, const std::string& sprite, const std::string& label,
                                       float labelSize) {
    engine::Button* b = Button(o, sprite);
    GameObject* text = Stretch("Label", o);
    Bold(text, label, labelSize);
    // The square mark is 1.4 times the label size: 50 gives 70, so with its inset of 30 it covers
    // 30 to 100 from the left edge.
    const float h = labelSize * 1.4f;
    Picture(Box("Video", o, {0.f, 0.5f}, {h, h}, {30.f, 0.f}), "icon_video");
    // The label keeps to the room right of the mark.
    engine::RectTransform* rt = engine::RectTransform::Of(text);
    // The label is stretched, so a negative width delta shrinks it about its centre, and moving it
    // by half that amount puts its right edge back on the button's. For a label size of 50 on a
    // button 400 wide, it loses 100 in width and moves 50 right, covering 100 to 400. The 30 here
    // must match the mark's inset above.
    rt->sizeDelta.x = -(30.f + h);
    rt->anchoredPosition.x = (30.f + h) * 0.5f;
    return b;
}

engine::UIView* UiBuilder::View(GameObject* o) {
    auto* view = o->AddComponent<engine::UIView>();
    view->showDuration = 0.25f;
    view->hideDuration = 0.2f;
    view->scaleFrom = 0.92f;
    return view;
}

engine::Slider* UiBuilder::Bar(GameObject* o, float maxValue) {
    auto* slider = o->AddComponent<engine::Slider>();
    slider->interactable = false;
    Image(Stretch("Background", o), "bar_background", engine::Color::Hex(0x2a2233));
    GameObject* area = Stretch("Fill Area", o);
    GameObject* fill = Stretch("Fill", area);
    // The slider is given the plain "Fill" object, and the picture sits in a stretched child, so
    // the image follows whatever size the slider gives its parent.
    slider->fillRect = engine::RectTransform::Of(fill);
    Image(Stretch("FillImage", fill), "bar_fill", engine::Color::Hex(0xffc21c));
    slider->SetMinValue(0);
    slider->SetMaxValue(maxValue);
    // Comes after both limits, so the empty starting state is set against the final range.
    slider->SetValue(0);
    return slider;
}

// The result runs from left to right, so index 0 is the left star, matching the number in the
// object's name.
std::vector<engine::Image*> UiBuilder::Stars(GameObject* parent, float size, float gap) {
    std::vector<engine::Image*> stars;
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the row on the parent: with a size of 100 and a gap of 20 the
        // stars sit at -120, 0 and 120.
        GameObject* star = Box("Star " + std::to_string(i), parent, {0.5f, 0.5f}, {size, size},
                               {(static_cast<float>(i) - 1.f) * (size + gap), 0.f});
        stars.push_back(Image(star, "star_on"));
        star->AddComponent<engine::Animator>(StarController());
        // The burst has its own child filling the star, so it moves along with the star while
        // staying a separate object from the one that carries the image and animator.
        Stretch("Sparkle", star)->AddComponent<ParticleBurst>();
    }
    return stars;
}

} // namespace scenes_detail
