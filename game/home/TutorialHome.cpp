/*
 * Guides the first visit by hiding the home controls, playing the bubble and hand animations, and
 * waiting for the player to use the shop button. OnEnable prepares the screen and starts the
 * Tutorial routine, which follows the animator's states from step to step. EndTutorial sets the
 * static wasTutorialPlayed flag, and that releases the routine's last wait. Without an animator
 * the state waits pass at once, leaving the timed ones.
 */
#include "game/home/TutorialHome.h"

#include "game/home/RoomDecorations.h"
#include "game/home/RoomTranslate.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
engine::GameObject* Child(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

bool InState(engine::Animator* a, int layer, const char* state) {
    return a && a->GetCurrentAnimatorStateInfo(layer).IsName(state);
}
} // namespace

engine::GameObject* TutorialHome::HomeRow() const {
    engine::Transform* parent = transform()->parent();
    return parent ? Child(Child(parent->gameObject(), 2), 1) : nullptr;
}

engine::GameObject* TutorialHome::HomeControls() const {
    engine::Transform* parent = transform()->parent();
    return parent ? Child(Child(parent->gameObject(), 3), 0) : nullptr;
}

void TutorialHome::OnEnable() {
    // Refreshed from the save at each enable, so the routine cannot find the flag left over from
    // an earlier visit.
    wasTutorialPlayed = SaveManager::HasKey(SaveKeys::tutorialHome);
    if (wasTutorialPlayed) {
        gameObject()->SetActive(false);
        return;
    }
    anim = gameObject()->GetComponent<engine::Animator>();
    // Held still until the splash screen has gone, when the routine plays both layers from their
    // beginning.
    if (anim) anim->SetEnabled(false);
    engine::GameObject* pages = Child(gameObject(), 0);
    if (pages)
        for (int i = 0; i < pages->transform()->childCount(); ++i) Child(pages, i)->SetActive(i == 0);
    // Keeps the room from being dragged until EndTutorial enables it again.
    if (roomTranslate) roomTranslate->SetEnabled(false);
    if (engine::GameObject* row = HomeRow())
        for (int k = 0; k < row->transform()->childCount(); ++k)
            if (k != 1) SetActive(Child(row, k), false);
    if (engine::GameObject* controls = HomeControls())
        for (int k = 0; k < 3; ++k) SetActive(Child(controls, k), false);
    SetActive(Child(gameObject(), 0), false);
    SetActive(Child(gameObject(), 1), false);
    tutorial = StartRoutine(Tutorial(), "TutorialHome.Tutorial");
}

engine::Routine TutorialHome::Tutorial() {
    // A missing splash canvas counts as already gone.
    co_await engine::WaitUntil(
        [this] { return !splashScreenCanvas || !splashScreenCanvas->activeInHierarchy(); });
    co_await engine::WaitSeconds(0.5);
    SetActive(Child(gameObject(), 0), true);
    SetActive(Child(gameObject(), 1), true);
    if (anim) {
        anim->SetEnabled(true);
        anim->Play("BubbleGrow", 0, 0);
        anim->Play("HandIdle", 1, 0);
    }
    co_await engine::WaitUntil([this] { return !anim || InState(anim, 0, "BubbleIdle"); });
    co_await engine::WaitSeconds(1);
    if (anim) anim->SetBool("Next", true);
    co_await engine::WaitUntil([this] { return !anim || InState(anim, 0, "BubbleShrink"); });
    // The shrink state has to be reached first, otherwise the time read would belong to the state
    // before it. At 1 the animation has played through, and the pages are swapped while the bubble
    // is shrunk.
    co_await engine::WaitUntil(
        [this] { return !anim || anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f; });
    if (engine::GameObject* pages = Child(gameObject(), 0)) {
        SetActive(Child(pages, 0), false);
        SetActive(Child(pages, 1), true);
    }
    // Lowered so that the second page stays until the end of the tutorial raises it again.
    if (anim) anim->SetBool("Next", false);
    co_await engine::WaitUntil([this] { return !anim || InState(anim, 0, "BubbleIdle"); });
    co_await engine::WaitSeconds(1);
    if (anim) anim->SetBool("ExitHand", false);
    SetActive(Child(HomeRow(), 0), true);
    // The column was packed without it: the shop button takes its place at the top again, where the hand
    // points.
    RoomDecorations::ReorderRightButtons();
    // Has no time limit: the second page and the hand remain until EndTutorial is called.
    co_await engine::WaitUntil([] { return wasTutorialPlayed; });
    if (anim) {
        anim->SetBool("Next", true);
        anim->SetBool("ExitHand", true);
    }
    co_await engine::WaitUntil([this] { return !anim || InState(anim, 0, "BubbleShrink"); });
    co_await engine::WaitUntil(
        [this] { return !anim || anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f; });
    gameObject()->SetActive(false);
}

// Gives back the first two home controls and the dragging. The flag lets the running routine play
// the closing animation and switch the object off, while the saved key makes later visits skip the
// tutorial in OnEnable.
void TutorialHome::EndTutorial() {
    if (engine::GameObject* controls = HomeControls()) {
        SetActive(Child(controls, 0), true);
        SetActive(Child(controls, 1), true);
    }
    if (roomTranslate) roomTranslate->SetEnabled(true);
    wasTutorialPlayed = true;
    SaveManager::SaveTutorialHome(true);
}
