#include "game/ui/audio/GameSounds.h"
#include "game/shift/GameManager.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Id.h"
#include "game/clients/People.h"
#include "game/door/CameraController.h"
#include "game/door/CameraVibration.h"
#include "game/door/InputManager.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/JobOffers.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MoneyCounter.h"
#include "game/save/SaveManager.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/services/Attribution.h"
#include "game/services/RatingPrompt.h"
#include "game/shift/GameController.h"
#include "game/shift/GameplayVisualAid.h"
#include "game/shift/Requirements.h"
#include "game/shift/RulesWindow.h"
#include "game/shift/StarPreview.h"
#include "game/shift/StarSystem.h"
#include "game/shift/detail/Localize.h"
#include "game/ui/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

const engine::Vector3 kCameraStart{0.f, 2.55f, 10.7f};

void SetHintBool(const char* name, bool value) {
    if (AdManager* ads = AdManager::Instance(); ads && ads->hintSystem) ads->hintSystem->SetBool(name, value);
}

bool FemaleBouncer() {
    return engine::PlayerPrefs::GetInt("Gender") == 1;
}

} // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

void GameManager::ResetStatics() {
    instance = nullptr;
    peopleNumber = 0;
    peopleCopy.clear();
    peopleAttended = 0;
    ready = false;
    isRuleWindowOpen = true;
    incorrectIndexes.clear();
    _score = 0;
    fightIndex = -1;
    didFightHappen = false;
    visualAids.clear();
    rv_hint = 1;
    hint = 0;
}

void GameManager::Awake() {
    instance = this;
    level = gameObject()->GetComponent<Level>();
    if (engine::Scene* s = scene()) camController = s->FindObjectOfType<CameraController>(true);
}

void GameManager::OnEnable() {
    instance = this;
}

void GameManager::OnDisable() {
    StopAllRoutines();
    if (UIManager* ui = UIManager::Instance(); ui && ui->hideFightCanvas.IsRunning())
        ui->StopRoutine(ui->hideFightCanvas);
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetLocalPosition(kCameraStart);
}

void GameManager::SetScore(int value) {
    if (UIManager* ui = UIManager::Instance()) ui->SetProgress(value);
    _score = value;
}

Level::LEVELTIME GameManager::getInstanceLevel() {
    if (instance && instance->level) return instance->level->levelTime;
    return Level::LEVELTIME::_01_9pm;
}

const Rule* GameManager::FindRule(Rule::RuleType t) const {
    for (const Rule& r : rules)
        if (r.ruleType == t) return &r;
    return nullptr;
}

bool GameManager::AreThereDrunksOnThisLevel() const {
    return std::any_of(rules.begin(), rules.end(), [](const Rule& r) {
        return r.ruleType == Rule::RuleType::drunk && r.characterNumber > 0;
    });
}

void GameManager::SetBubble(const std::string& text) {
    if (!image) return;
    engine::Transform* t = image->transform();
    if (t->childCount() > 0)
        if (auto* label = t->GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->text = text;
    if (auto* anim = image->gameObject()->GetComponent<engine::Animator>()) anim->SetTrigger("Boing");
}

void GameManager::Restart() {
    UIManager* ui = UIManager::Instance();
    GameController* gc = GameController::Instance();

    if (AdManager* ads = AdManager::Instance(); ads && ads->gameplayFooter)
        ads->gameplayFooter->SetActive(true);

    didFightHappen = false;
    visualAids.clear();
    hint = 0;
    if (particlesFight) particlesFight->SetActive(false);
    CameraController::currentPosIndex = 0;

    if (InputManager* input = InputManager::instance) {
        const bool female = FemaleBouncer();
        if (input->clipboardFemale) input->clipboardFemale->SetActive(female);
        if (input->clipboardMale) input->clipboardMale->SetActive(!female);
    }

    if (endFight.IsRunning()) StopRoutine(endFight);
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetLocalPosition(kCameraStart);

    correctOrder.clear();
    peopleAttended = 0;
    SetScore(0);
    ready = true;
    isXRaysOn = isBribe = isBribeHappening = didBribeHappen = bribeAccepted = false;
    drunksEntered = 0;
    didFightHappen = isFightOn = isGameOver = false;

    people = gc ? gc->GetLevelClient(clientsInLevel) : std::vector<People*>{};
    peopleNumber = static_cast<int>(people.size());
    if (gc && level) gc->SetLandscape(level->levelTime);

    for (People* p : people) {
        p->StopAllRoutines();
        // A client still leaving from the last shift would switch itself off at the end of its exit
        // animation, in the middle of this shift; its animations start afresh instead.
        for (engine::Animator* a : p->gameObject()->GetComponentsInChildren<engine::Animator>(true))
            a->Rebind();
        p->OnGameOver();
        p->Undress();
        p->ResetClothes();
        p->isXRays = false;
        if (p->current && p->current->charProperty) p->current->charProperty->m_isDrunk = false;
    }
    peopleCopy = people;

    if (ui) {
        if (ui->req) ui->req->Set(accept, rules);
        if (ui->reqFemale) ui->reqFemale->Set(accept, rules);
        ui->HideIDReq();
        if (ui->visualAid) ui->visualAid->SetFromRules(accept, this);
        if (ui->rulesWindow) ui->rulesWindow->Open();
    }

    int limit = 0;
    if (level && level->levelTime == Level::LEVELTIME::_INSIDE) {
        AssignClientsInside();
        limit = peopleNumber;
    } else {
        AssignClients();
        limit = (peopleNumber - static_cast<int>(incorrectIndexes.size())) * 2;
    }

    if (ui) {
        ui->InitProgress(limit);
        if (ui->scoreWindow) ui->scoreWindow->Hide();
        if (ui->rulesWindow) ui->rulesWindow->Open();
    }
}

void GameManager::SwipeRight() {
    if (!ready || isGameOver || isRuleWindowOpen || isFightOn || isBribeHappening || isXRaysOn) return;
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    if (messages.size() >= 7)
        SetBubble(shift_detail::Localize(messages[static_cast<size_t>(engine::Random::Int(0, 2))]));

    People* c = peopleCopy[static_cast<size_t>(peopleAttended)];
    if (c->correct) {
        SetScore(Score() + 2);
        correctOrder.push_back(true);
        GameSounds::Play(GameSounds::Effect::Admit);
    } else {
        SetScore(Score() - 2);
        GameSounds::Play(GameSounds::Effect::WrongAdmission);
        if (people[static_cast<size_t>(peopleAttended)]->isDrunk) drunksEntered += 1;
        if (messages.size() >= 7) SetBubble("<color=#FF0078>" + shift_detail::Localize(messages[6]));
        correctOrder.push_back(false);
        if (CameraVibration* shake = CameraVibration::instance; shake && shake->isActiveAndEnabled()) {
            shake->camStartPosition = shake->transform()->localPosition();
            if (shake->vibrationCamera.IsRunning()) shake->StopRoutine(shake->vibrationCamera);
            shake->vibrationCamera =
                shake->StartRoutine(shake->VibrationCamera(c->visualAid), "VibrationCamera");
        }
    }
    c->Accept();
    Next(false);
}

void GameManager::SwipeLeft() {
    if (!ready || isGameOver || isRuleWindowOpen || isFightOn || isBribeHappening || isXRaysOn) return;
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    if (messages.size() >= 7)
        SetBubble(shift_detail::Localize(messages[static_cast<size_t>(engine::Random::Int(3, 5))]));
    GameSounds::Play(GameSounds::Effect::Refuse);

    People* c = peopleCopy[static_cast<size_t>(peopleAttended)];
    c->Deny();
    if (DailyQuest::instance && !c->correctPhotoID)
        DailyQuest::instance->ProgressChallenge(DailyChallenges::RejectFakeId);
    Next(false);
}

void GameManager::SwipeLeftXRay() {
    SwipeLeft();
}

void GameManager::NextInXRay() {
    Next(false);
}

void GameManager::Next(bool movedFromBribe) {
    SetHintBool("SwipeRight", false);
    SetHintBool("SwipeLeft", false);
    hint -= 1;

    if (UIManager* ui = UIManager::Instance(); ui && ui->starPreview)
        ui->starPreview->SetStars(StarSystem::GetStars());

    if (!movedFromBribe) peopleAttended += 1;
    OnGameOver();
    ready = false;

    if (bribeIndex == peopleAttended && isBribe && !isBribeHappening && !didBribeHappen) {
        OnBeginBribe();
        return;
    }

    const float step = std::fabs(distancePeople);
    auto forward = [step](People* p) {
        engine::Vector3 to = p->transform()->position();
        to.z += step;
        return to;
    };
    // Walk targets are local positions; the pool's parent may sit anywhere.
    auto toLocal = [](People* p, engine::Vector3 world) {
        engine::Transform* parent = p->transform()->parent();
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    for (int k = std::max(peopleAttended, 0); k < static_cast<int>(people.size()); ++k) {
        People* p = people[static_cast<size_t>(k)];
        engine::Vector3 to = forward(p);
        if (k == peopleAttended) {
            to.x = 0;
            p->Walk(
                toLocal(p, to), true, [this] { Ready(); }, false);
        } else {
            p->Walk(toLocal(p, to), false, nullptr, p->isFighter);
        }
        People* copy = peopleCopy[static_cast<size_t>(k)];
        if (copy->isFighter && copy->fightPartner)
            copy->fightPartner->Walk(toLocal(copy->fightPartner, forward(copy->fightPartner)), false, nullptr,
                                     false);
    }
}

void GameManager::Ready() {
    ready = true;
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    People* door = peopleCopy[static_cast<size_t>(peopleAttended)];
    UIManager* ui = UIManager::Instance();
    if (door->correctPhotoID) {
        if (ui) ui->UnlockRequirements();
    } else {
        engine::Animator* arms = InputManager::instance ? InputManager::instance->bouncerArms : nullptr;
        if (arms && arms->GetBool("Clipboard")) arms->SetBool("Clipboard", false);
        if (ui) ui->LockRequirements();
    }
    door->transform()->SetLocalEulerAngles({0, 0, 0});
    LoadId(peopleAttended);
    StartXRays();
    if (hint > 0) {
        SetHintBool(door->correct ? "SwipeRight" : "SwipeLeft", true);
        hint -= 1;
    }
}

void GameManager::CheckFakeOnFirst() {
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (peopleCopy[static_cast<size_t>(peopleAttended)]->correctPhotoID)
        ui->UnlockRequirements();
    else
        ui->LockRequirements();
}

void GameManager::LoadId(int personNumber) {
    if (!instance || personNumber < 0 || personNumber >= static_cast<int>(peopleCopy.size())) return;
    Id* view = FemaleBouncer() ? instance->idFemale : instance->id;
    if (!view || !instance->isActiveAndEnabled()) return;
    instance->StartRoutine(view->LoadID(peopleCopy[static_cast<size_t>(personNumber)]), "LoadID");
}

void GameManager::StartXRays() {
    if (!instance || instance->isXRaysOn) return;
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    if (!peopleCopy[static_cast<size_t>(peopleAttended)]->isXRays) return;
    // The weapon scanner does not exist yet: an x-ray client is judged like any other wrong client.
}

void GameManager::EndXRays() {
    if (!instance) return;
    if (DailyQuest::instance) DailyQuest::instance->ProgressChallenge(DailyChallenges::FindWeapons);
    instance->isXRaysOn = false;
    if (instance->level && instance->level->levelTime == Level::LEVELTIME::_INSIDE)
        instance->SwipeLeftXRay();
    else
        instance->SwipeLeft();
    LoadId(peopleAttended);
}

void GameManager::EndXRaysStandalone() {
    if (!instance) return;
    if (DailyQuest::instance) DailyQuest::instance->ProgressChallenge(DailyChallenges::FindWeapons);
    instance->isXRaysOn = false;
    instance->SwipeLeftXRay();
    LoadId(peopleAttended);
}

int GameManager::SetFight() {
    return engine::Random::Int(5, peopleNumber - 1);
}

void GameManager::BeginFight() {
    // Fights are not built yet: the fighter walks up with the queue and is judged at the door.
}

void GameManager::SetBribe() {
    // Bribes are not built yet: no shift offers one.
    isBribe = false;
}

void GameManager::OnBeginBribe() {}

void GameManager::OnGameOver() {
    if (isGameOver || peopleAttended < peopleNumber) return;

    SetHintBool("Hide", true);

    const bool inside = level && level->levelTime == Level::LEVELTIME::_INSIDE;
    // The last slot of a day (the 3 am level, or the x-ray night that takes its place) ends the day.
    if (level &&
        (level->levelTime == Level::LEVELTIME::_03_3am || level->levelTime == Level::LEVELTIME::_INSIDE)) {
        // The day is over: its job offer is used up.
        const std::string day = std::to_string(level->levelDay - 1);
        engine::PlayerPrefs::DeleteKey(SaveManager::joStarValueKey + day);
        engine::PlayerPrefs::DeleteKey(SaveManager::joMinPaymentKey + day);
        engine::PlayerPrefs::DeleteKey(SaveManager::joMaxPaymentKey + day);
    }

    if (!RatingPrompt::HasRatedAnyVersion()) RatingPrompt::LogSignificantEvent();

    peopleAttended = peopleNumber - 1;
    isGameOver = true;
    LevelSelection::levelsForBonus += 1;

    if (level) {
        static constexpr int kMilestones[] = {1, 5, 10, 15, 20, 25, 30, 50, 60};
        bool milestone = std::find(std::begin(kMilestones), std::end(kMilestones), level->levelNo) !=
                         std::end(kMilestones);
        if (milestone && !engine::PlayerPrefs::HasKey(level->GetSaveKey() + "Stars") &&
            engine::PlayerPrefs::GetInt("Analytics") == 0) {
            Attribution::TrackEvent(Attribution::levelCompleteToken,
                                    {{"LevelNumber", std::to_string(level->levelNo)}});
            Analytics::LogEvent("Level Complete", {{"Level", level->levelNo}, {"Score", level->bestScore}});
        }
    }

    LevelSelection* selection = LevelSelection::Instance();
    if (selection && level) selection->SetLastLevelPlayed(level->levelNo);
    const int stars = inside ? StarSystem::GetXRayStars() : StarSystem::GetStars();
    if (selection) selection->SaveCurrentLevel(stars);

    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowGameOver();
    ScoreWindow* window = ui ? ui->scoreWindow : nullptr;

    if (window && window->earningsWindow) {
        if (inside)
            window->earningsWindow->SetXRay();
        else
            window->earningsWindow->SetAll(stars * JobOffers::starValue, bribeAccepted, didBribeHappen,
                                           bribeAmount, didFightHappen,
                                           fightSuccess ? fightAmount : fightFail,
                                           AreThereDrunksOnThisLevel(), drunksEntered > 0, drunksAmount);
    }

    const bool perfect = std::all_of(correctOrder.begin(), correctOrder.end(), [](bool ok) { return ok; });

    if (inside) {
        if (window && window->resultsWindow) window->resultsWindow->SetXRay();
        Level* current = selection ? selection->GetCurrentLevel() : nullptr;
        if (!current) current = level;
        const std::string starsKey = "Level" + std::to_string(current ? current->levelNo : 0) + "Stars";
        const int counted = SaveManager::LoadKey(starsKey);
        if (stars >= counted) {
            SaveManager::SaveKey("StarCount", SaveManager::LoadKey("StarCount") + (stars - counted));
            SaveManager::SaveKey(starsKey, stars);
        }
    } else if (window && window->resultsWindow) {
        const bool unlockedBeard =
            SaveManager::LoadKey("Beard") != 0 || SaveManager::LoadKey("HairStyleFem") != 0;
        const bool unlockedGlasses =
            SaveManager::LoadKey("Glasses") != 0 || SaveManager::LoadKey("GlassesFem") != 0;
        window->resultsWindow->SetAll(stars, perfect ? 1 : 0, unlockedBeard, unlockedGlasses);
    }

    if (window && window->gameOverStar) window->gameOverStar->SetStars(stars);

    if (MoneyCounter* money = MoneyCounter::instance) {
        if (money->gameplayAnimator) {
            if (auto* rect = money->gameplayAnimator->gameObject()->GetComponent<engine::RectTransform>())
                rect->anchoredPosition.y = -140.3f;
            money->gameplayAnimator->SetBool("Enter", true);
        }
        if (money->gameplayStarAnimator) money->gameplayStarAnimator->SetBool("Enter", true);
    }

    for (People* p : people)
        if (p->gameObject()->activeInHierarchy()) p->OnGameOver();
}
