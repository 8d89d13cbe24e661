#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
} // namespace engine

namespace scenes_detail {

/// Small helpers that make a screen's UI tree read like its layout (reference pixels, y down).
class ScreenKit {
public:
    explicit ScreenKit(engine::Scene& scene) : scene_(scene) {}

    /// An object anchored and pivoted at `anchor` of its parent, `size` big, moved by `pos`.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 pos = {}, bool active = true);
    /// An object filling its parent.
    engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent, bool active = true);
    engine::Image* Image(engine::GameObject* o, const std::string& sprite,
                         engine::Color color = engine::Color::white());
    /// A label that fingers pass through.
    engine::Text* Text(engine::GameObject* o, const std::string& text, float size,
                       engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                       engine::Color color = engine::Color::white(), bool bold = false);
    /// A label whose text is the localised `key`, read again when the language changes.
    engine::Text* Label(engine::GameObject* o, const std::string& key, float size,
                        engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                        engine::Color color = engine::Color::white(), bool bold = false);
    /// A button drawn by `sprite`, with a localised label named "Label" when `labelKey` is set.
    engine::Button* Button(engine::GameObject* o, const std::string& sprite, const std::string& labelKey = "",
                           float labelSize = 48);

    engine::Scene& scene() { return scene_; }

private:
    engine::Scene& scene_;
};

} // namespace scenes_detail
