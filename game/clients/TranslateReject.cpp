/*
 * Starts the refusal walk on entry to the refusal state, after finding the client once and keeping
 * it in `p`.
 */
#include "game/clients/TranslateReject.h"

#include "game/clients/People.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void TranslateReject::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!p) {
        GameObject* parent = animator.gameObject()->parent();
        if (GameObject* client = parent ? parent->parent() : nullptr) p = client->GetComponent<People>();
    }
    if (!p) return;
    // A missing partner or animator skips only the trigger; the client itself still walks away.
    if (p->isFighter && p->fightPartner && p->fightPartner->anim)
        p->fightPartner->anim->SetTrigger(People::triggerAccept);
    p->TranslateReject(timeToLeave);
}
