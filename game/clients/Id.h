#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
class Material;
class Renderer;
class Text;
} // namespace engine

class People;

/// The ID card the bouncer holds up to the camera while a client stands at the door. Loading a client's
/// card writes the name and the age (coloured to warn of an underage client), shows the genuine or the
/// fake face and mark, and takes a live photo of a look-alike model with a camera of its own. Turning a
/// fake card away tears it in two; the card can be put back together for the next client.
///
/// The card object carries the card face (a `Renderer`) and children addressed by position: child 2 is the
/// stamp group, whose child 0 is the genuine mark, child 1 holds the stamp text ("YES"/"NO", written by
/// the door input) as its child 0, and child 2 is the fake mark.
class Id : public engine::Component {
public:
    static constexpr int kStampGroup = 2;                                   ///< child of the card
    static constexpr int kGenuineMark = 0, kStampHolder = 1, kFakeMark = 2; ///< children of the stamp group
    /// Ages up to this one are underage and shown in the `incorrect` colour.
    static constexpr int kLastUnderageAge = 20;

    engine::Text* clientName = nullptr; ///< the name line
    engine::Text* age = nullptr;        ///< the age line
    /// Renders `dummy` into the card's photo; disabled except while a photo is taken.
    engine::Camera* photoCam = nullptr;
    People* dummy = nullptr; ///< the photo model, standing in front of `photoCam`
    /// The in-game screen's object; a card is loaded only while it is active.
    engine::GameObject* gameplayCanvas = nullptr;
    std::shared_ptr<engine::Material> defaultMat;           ///< card face of a genuine card
    std::shared_ptr<engine::Material> fakeMat;              ///< card face of a fake card
    engine::Color correct = engine::Color::Hex(0x1d1d1d);   ///< age colour from 21 on
    engine::Color incorrect = engine::Color::Hex(0xe0173f); ///< age colour up to 20
    engine::GameObject* leftTornId = nullptr;               ///< the left half of the torn card
    engine::GameObject* rightTornId = nullptr; ///< the right half; its children 0 and 1 carry texts
    engine::GameObject* leftArmRef = nullptr;  ///< attachment point in the bouncer's left hand
    engine::GameObject* rightArmRef = nullptr; ///< attachment point in the bouncer's right hand
    engine::GameObject* clipboard = nullptr;   ///< the bouncer's clipboard, shown again after a tear

    /// Routine, for the caller to run on itself: waits for the gameplay screen, then shows `client`'s card
    /// and starts its photo. Several loads may wait at once; the last to run wins.
    engine::Routine LoadID(People* client);
    /// Routine, run on the card: the card face and mark for `client`, and the photo of its look-alike,
    /// rendered over two frames.
    engine::Routine TakePhoto(People* client);
    /// Shows the whole card; the argument makes no difference.
    void Show(bool _correctPhotoId);
    void Hide();
    /// The card comes apart: the face and stamps go, both halves show, the left hand takes its half.
    void TearFakeId();
    /// The card comes back whole, with the clipboard; both halves wait in the right hand for the next tear.
    void ResetTornId();

    /// The card face.
    engine::Renderer* cardRenderer() const;
    /// Child 2 of the card, or null when the card has fewer children.
    engine::GameObject* stampGroup() const;
    /// The stamp text the door input writes on (child 0 of child 1 of the stamp group), or null.
    engine::Text* stampText() const;

private:
    void ShowHalves(bool on);
};
