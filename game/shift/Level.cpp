#include "game/shift/Level.h"

#include "game/shift/GameManager.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

void Level::LoadKeys(const std::string& prefix) {
    SetBestScore(engine::PlayerPrefs::GetInt(prefix + "bestscore"));
    const int locked = engine::PlayerPrefs::GetInt(prefix + "locked");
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
    UIManager* ui = UIManager::Instance();
    engine::Animator* fade = ui ? ui->fade : nullptr;
    if (ui) ui->ChangeFadeColor(engine::Color::black());
    co_await engine::EndOfFrame();
    if (fade) {
        fade->gameObject()->SetActive(true);
        fade->SetBool("Fade", true);
        co_await engine::WaitUntil([fade] {
            engine::AnimatorStateInfo info = fade->GetCurrentAnimatorStateInfo(0);
            return info.IsName("Fade") && info.normalizedTime >= 1.f;
        });
    }
    if (level) level->SetActive(true);
    if (ui) ui->ShowGameplay();
    if (gameManager) gameManager->Restart();
    if (fade) fade->SetBool("Fade", false);
}
