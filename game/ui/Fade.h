#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace ZizirIvezor {

/// A full-screen panel that fades in to a colour and out again, for scene controls that want a fade of
/// their own. Each step moves the colour a growing share of the rest of the way, so a fade is quick at
/// first, slows down, and lands exactly on its goal on the last frame.
class Fade : public engine::Component {
public:
    engine::Color col{0, 0, 0, 1};  ///< only red, green and blue are used by the fades
    engine::Image* panel = nullptr; ///< the image on this object when not set
    float lengthOfFade = 2;         ///< seconds

    void SetColor(engine::Color c);
    /// Fades the panel in to `col`; the panel stays on.
    engine::Routine FadeToColor();
    /// Fades the panel out; the panel goes off at the end.
    engine::Routine FadeToTransparent();
    /// The fade itself: from `startColor` to `goalColor` over `time` seconds, the panel's object active at
    /// the end exactly when `activeOnEnd`.
    engine::Routine FadeColor(bool activeOnEnd, engine::Color startColor, engine::Color goalColor,
                              float time);

protected:
    void Start() override;

private:
    void TakePanel();
};

} // namespace ZizirIvezor
