#include "game/progression/RandomGift.h"

#include "game/progression/HomeButtonColumn.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredDate.h"
#include "game/services/AdManager.h"
#include "game/widgets/ParticleBurst.h"

#include "engine/platform/DateTime.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace {
const std::string& kKey = SaveKeys::randomGift;
}

void RandomGift::Awake() {
    rewardHook_ = AdManager::hooks.randomGift.Connect([this] { Gift(); });
}

void RandomGift::OnEnable() {
    focus_ = engine::AppEvents::OnApplicationFocus([this](bool focused) {
        if (focused) SetUp();
    });
    SetUp();
}

void RandomGift::OnDisable() {
    focus_ = {};
}

void RandomGift::SetUp() {
    bool show = false;
    const bool tutorialDone = SaveManager::WasTutorialHomePlayed();
    if (rv_randomgiftbox == 0) {
        show = false;
    } else if (const auto next = StoredDate::Load(kKey)) {
        // Only calendar days are compared, so a box due tomorrow evening is there from midnight on. A clock
        // set back before that day keeps the box shut.
        show = engine::DateTime::Today() >= next->Date() && tutorialDone;
    } else if (tutorialDone) {
        // Never scheduled (or a stored moment that does not read): the first box is offered now.
        StoredDate::Save(kKey, engine::DateTime::Now());
        show = true;
    }
    if (gift) gift->SetActive(show);
    HomeButtonColumn::reorderRightButtons.Invoke();
}

void RandomGift::OnGiftClicked() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedAd(AdManager::AdType::randomGift);
}

void RandomGift::Gift() {
    StoredDate::Save(kKey, engine::DateTime::Now().AddDays(engine::Random::Int(1, 2)));
    SaveManager::SaveAndChangeMoney(SaveManager::LoadKey(SaveKeys::money) + moneyGift);
    if (moneyParticles) moneyParticles->Emit(20);
    if (gift) gift->SetActive(false);
    HomeButtonColumn::reorderRightButtons.Invoke();
}
