/*
 * Routes two animation event names to the held card, which tears or mends itself; the tear sound
 * plays even without a card.
 */
#include "game/clients/DenyFakeId.h"

#include "game/audio/GameSounds.h"

#include "game/clients/Id.h"

void DenyFakeId::TearFakeID() {
    GameSounds::Play(GameSounds::Effect::Tear);
    if (id) id->TearFakeId();
}

void DenyFakeId::ResetTornID() {
    if (id) id->ResetTornId();
}

void DenyFakeId::OnAnimationEvent(std::string_view function) {
    if (function == "TearFakeID")
        TearFakeID();
    else if (function == "ResetTornID")
        ResetTornID();
}
