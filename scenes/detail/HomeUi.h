#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
class UIView;
} // namespace engine

namespace scenes_detail {

/// The few widget shapes the home screen's daily windows and the gift screen are made of.
class HomeUi {
public:
    explicit HomeUi(engine::Scene& scene) : scene_(scene) {}

    /// A root canvas with its raycaster, drawn in `order`.
    engine::GameObject* Canvas(const std::string& name, int order);
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Vector2 pos = {});
    engine::GameObject* Stretch(const std::string& name, engine::GameObject* parent);
    engine::Image* Image(engine::GameObject* o, const std::string& sprite,
                         engine::Color color = engine::Color::white());
    engine::Text* Label(engine::GameObject* o, const std::string& text, float size, bool bold = false,
                        engine::Color color = engine::Color::white());
    /// A candy button of `sprite` with a centred label; `video` puts the rewarded-video mark before it.
    engine::Button* Button(engine::GameObject* o, const std::string& sprite, const std::string& label,
                           float labelSize, bool video = false);
    /// A view that pops in and fades out.
    engine::UIView* View(engine::GameObject* o);
    /// A bar the player cannot drag: background, fill of `fillSprite`.
    engine::Slider* Bar(engine::GameObject* o, float maxValue);

private:
    engine::Scene& scene_;
};

} // namespace scenes_detail
