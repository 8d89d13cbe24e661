/*
 * Turns short calls into UI objects: one group of methods creates and places scene objects, the
 * other adds components to an object it is given. Callers nest the two, first making a box or a
 * stretched child and then dressing it, and the button and the bar are composed from these same
 * methods. The only state is the reference to the scene, which must outlive this helper. Returned
 * pointers let the caller adjust what was built.
 */
#include "scenes/detail/HomeUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIView.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes_detail {

// Created without a parent, so it stands at the root of the scene, where the other methods can
// hang children below it.
GameObject* HomeUi::Canvas(const std::string& name, int order) {
    GameObject* o = scene_.CreateObject(name);
    o->AddComponent<engine::Canvas>()->sortingOrder = order;
    o->AddComponent<engine::UIRaycaster>();
    engine::RectTransform::Of(o)->StretchToParent();
    return o;
}

GameObject* HomeUi::Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                        Vector2 pos) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    return o;
}

GameObject* HomeUi::Stretch(const std::string& name, GameObject* parent) {
    GameObject* o = scene_.CreateObject(name, parent);
    engine::RectTransform::Of(o)->StretchToParent();
    return o;
}

// Leaves `raycastTarget` at the component's own default; a caller that wants a purely decorative
// image clears it on the returned pointer, as the video mark does.
engine::Image* HomeUi::Image(GameObject* o, const std::string& sprite, engine::Color color) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

engine::Text* HomeUi::Label(GameObject* o, const std::string& text, float size, bool bold,
                            engine::Color color) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = bold;
    t->alignment = engine::Text::Alignment::MiddleCenter;
    t->color = color;
    // Text often lies over a button, so it must not take the touches meant for the control
    // beneath.
    t->raycastTarget = false;
    return t;
}

// The video mark is made only together with a label: with an empty `label`, `video` has no effect.
// The object gets its image first and then the button component; label and mark are children of
// it.
engine::Button* HomeUi::Button(GameObject* o, const std::string& sprite, const std::string& label,
                               float labelSize, bool video) {
    Image(o, sprite);
    auto* b = o->AddComponent<engine::Button>();
    if (!label.empty()) {
        GameObject* text = Stretch("Label", o);
        Label(text, label, labelSize, true);
        if (video) {
            // The mark scales with the lettering: a label size of 50 gives a square of 70, which
            // starts 30 from the left edge and ends at 100.
            const float h = labelSize * 1.4f;
            Image(Box("Video", o, {0.f, 0.5f}, {h, h}, {30.f, 0.f}), "icon_video")->raycastTarget = false;
            // The label keeps to the room right of the mark.
            engine::RectTransform* rt = engine::RectTransform::Of(text);
            // Narrowing a stretched rect takes width from both sides, so it is also shifted by
            // half that amount to leave the right edge in place. With a mark of 70 on a button 400
            // wide, the label becomes 300 wide and moves 50 right, covering 100 to 400.
            rt->sizeDelta.x = -(30.f + h);
            rt->anchoredPosition.x = (30.f + h) * 0.5f;
        }
    }
    return b;
}

engine::UIView* HomeUi::View(GameObject* o) {
    auto* view = o->AddComponent<engine::UIView>();
    view->showDuration = 0.25f;
    view->hideDuration = 0.2f;
    view->scaleFrom = 0.92f;
    return view;
}

// The slider drives the rect of "Fill", while the visible image is a stretched child that follows
// it. The bar starts empty, and the caller moves it through the returned slider.
engine::Slider* HomeUi::Bar(GameObject* o, float maxValue) {
    auto* slider = o->AddComponent<engine::Slider>();
    slider->interactable = false;
    Image(Stretch("Background", o), "bar_background", engine::Color::Hex(0x2a2233));
    GameObject* area = Stretch("Fill Area", o);
    GameObject* fill = Stretch("Fill", area);
    slider->fillRect = engine::RectTransform::Of(fill);
    Image(Stretch("FillImage", fill), "bar_fill", engine::Color::Hex(0xffc21c));
    // The range is set before the value, so that the starting value is applied against the final
    // limits.
    slider->SetMinValue(0);
    slider->SetMaxValue(maxValue);
    slider->SetValue(0);
    return slider;
}

} // namespace scenes_detail
