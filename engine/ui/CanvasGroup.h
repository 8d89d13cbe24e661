#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

/// Fades and switches input for a whole UI subtree. Groups multiply down the tree: the alpha of a graphic
/// is the product of the groups above it, and one group that is not `interactable` (or does not
/// `blocksRaycasts`) turns that off for everything below. `ignoreParentGroups` stops the walk up at this
/// group. Disabled groups count for nothing.
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true; ///< false: fingers pass through this subtree to what lies below
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The combined effect of every group on `object` and above it.
    static Effect Effective(const GameObject* object);
};

} // namespace engine
