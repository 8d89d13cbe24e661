#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

/// The base of the controls a finger can press (`Button`, `Slider`). A press goes to the nearest
/// selectable at or above the graphic the finger hit, and a control that is not interactable swallows it.
class Selectable : public UIBehaviour {
public:
    bool interactable = true;

    /// `interactable`, active and enabled, and no canvas group above says otherwise.
    bool IsInteractable() const;
    /// A finger pressed this control and has not yet let go (the renderer may draw it darker).
    bool isPressed() const { return pressCount_ > 0; }

protected:
    void OnDisable() override { pressCount_ = 0; }

private:
    friend class EventSystem;
    int pressCount_ = 0;
};

} // namespace engine
