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

/// Small helpers that make the home screens' UI trees read like their layout. Positions are reference
/// pixels from the anchor, y down.
class RoomUi {
public:
    explicit RoomUi(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 pos = {}, bool active = true);
    engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent, bool active = true);
    engine::Image* Image(engine::GameObject* o, const std::string& sprite,
                         engine::Color color = engine::Color::white(), bool raycast = false);
    engine::Text* Text(engine::GameObject* o, const std::string& text, float size,
                       engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                       engine::Color color = engine::Color::white(), bool bold = true);
    /// A button drawn by `sprite`, with a centred label when `label` is not empty.
    engine::Button* Button(engine::GameObject* o, const std::string& sprite, const std::string& label = {},
                           float labelSize = 44);
    engine::Scene& scene() { return scene_; }

private:
    engine::Scene& scene_;
};

} // namespace scenes_detail
