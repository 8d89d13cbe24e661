/*
 * Shows a rating as a row of star images, either at once or as a timed sequence. On an animated
 * display SetStars starts Animation, which walks the row twice: first to burst and mark the earned
 * stars, then, after the guests are sent out, to set the sprites and raise onStarLit. The mark
 * travels between the walks in the animator's "Success" bool, or in a local flag where a star has
 * no animator.
 */
#include "game/widgets/StarSystem.h"

#include "game/widgets/ParticleBurst.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

#include <algorithm>

int StarSystem::GetStars(int starScore) {
    return std::clamp(starScore, 0, static_cast<int>(stars.size()));
}

engine::Animator* StarSystem::AnimatorOf(size_t star) const {
    return star < stars.size() && stars[star] ? stars[star]->gameObject()->GetComponent<engine::Animator>()
                                              : nullptr;
}

void StarSystem::Burst(size_t star, int count) const {
    if (star >= stars.size() || !stars[star]) return;
    if (auto* burst = stars[star]->gameObject()->GetComponentInChildren<ParticleBurst>(true))
        burst->Emit(count);
}

void StarSystem::SetStars(int starScore) {
    if (isAnimated) {
        StartRoutine(Animation(starScore), "StarSystem.Animation");
        return;
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        const bool lit = static_cast<int>(i) < starScore;
        stars[i]->sprite = lit ? on : off;
        stars[i]->color = lit ? engine::Color::white() : colorOff;
    }
}

engine::Routine StarSystem::Animation(int starScore) {
    // Whether a star was lit is kept on its animator; a star without one remembers it here.
    std::vector<bool> success(stars.size(), false);
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Animator* anim = AnimatorOf(i);
        if (static_cast<int>(i) < starScore) {
            Burst(i, 5);
            if (anim) anim->SetBool("Success", true);
            success[i] = true;
            // Only earned stars wait here. With two of three earned this walk takes 0.7 seconds,
            // and the first onStarLit follows the two pauses below, at about 2.05 seconds.
            co_await engine::WaitSeconds(0.35);
        } else if (anim) {
            anim->SetBool("Success", false);
        }
    }
    co_await engine::WaitSeconds(1.0);
    if (guestParent)
        for (engine::Transform* guest : guestParent->children())
            if (auto* anim = guest->gameObject()->GetComponent<engine::Animator>())
                anim->SetBool("Out", true);
    co_await engine::WaitSeconds(0.35);

    int count = 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Animator* anim = AnimatorOf(i);
        // A null slot below the score has no animator, so its local flag still counts it and
        // raises the signal.
        const bool lit = anim ? anim->GetBool("Success") : success[i];
        if (lit) {
            if (stars[i]) stars[i]->sprite = on;
            ++count;
            // Passes the running total, so two lit stars raise 1 and then 2; a listener must not
            // add these values up.
            onStarLit.Invoke(count);
        } else if (stars[i]) {
            stars[i]->sprite = off;
        }
        co_await engine::WaitSeconds(0.35);
    }
}
