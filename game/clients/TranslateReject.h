#pragma once

#include "engine/anim/StateMachineBehaviour.h"

class People;

/// On the refusal state of a client's animation: the client walks away to the rejection goal (a fighter's
/// partner is let in at the same moment).
class TranslateReject : public engine::StateMachineBehaviour {
public:
    People* p = nullptr; ///< the client two levels above the animated object, found on entry

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    static constexpr float timeToLeave = 2.3f;
};
