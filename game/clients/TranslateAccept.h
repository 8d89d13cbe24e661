#pragma once

#include "engine/anim/StateMachineBehaviour.h"

class People;

/// On the admission state of a client's animation: sends the client off. A fighter leaves with its
/// refusal walk while its partner is admitted; an armed client first finishes its 13-frame gesture.
class TranslateAccept : public engine::StateMachineBehaviour {
public:
    People* p = nullptr; ///< the client two levels above the animated object, found on entry

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

    static constexpr float edgyDelay = 0.43333334f;
};
