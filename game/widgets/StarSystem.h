#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
} // namespace engine

/// A row of one to three stars and the rating formulas. Every star image carries an animator with the
/// bools "Success" (lit in the results animation) and "Fail" (fading out in the preview) and a particle
/// burst on its first child.
class StarSystem : public engine::Component {
public:
    std::vector<engine::Image*> stars; ///< in display order
    std::string on = "star_on", off = "star_off";
    engine::Color colorOff{0.35f, 0.35f, 0.4f, 1.f};
    bool isAnimated = false;
    engine::Transform* guestParent = nullptr; ///< optional: the guest figures sent off by the animation
    engine::GameObject* earnings = nullptr;
    engine::GameObject* textGuest = nullptr;
    engine::GameObject* buttonDouble = nullptr;
    engine::GameObject* standardButtons = nullptr;
    static inline int waitTime = 3;

    /// Raised by the animation for every star it lights, with the stars lit so far: the level's saved
    /// star total grows by what the result adds (wired by the scene builder).
    engine::Signal<int> onStarLit;

    // The virtual operations, in their slot order.
    /// Shows `starScore` lit stars (animated: lights them one by one and adds the improvement over the
    /// level's counted stars to the saved star total).
    virtual void SetStars(int starScore);
    /// `starScore` kept within 0 and the number of star images.
    virtual int GetStars(int starScore);

    /// The animation of `SetStars` on an animated display.
    engine::Routine Animation(int starScore);

protected:
    engine::Animator* AnimatorOf(size_t star) const;
    /// The particle burst of a star (on the star or below it), or null.
    void Burst(size_t star, int count) const;
};
