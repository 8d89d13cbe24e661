/*
 * Turns entry into the admission state into a walk, chosen by the client's flags. The client is
 * looked up once and kept in `p` for later entries.
 */
#include "game/clients/TranslateAccept.h"

#include "game/clients/People.h"
#include "game/clients/TranslateReject.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
Routine AcceptAfter(People* p, float seconds) {
    co_await WaitSeconds(seconds);
    p->TranslateAccept();
}
} // namespace

void TranslateAccept::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!p) {
        GameObject* parent = animator.gameObject()->parent();
        if (GameObject* client = parent ? parent->parent() : nullptr) p = client->GetComponent<People>();
    }
    if (!p) return;
    // Tested before `isEdgy`, so a client with both flags takes the fighter's path without the
    // delay.
    if (p->isFighter) {
        if (p->fightPartner && p->fightPartner->anim)
            p->fightPartner->anim->SetTrigger(People::triggerAccept);
        p->TranslateReject(TranslateReject::timeToLeave);
    } else if (p->isEdgy) {
        // An inactive client gets no routine, and so is not sent off here.
        if (p->gameObject()->activeInHierarchy())
            p->StartRoutine(AcceptAfter(p, edgyDelay), "TranslateAccept.Edgy");
    } else {
        p->TranslateAccept();
    }
}
