#include "game/progression/BonusLevel.h"

#include "game/progression/BonusLevelManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

engine::Routine BonusLevel::SetGame() {
    co_await engine::EndOfFrame{};
    if (fade) {
        fade->gameObject()->SetActive(true);
        fade->SetBool("Fade", true);
        engine::Animator* f = fade;
        // A fade that never reaches its state (no controller) must not keep the level from starting.
        co_await engine::WaitUntil([f] {
            const auto s = f->GetCurrentAnimatorStateInfo(0);
            return !f->isActiveAndEnabled() || (s.IsName("Fade") && s.normalizedTime >= 1.f);
        });
    }
    onShowing.Invoke();
    if (auto* manager = gameObject()->GetComponent<BonusLevelManager>()) manager->Restart();
    if (fade) fade->SetBool("Fade", false);
}
