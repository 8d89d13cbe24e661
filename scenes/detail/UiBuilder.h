#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class UIView;
} // namespace engine

namespace scenes_detail {

/// Small helpers that make a UI tree read like its layout, the one kit every screen builder takes.
/// Positions are reference pixels from the anchor, y down.
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    /// A root canvas with its raycaster, drawn in `order`, filling the screen.
    engine::GameObject* Canvas(const std::string& name, int order);
    /// An object anchored and pivoted at `anchor` of its parent, `size` big, moved by `pos`.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 pos = {}, bool active = true);
    /// An object filling its parent.
    engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent, bool active = true);

    /// An image that catches fingers, so what lies under it gets none.
    engine::Image* Image(engine::GameObject* o, const std::string& sprite,
                         engine::Color color = engine::Color::white());
    /// An image that fingers pass through: art over or beside the controls.
    engine::Image* Picture(engine::GameObject* o, const std::string& sprite,
                           engine::Color color = engine::Color::white());

    /// A label that fingers pass through.
    engine::Text* Text(engine::GameObject* o, const std::string& text, float size,
                       engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                       engine::Color color = engine::Color::white(), bool bold = false);
    /// The same label in bold, as the home screens letter theirs.
    engine::Text* Bold(engine::GameObject* o, const std::string& text, float size,
                       engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                       engine::Color color = engine::Color::white());
    /// A label whose text is the localised `key`, read again when the language changes.
    engine::Text* Label(engine::GameObject* o, const std::string& key, float size,
                        engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                        engine::Color color = engine::Color::white(), bool bold = false);

    /// A button drawn by `sprite`, with a centred child "Label" reading `label` when it is not empty.
    engine::Button* Button(engine::GameObject* o, const std::string& sprite, const std::string& label = {},
                           float labelSize = 44, bool bold = false);
    /// A button whose bold "Label" is the localised `labelKey`.
    engine::Button* LocalisedButton(engine::GameObject* o, const std::string& sprite,
                                    const std::string& labelKey, float labelSize = 48);
    /// A button with a bold label and the rewarded-video mark before it.
    engine::Button* VideoButton(engine::GameObject* o, const std::string& sprite, const std::string& label,
                                float labelSize);

    /// A view that pops in and fades out.
    engine::UIView* View(engine::GameObject* o);
    /// A bar the player cannot drag: a background and a fill, from 0 to `maxValue`.
    engine::Slider* Bar(engine::GameObject* o, float maxValue);
    /// Three stars in a row, each with its animator and sparkle.
    std::vector<engine::Image*> Stars(engine::GameObject* parent, float size, float gap);

    engine::Scene& scene() { return scene_; }

private:
    engine::Scene& scene_;
};

} // namespace scenes_detail
