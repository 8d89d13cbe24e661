/*
 * Compares each star's active flag with the new score. Stars below the score light up, with a
 * burst if they were dark, while surplus lit ones fade through a routine or vanish at once.
 */
#include "game/ui/StarPreview.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void StarPreview::Restart() {
    DisableStars();
    SetStars(1);
}

void StarPreview::DisableStars() {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (engine::Animator* anim = AnimatorOf(i)) anim->SetBool("Fail", false);
        if (stars[i]) stars[i]->gameObject()->SetActive(false);
    }
}

void StarPreview::SetStars(int starScore) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        engine::GameObject* star = stars[i]->gameObject();
        const bool wasActive = star->activeSelf();
        // With three stars and a score of 2, indices 0 and 1 light up and index 2 goes dark.
        if (static_cast<int>(i) < starScore) {
            if (!wasActive) Burst(i, 5);
            star->SetActive(true);
            if (engine::Animator* anim = AnimatorOf(i)) anim->SetBool("Fail", false);
        } else if (wasActive) {
            if (isAnimated && isActiveAndEnabled())
                starDissapear = StartRoutine(FadeOut(i), "StarPreview.FadeOut");
            else
                star->SetActive(false);
        }
    }
}

engine::Routine StarPreview::FadeOut(size_t star) {
    if (engine::Animator* anim = AnimatorOf(star)) anim->SetBool("Fail", true);
    co_await engine::WaitSeconds(0.1);
    // Index and pointer are tested again, since the list can change while the routine is
    // suspended.
    if (star < stars.size() && stars[star]) stars[star]->gameObject()->SetActive(false);
}
