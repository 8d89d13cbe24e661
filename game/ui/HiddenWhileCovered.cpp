/*
 * Sets the target's active state opposite to its covers', and only on a mismatch; null covers are
 * skipped.
 */
#include "game/ui/HiddenWhileCovered.h"

#include "engine/scene/GameObject.h"

void HiddenWhileCovered::LateUpdate() {
    if (!target) return;
    bool covered = false;
    for (const engine::GameObject* c : covers)
        if (c && c->activeInHierarchy()) covered = true;
    if (target->activeSelf() == covered) target->SetActive(!covered);
}
