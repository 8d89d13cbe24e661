#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

/// A two-state image button whose parent carries a background (the door's ID and rule-board buttons):
/// the selected one shows its active images and turns half transparent.
class FadeButton : public engine::Component {
public:
    engine::Image* myBtn = nullptr; ///< the own object's image when not set
    std::string activeImage, inactiveImage;
    std::string activeBackground, inactiveBackground;

    void Select(bool sel);

    /// One margin of a rectangle; the other coordinate of that corner is kept.
    void SetLeft(engine::RectTransform& rect, float left);
    void SetRight(engine::RectTransform& rect, float right);
    static void SetTop(engine::RectTransform& rect, float top);
    static void SetBottom(engine::RectTransform& rect, float bottom);
};
