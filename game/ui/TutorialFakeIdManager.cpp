/*
 * Adds a swipe-left hint to the ordinary shift run by GameManager. Ready raises the hint for a
 * door client whose photo ID is wrong, and either swipe clears it. The end of the shift saves the
 * tutorial as played, after which Ready and Next raise no more hints.
 */
#include "game/ui/TutorialFakeIdManager.h"

#include "game/clients/People.h"
#include "game/save/SaveManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr const char* kSwipeLeft = "SwipeLeft";
}

TutorialFakeIdManager::~TutorialFakeIdManager() {
    // Another instance may have registered itself in Restart, so the pointer is cleared only if it
    // still names this one.
    if (tutorialInstance == this) tutorialInstance = nullptr;
}

void TutorialFakeIdManager::SetSwipeLeft(bool on) {
    if (tutorialAnim) tutorialAnim->SetBool(kSwipeLeft, on);
}

bool TutorialFakeIdManager::ShowsHint() const {
    return !wasTutorialPlayed && !isGameOver && tutorialAnim && tutorialAnim->GetBool(kSwipeLeft) &&
           overlay && overlay->activeInHierarchy();
}

void TutorialFakeIdManager::Restart() {
    tutorialInstance = this;
    wasTutorialPlayed = SaveManager::WasTutorialFakeIDPlayed();
    if (overlay) overlay->SetActive(true);
    SetSwipeLeft(false);
    GameManager::Restart();
}

void TutorialFakeIdManager::Next(bool movedFromBribe) {
    if (!wasTutorialPlayed) {
        // Looked up before the base call moves the queue on; an index outside the list gives null,
        // which clears the hint.
        const People* decided = peopleAttended >= 0 && peopleAttended < static_cast<int>(people.size())
                                    ? people[static_cast<size_t>(peopleAttended)]
                                    : nullptr;
        SetSwipeLeft(decided && !decided->correctPhotoID);
    }
    GameManager::Next(movedFromBribe);
}

void TutorialFakeIdManager::SwipeLeft() {
    GameManager::SwipeLeft();
    SetSwipeLeft(false);
}

void TutorialFakeIdManager::SwipeRight() {
    GameManager::SwipeRight();
    SetSwipeLeft(false);
}

void TutorialFakeIdManager::Ready() {
    GameManager::Ready();
    if (wasTutorialPlayed || isGameOver) return;
    if (const People* door = DoorClient(); door && !door->correctPhotoID) SetSwipeLeft(true);
}

void TutorialFakeIdManager::OnGameOver() {
    const bool wasOver = isGameOver;
    GameManager::OnGameOver();
    // Lets the ending run once, and only if the base call really ended the game.
    if (wasOver || !isGameOver) return;
    wasTutorialPlayed = true;
    SaveManager::SaveTutorialFakeID(true);
    SetSwipeLeft(false);
}
