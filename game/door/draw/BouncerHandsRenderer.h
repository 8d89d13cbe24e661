#pragma once

#include "game/door/draw/HandArt.h"

#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

#include <functional>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

class Id;

/// Draws one bouncer's hands in front of the door camera, with whatever they hold: the ID card, the
/// clipboard with the night's rule board, or the two halves of a torn fake card. It sits on the hands'
/// animator object and paints from the scene as the animation leaves it: the hands' transforms (raised,
/// lowered, the scrubbed lean, the tear), the card's and the clipboard's active flags, the card face's
/// renderer switch and material, its texts and marks. It changes nothing in the scene.
///
/// Everything is one renderer so that each hand can wrap what it holds: the back of the hand and the sleeve
/// behind, the thumb in front. Draw calls are tagged "LeftHand", "RightHand", "Clipboard", "Card",
/// "TornLeft" and "TornRight" below the object's own tag.
class BouncerHandsRenderer : public engine::Renderer {
public:
    static constexpr int kSortingOrder = 30; ///< over the clients and the door, under the finger trail

    engine::Animator* arms = nullptr;
    Id* id = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* leftHand = nullptr;
    HandArt::Look look;
    /// The sleeve colour of the shirt the player chose at home for the female (true) or male bouncer,
    /// else the colour given; installed by whoever dresses the hands. Unset, the look's own sleeve stays.
    std::function<engine::Color(bool female, engine::Color fallback)> sleeveColorOf;
    /// Where the whole card's centre lies in each torn half's art frame, so each half is drawn where it was
    /// on the card; taken by `Bind` from the card at rest.
    engine::Vector2 leftHalfCardCentre{}, rightHalfCardCentre{};

    /// Takes the hands below this object ("RightHand", "LeftHand") and the card `card`, with the torn
    /// halves' places, while the card is whole and both halves wait in the right hand.
    void Bind(Id* card);
    /// How firmly the stamp is inked on the card in the hands' current pose: 0 at rest, rising with the
    /// drag's lean, 1 once the decision gesture plays.
    float StampInk() const;

    void Draw(engine::Painter& painter, const engine::Camera& camera) override;
};
