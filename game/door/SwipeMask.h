#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

/// The big "YES!" / "NO!" label over the door while the player drags: a filled mask sprite for the side the
/// drag leans to and the localised word with "!" appended. Near the middle it shows nothing, so a finger
/// resting on the screen does not flicker between the two.
class SwipeMask : public engine::Component {
public:
    static constexpr float kNeutralLow = 0.47f, kNeutralHigh = 0.53f; ///< band that shows nothing

    std::string yesMask = "SwipeMaskYes"; ///< sprite of the admitting side
    std::string noMask = "SwipeMaskNo";   ///< sprite of the refusing side
    engine::Image* image = nullptr;       ///< a filled image
    engine::Text* text = nullptr;

    /// The label for a swipe position in [0, 1]: 0.5 is neutral, below leans to a refusal.
    void UpdateMask(float touch);
    /// No label.
    void Resetear();

protected:
    void OnEnable() override { Resetear(); }
    void OnDisable() override { Resetear(); }
};
