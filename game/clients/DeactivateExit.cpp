/*
 * Looks for the client on the parent of the animator's object, then on the grandparent, and
 * switches it off; finding none, it does nothing.
 */
#include "game/clients/DeactivateExit.h"

#include "game/clients/People.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void DeactivateExit::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    GameObject* parent = animator.gameObject()->parent();
    if (!parent) return;
    People* p = parent->GetComponent<People>();
    if (!p && parent->parent()) p = parent->parent()->GetComponent<People>();
    if (p) p->TurnOff();
}
