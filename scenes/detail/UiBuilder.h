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
} // namespace engine

namespace scenes_detail {

/// Small helpers that make a UI tree read like its layout. Positions are reference pixels from the
/// anchor; every screen builder takes one.
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 pos = {}, bool active = true);
    engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent, bool active = true);
    engine::Image* Image(engine::GameObject* o, const std::string& sprite,
                         engine::Color color = engine::Color::white());
    engine::Text* Text(engine::GameObject* o, const std::string& text, float size,
                       engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                       engine::Color color = engine::Color::white());
    engine::Button* Button(engine::GameObject* o, const std::string& sprite, const std::string& label);
    /// Three stars in a row, each with its animator and sparkle.
    std::vector<engine::Image*> Stars(engine::GameObject* parent, float size, float gap);

    engine::Scene& scene() { return scene_; }

private:
    engine::Scene& scene_;
};

} // namespace scenes_detail
