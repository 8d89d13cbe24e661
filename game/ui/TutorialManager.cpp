/*
 * Runs a scripted shift on top of GameManager and leads the player through it with bools on the
 * overlay's animator. Those bools are also the tutorial's state: SwipeRight and SwipeLeft refuse a
 * decision while "Rules" or "ID" is up, and UIManager asks StepName before it accepts a button.
 * Restart reads the saved flag and prepares the run, Next sets the hint for each new client, and
 * OnGameOver saves the tutorial as played. From then on the swipes, queue setup and Next follow
 * the base shift.
 */
#include "game/ui/TutorialManager.h"

#include "game/clients/People.h"
#include "game/save/SaveManager.h"
#include "game/services/Analytics.h"
#include "game/ui/FadeButton.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kSwipeRight = "SwipeRight";
constexpr const char* kSwipeLeft = "SwipeLeft";

} // namespace

TutorialManager* TutorialManager::Running() {
    // The cast gives null both when no shift controller exists and when the current one is of
    // another kind.
    auto* tutorial = dynamic_cast<TutorialManager*>(GameManager::instance);
    return tutorial && !wasTutorialPlayed ? tutorial : nullptr;
}

bool TutorialManager::Overlay(const char* name) const {
    return tutorialAnim && tutorialAnim->GetBool(name);
}

void TutorialManager::SetOverlay(const char* name, bool on) {
    if (tutorialAnim) tutorialAnim->SetBool(name, on);
}

void TutorialManager::SetSwipeHint(bool right) {
    // Both bools are written together, so the hint of the previous client never stays up beside
    // the new one.
    SetOverlay(kSwipeRight, right);
    SetOverlay(kSwipeLeft, !right);
}

void TutorialManager::ShowDoorButtons(bool shown) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The first shift teaches the door's buttons one at a time; the hint and the skip would only distract
    // from it. The pause stays.
    if (ui->btnID) ui->btnID->gameObject()->SetActive(shown);
    if (ui->requirementsButton) ui->requirementsButton->gameObject()->SetActive(shown);
    if (ui->gameplaySkip) ui->gameplaySkip->gameObject()->SetActive(shown);
    if (engine::Transform* hud =
            ui->gameplayCanvas ? ui->gameplayCanvas->transform()->Find("HUD") : nullptr) {
        if (engine::Transform* hint = hud->Find("BtnHint")) hint->gameObject()->SetActive(shown);
        if (engine::Transform* pause = hud->Find("BtnPause")) pause->gameObject()->SetActive(true);
    }
}

void TutorialManager::CountStep() {
    // Counted even when logging is not allowed, so the step numbers do not depend on consent.
    tutorialStep += 1;
    if (SaveManager::MayLogAnalytics()) Analytics::LogEvent("TutorialStep", {{"Step", tutorialStep}});
}

std::string TutorialManager::StepName() const {
    // A flag can still be raised while the overlay is hidden, so visibility is checked before any
    // flag is read.
    if (wasTutorialPlayed || isGameOver || !overlay || !overlay->activeInHierarchy()) return {};
    for (const char* step : {showID, showRules, kSwipeRight, kSwipeLeft})
        if (Overlay(step)) return step;
    return {};
}

void TutorialManager::Restart() {
    wasTutorialPlayed = SaveManager::WasTutorialPlayed();
    // A tutorial left half way starts again from its first client, with nothing of its last steps showing.
    for (const char* b : {kSwipeLeft, kSwipeRight, showRules, showID}) SetOverlay(b, false);
    if (overlay) overlay->SetActive(!wasTutorialPlayed);

    GameManager::Restart();

    if (!wasTutorialPlayed) {
        // The queue is cut to the scripted length once the base restart is done, and the progress
        // bar below is sized from it. With the default orden, two of five clients are turned away,
        // which gives (5 - 2) * 2 = 6.
        peopleNumber = totalSize;
        firstHintPending = true;
        ShowDoorButtons(false);
    }
    if (UIManager* ui = UIManager::Instance())
        ui->InitProgress((peopleNumber - static_cast<int>(incorrectIndexes.size())) * 2);
}

void TutorialManager::RulesClosed() {
    // Only the first closing after a restart gives the hint; opening and closing the rules later
    // in the shift changes nothing here.
    if (!firstHintPending) return;
    firstHintPending = false;
    if (!wasTutorialPlayed && !isGameOver && peopleAttended == 0) SetSwipeHint(!orden.empty() && orden[0]);
}

void TutorialManager::CalculateWrongOnes() {
    if (wasTutorialPlayed) {
        GameManager::CalculateWrongOnes();
        return;
    }
    // Everything from an earlier run is emptied first, since the loop below only appends.
    fightIndex = -1;
    incorrectID = {};
    incorrectRule = {};
    incorrectAge = {};
    incorrectXRay = {};
    incorrectHomeless.clear();
    incorrectDrunk.clear();
    incorrectEdgy.clear();
    incorrectIndexes = {};
    // Every client to turn away is underage: the one rule the first shift teaches.
    for (int i = 0; i < totalSize && i < static_cast<int>(orden.size()); ++i)
        if (!orden[static_cast<size_t>(i)]) {
            // The default orden is false at places 1 and 4, so both lists end up as 1, 4.
            incorrectAge.push_back(i);
            incorrectIndexes.push_back(i);
        }
}

void TutorialManager::AssignClients() {
    GameManager::AssignClients();
    if (wasTutorialPlayed) return;
    // A negative totalSize is raised to 0 before the conversion, because as size_t it would become
    // a huge index and hide nobody. With 12 people and a size of 5, places 5 to 11 are hidden.
    for (size_t i = static_cast<size_t>(std::max(totalSize, 0)); i < people.size(); ++i)
        people[i]->gameObject()->SetActive(false);
}

void TutorialManager::SwipeRight() {
    if (!wasTutorialPlayed) {
        // A swipe the door would not take, or the wrong way, is no step of the tutorial.
        if (!DoorOpen() || peopleAttended >= static_cast<int>(orden.size())) return;
        // While the rule board or ID card is being taught, even the correct swipe is ignored until
        // its button has been pressed.
        if (!orden[static_cast<size_t>(peopleAttended)] || Overlay(showID) || Overlay(showRules)) return;
        SetOverlay(kSwipeRight, false);
        // A list too short for this range leaves the bubble alone rather than index past its end.
        if (messages.size() >= 3) {
            const int r = engine::Random::Int(0, 2);
            SetBubble(engine::Localization::Get(messages[static_cast<size_t>(r)]));
        }
    } else if (!DoorOpen()) {
        return;
    }
    // Reached only by a swipe that passed the checks above, so refused swipes are not counted as
    // steps.
    CountStep();
    GameManager::SwipeRight();
}

void TutorialManager::SwipeLeft() {
    if (!wasTutorialPlayed) {
        if (!DoorOpen() || peopleAttended >= static_cast<int>(orden.size())) return;
        // The mirror of SwipeRight: here a true entry in orden, a client who may enter, makes the
        // swipe the wrong one.
        if (orden[static_cast<size_t>(peopleAttended)] || Overlay(showID) || Overlay(showRules)) return;
        SetOverlay(kSwipeLeft, false);
        if (messages.size() >= 6) {
            const int r = engine::Random::Int(3, 5);
            SetBubble(engine::Localization::Get(messages[static_cast<size_t>(r)]));
        }
    } else if (!DoorOpen()) {
        return;
    }
    CountStep();
    GameManager::SwipeLeft();
}

void TutorialManager::Next(bool movedFromBribe) {
    // The base moves first, so the checks below see the new client and know whether the shift is
    // over.
    GameManager::Next(movedFromBribe);
    if (wasTutorialPlayed) return;
    if (isGameOver) {
        SetOverlay(kSwipeRight, false);
        SetOverlay(kSwipeLeft, false);
        return;
    }
    // Counting from 0, this is the fourth client. Its swipe hint is raised below as well, and
    // StepName reports "Rules" first because it tests that flag before the swipes.
    if (peopleAttended == 3) {
        SetOverlay(showRules, true);
        // The first run hides the door's buttons; the one the hand points at comes now.
        if (UIManager* ui = UIManager::Instance(); ui && ui->requirementsButton)
            ui->requirementsButton->gameObject()->SetActive(true);
    }
    if (peopleAttended >= 0 && peopleAttended < static_cast<int>(people.size()))
        SetSwipeHint(people[static_cast<size_t>(peopleAttended)]->correct);
    engine::Log::Info("People attended " + std::to_string(peopleAttended));
}

void TutorialManager::HideRulesAndShowID() {
    SetOverlay(showRules, false);
    // With the flags swapped, StepName returns "ID" and UIManager::OnClickID accepts the next
    // press.
    SetOverlay(showID, true);
    CountStep();
    if (!wasTutorialPlayed) {
        peopleNumber = totalSize;
        if (overlay) overlay->SetActive(true);
        if (UIManager* ui = UIManager::Instance(); ui && ui->btnID) ui->btnID->gameObject()->SetActive(true);
    } else if (overlay) {
        overlay->SetActive(false);
    }
}

// With both teaching flags down, the swipe hint raised in Next becomes the current step and the
// door takes swipes again.
void TutorialManager::HideID() {
    SetOverlay(showID, false);
    SetOverlay(showRules, false);
    SetOverlay(showID, false);
    CountStep();
    // Both buttons have shown what they do; the rest of the tutorial is the swipes.
    if (!wasTutorialPlayed) ShowDoorButtons(false);
}

void TutorialManager::OnGameOver() {
    const bool wasOver = isGameOver;
    GameManager::OnGameOver();
    // A repeated call stops here, so the save and the analytics event happen once per shift.
    if (wasOver || !isGameOver) return;
    wasTutorialPlayed = true;
    SaveManager::SaveTutorial(true);
    if (overlay) overlay->SetActive(false);
    if (SaveManager::MayLogAnalytics())
        Analytics::LogEvent("TutorialFinished", {{"Step", std::string("TutorialFinished")}});
}
