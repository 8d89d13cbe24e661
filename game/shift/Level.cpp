/*
 * Merges saved progress into a level and runs the routine that brings the level up behind a fade;
 * both load paths end in LoadKeys and differ only in the key prefix they hand it.
 */
#include "game/shift/Level.h"
#include "game/save/SaveKeys.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

void Level::LoadKeys(const std::string& prefix) {
    SetBestScore(engine::PlayerPrefs::GetInt(prefix + SaveKeys::bestScoreSuffix));
    const int locked = engine::PlayerPrefs::GetInt(prefix + SaveKeys::lockedSuffix);
    if (locked == 1)
        isLocked = false;
    else if (locked == 2)
        isLocked = true;
}

void Level::Load() {
    LoadKeys(GetSaveKey());
}

void Level::LoadByIndex(int index) {
    LoadKeys(key + std::to_string(index + 1));
}

engine::Routine Level::SetGame(engine::GameObject* level) {
    engine::Animator* fade = this->fade;
    onFadeStarting.Invoke();
    co_await engine::EndOfFrame();
    if (fade) {
        fade->gameObject()->SetActive(true);
        fade->SetBool("Fade", true);
        co_await engine::WaitUntil([fade] {
            engine::AnimatorStateInfo info = fade->GetCurrentAnimatorStateInfo(0);
            return info.IsName("Fade") && info.normalizedTime >= 1.f;
        });
    }
    // Waits until the "Fade" state has played through once, so the swap stays hidden; without a
    // fade it comes one frame after onFadeStarting.
    if (level) level->SetActive(true);
    onLevelShown.Invoke();
    if (restartShift) restartShift();
    if (fade) fade->SetBool("Fade", false);
}
