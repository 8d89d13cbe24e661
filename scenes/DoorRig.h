#pragma once

#include <filesystem>

namespace engine {
class Animator;
class GameObject;
class Scene;
} // namespace engine

class CameraController;
class CameraVibration;
class DoorSwipeDriver;
class GameManager;
class Id;
class InputManager;
class PhotoStudio;
class SwipeMask;

/// The player's side of the door, built in code: both bouncers' hands (held in front of the door camera,
/// each with its ID card and clipboard, animated by the controllers in `data/anim/`), the photo studio of
/// the cards, the door input with its finger trail, the admission glow and the swipe label, the camera's
/// controller and shake, and the keyboard conventions.
///
/// Objects built (names are stable; the hands go in as child 0 of the camera, into its "DoorHands" child
/// when it has one already):
///   <camera>/DoorHands/HandsMale                 male hands: `Animator` + `DenyFakeId`
///   <camera>/DoorHands/HandsFemale/{Sleeves, Cuffs, Arms}   female hands: child 2 has the `Animator`
///   each hands object: RightHand/{RightArmRef/{LeftTornId, RightTornId/{Name, Age}}, IdCard},
///                      LeftHand/{LeftArmRef, Clipboard}
///   IdCard/{Name, Age, Stamps/{GenuineMark, Stamp/StampText, FakeMark}, Photo}
///   IdPhotoStudio/{PhotoCamera, IdPhotoDummy}    on render layer `PhotoStudio::kPhotoLayer`
///   DoorInput (InputManager, DoorSwipeDriver, DoorKeyboard)/FingerTrail
///   DoorOverlay (canvas)/{GlowFeedBack, SwipeMask/Label}
/// The camera object gets `CameraController` and `CameraVibration` unless it has them already.
struct DoorRig {
    struct Options {
        std::filesystem::path dataDir;                ///< where `anim/BouncerHands*.json` are
        engine::GameObject* camera = nullptr;         ///< the door camera's object (required)
        engine::GameObject* gameplayCanvas = nullptr; ///< the in-game screen: cards load while it is active
        /// Where the glow and the swipe label go: a screen canvas of the game; a canvas of their own when
        /// null.
        engine::GameObject* overlayParent = nullptr;
        float touchThreshold = 0.9f; ///< world units 10 in front of the camera: about 150 reference pixels
    };

    InputManager* input = nullptr;
    DoorSwipeDriver* swipeDriver = nullptr;
    CameraController* cameraController = nullptr;
    CameraVibration* cameraVibration = nullptr;
    engine::GameObject* handsMale = nullptr;   ///< the male hands (also their animator's object)
    engine::GameObject* handsFemale = nullptr; ///< the female hands' parent; its child 2 animates
    engine::Animator* arms = nullptr;
    engine::Animator* armsFemale = nullptr;
    Id* id = nullptr;
    Id* idFemale = nullptr;
    PhotoStudio* studio = nullptr;
    SwipeMask* swipeMask = nullptr;

    /// Builds everything inside one build scope of `scene`, so it wakes up wired. Throws
    /// `std::runtime_error` naming the file when a hands controller cannot be read.
    static DoorRig Build(engine::Scene& scene, const Options& options);

    /// Gives a level's shift controller the two cards and the camera controller.
    void Wire(GameManager& gameManager) const;
    /// Wires the rest of a built scene to the door: every shift controller (`Wire`), every rules window's
    /// two hands, and the cards' gameplay screen from the screen flow when the options gave none.
    void WireScene(engine::Scene& scene) const;
};
