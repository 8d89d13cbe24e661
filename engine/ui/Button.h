#pragma once

#include "engine/ui/Selectable.h"
#include "engine/signal/Signal.h"

namespace engine {

/// A push button. A finger that goes down and comes up on the same interactable button clicks it; a
/// drag that starts scrolling a list under it does not. Give it a `Graphic` (usually an `Image`) on the
/// same object or a child, or fingers have nothing to hit.
class Button : public Selectable {
public:
    Signal<> onClick;

    /// Clicks it as a finger would: runs `onClick` when the button is interactable. Returns whether it did.
    bool Click();
};

} // namespace engine
