#pragma once

#include "engine/anim/StateMachineBehaviour.h"

/// On a client's exit states: when the animation leaves the state, the client has walked off and its
/// object is switched off until the next shift needs it.
class DeactivateExit : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
