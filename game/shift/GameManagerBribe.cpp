// The bribe: an extra client steps in front of the queue with a banknote. Taking it goes through a
// rewarded video; the answer moves money and the earnings lines, never the score.
#include "game/shift/GameManager.h"

#include "game/clients/People.h"
#include "game/shift/GameController.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

// Runs one bribe in a shift, from setup to answer. When the level time equals bribeLevelTime, an
// extra client is picked and put in place inactive; OnBeginBribe then walks that client in, and
// half a second later the offer is raised. A yes only requests the video, so the bribe stays open
// until it is accepted or refused. isBribeHappening spans that time, and both endings clear it
// before calling Next(true).
void GameManager::SetBribe() {
    if (bribePerson) bribePerson->gameObject()->SetActive(false);
    bribePerson = nullptr;
    if (!level || level->levelTime != bribeLevelTime) return;
    GameController* gc = GameController::Instance();
    if (!gc) return;
    bribePerson = gc->GetNextFromLastInLevel(clientsInLevel);
    if (!bribePerson) return;
    bribePerson->gameObject()->SetActive(false);
    const float side = xPositionRandom.empty() ? 0.75f : xPositionRandom.back();
    bribePerson->transform()->SetPosition({side + 0.25f, 0.f, distancePeople});
    isBribe = true;
    bribeIndex = engine::Random::Int(3, clientsInLevel - 1);
    bribePerson->isEdgy = true;
}

void GameManager::OnBeginBribe() {
    if (!isBribe || !bribePerson) return;
    isBribeHappening = true;
    bribePerson->gameObject()->SetActive(true);
    bribePerson->SetEdgy();
    engine::Vector3 to = bribePerson->transform()->position();
    // fabs makes the step go towards positive z whatever the sign: with distancePeople at -2, a
    // client parked at z -2 walks to 0.
    to.z += std::fabs(distancePeople);
    to.x = 0;
    engine::Transform* parent = bribePerson->transform()->parent();
    bribePerson->Walk(parent ? parent->InverseTransformPoint(to) : to, false, nullptr, false);
    StartRoutine(ShowBribeSoon(), "GameManager.ShowBribe");
}

engine::Routine GameManager::ShowBribeSoon() {
    co_await engine::WaitSeconds(0.5);
    // The bribe may have been closed during the wait.
    if (!isBribeHappening) co_return;
    ClearBubble();
    onBribeOffered.Invoke(*this);
}

void GameManager::OnBribeYes() {
    if (!isBribeHappening) return;
    onBribeVideoRequested.Invoke(*this);
}

void GameManager::OnBribeAccepted() {
    // Reset before the guard, so the handler is dropped even when the acceptance arrives after the
    // bribe has closed.
    bribeAcceptedHandler.Reset();
    if (!isBribeHappening || isGameOver) return;
    onBribeAnswered.Invoke(true);
    if (bribePerson) bribePerson->Accept();
    isBribeHappening = false;
    didBribeHappen = true;
    bribeAccepted = true;
    Next(true);
}

void GameManager::OnBribeNo() {
    if (!isBribeHappening) return;
    bribeAcceptedHandler.Reset();
    onBribeAnswered.Invoke(false);
    if (bribePerson) bribePerson->Deny();
    bribeAccepted = false;
    isBribeHappening = false;
    didBribeHappen = true;
    Next(true);
}
