/*
 * Runs one endless routine per enabled balloon, paced by the animator's states rather than by
 * fixed times. The line index lives in the component, so it outlasts the routine when the balloon
 * is disabled.
 */
#include "game/home/HomeBallonText.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace {
// A missing animator counts as being in the state, so the waits below end at once instead of
// hanging.
bool InState(const engine::Animator* a, const char* state) {
    return !a || a->GetCurrentAnimatorStateInfo(0).IsName(state);
}
} // namespace

engine::Animator* HomeBallonText::animator() const {
    return gameObject()->GetComponent<engine::Animator>();
}

engine::Text* HomeBallonText::text() const {
    if (transform()->childCount() == 0) return nullptr;
    return transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::Text>(true);
}

void HomeBallonText::OnEnable() {
    StopAllRoutines();
    StartRoutine(ShowDialogs(), "HomeBallonText.ShowDialogs");
}

void HomeBallonText::OnDisable() {
    StopAllRoutines();
}

engine::Routine HomeBallonText::ShowDialogs() {
    // A balloon with nothing to say stays invisible rather than dividing by an empty list.
    if (dialogs.empty()) co_return;
    co_await engine::WaitSeconds(kPause);
    for (;;) {
        // Checked every round because the index and the list are public: index 5 with 3 lines
        // starts again at 0.
        if (currentDialog < 0 || currentDialog >= static_cast<int>(dialogs.size())) currentDialog = 0;
        if (engine::Text* t = text())
            t->text = engine::Localization::Get(dialogs[static_cast<size_t>(currentDialog)]);
        engine::Animator* a = animator();
        if (a) a->Play("BouncerHomeDialogAppear", 0, 0);
        // Idle must be reached first, or the loop count read next would belong to the appearing
        // state.
        co_await engine::WaitUntil([a] { return InState(a, "BouncerHomeDialogIdle"); });
        co_await engine::WaitUntil(
            [a] { return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 2.f; });
        if (a) a->Play("BouncerHomeDialogDisappear", 0, 0);
        co_await engine::WaitUntil([a] { return InState(a, "BouncerHomeDialogInvisible"); });
        currentDialog = (currentDialog + 1) % static_cast<int>(dialogs.size());
        // The pause starts once the balloon is invisible, so a full round takes longer than 7 s.
        co_await engine::WaitSeconds(kPause);
    }
}
