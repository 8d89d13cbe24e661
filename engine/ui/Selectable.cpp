/*
 * Combines the control's own switch and active state with its canvas groups' verdict.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Effective(gameObject()).interactable;
}

} // namespace engine
