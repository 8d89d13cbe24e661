#pragma once

#include "scenes/ClientPrefab.h"
#include "game/clients/Id.h"
#include "game/clients/People.h"
#include "scenes/DoorRig.h"
#include "game/door/InputManager.h"
#include "game/door/detail/DoorStandIns.h"
#include "game/shift/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/input/Gesture.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A shift controller that records the decisions it receives. By default a decision moves the door on to
/// the next client and shuts it, as the real queue's walk would, so that a test sees which card loads next.
class RecordingShift : public GameManager {
public:
    int rights = 0, lefts = 0, readies = 0;
    bool advance = true;

    void SwipeRight() override {
        ++rights;
        Advance();
    }
    void SwipeLeft() override {
        ++lefts;
        Advance();
    }
    void Ready() override { ++readies; }

private:
    void Advance() {
        if (!advance) return;
        GameManager::peopleAttended += 1;
        GameManager::ready = false;
    }
};

/// The door alone: the camera where the main scene has it, the whole door rig, a recording shift
/// controller and a short queue of clients, stepped frame by frame as the app does (clock, keys, touches,
/// then the scene).
class DoorFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        testsupport::ResetGameGlobals(1234);
        scene_ = std::make_unique<engine::Scene>();
        engine::Scene::SetActive(scene_.get());
        {
            auto build = scene_->Build();
            cameraObject = scene_->CreateObject("Main Camera");
            cameraObject->tag = "MainCamera";
            cameraObject->transform()->SetLocalPosition({0.f, 2.55f, 10.7f});
            cameraObject->transform()->SetLocalEulerAngles({8.f, 180.f, 0.f});
            camera = cameraObject->AddComponent<engine::Camera>();
            camera->fieldOfView = 50.f;
            gameplay = scene_->CreateObject("Gameplay");
            shift = scene_->CreateObject("Level 1")->AddComponent<RecordingShift>();
            engine::GameObject* queue = scene_->CreateObject("Clients");
            for (int i = 0; i < 4; ++i)
                clients.push_back(
                    BuildClient(*scene_, queue, "Client " + std::to_string(i))->GetComponent<People>());
        }
        DoorRig::Options o;
        o.dataDir = VR_DATA_DIR;
        o.camera = cameraObject;
        o.gameplayCanvas = gameplay;
        o.touchThreshold = 1.f;
        rig = DoorRig::Build(*scene_, o);
        input = rig.input;

        const char* names[] = {"Ada Okafor", "Bruno Sato", "Chen Varga", "Dara Moreau"};
        for (size_t i = 0; i < clients.size(); ++i) {
            People* p = clients[i];
            p->Init(i % 2 ? People::Gender::male : People::Gender::female, 25 + static_cast<int>(i), false);
            p->_name = names[i];
            p->correct = true;
        }
        GameManager::peopleCopy = clients;
        GameManager::peopleNumber = static_cast<int>(clients.size());
        GameManager::peopleAttended = 0;
        GameManager::ready = true;
        GameManager::isRuleWindowOpen = false;
        Frames(3);
    }

    void TearDown() override {
        scene_.reset();
        testsupport::ReleaseGameGlobals();
    }

    /// One frame as the app runs it.
    void Frame() {
        engine::Time::BeginFrame(kDt);
        engine::Keyboard::main().Update();
        engine::TouchInput::main().Update(scene_.get());
        scene_->Update();
        scene_->EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    /// Frames until `done` holds, at most `maxFrames`; whether it came to hold.
    template <class F> bool FramesUntil(int maxFrames, F done) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    /// A free gesture on the door screen whose projection 10 units in front of the camera lies `dx` world
    /// units along x from where a drag that starts at the screen's centre line began.
    engine::Gesture DragGesture(float dx) const {
        const engine::Vector2 start{540.f, 1150.f};
        engine::Vector3 w = camera->ScreenToWorldPoint({start.x, start.y, InputManager::kDragDistance});
        w.x += dx;
        engine::Vector3 s = camera->WorldToScreenPoint(w);
        engine::Gesture g;
        g.startPosition = start;
        g.position = {s.x, s.y};
        return g;
    }
    /// The door input's whole drag, fed straight to its handlers: start, one held frame, release.
    void Drag(float dx, bool release = true) {
        input->OnTouchStart(DragGesture(0.f));
        input->OnTouchHeld(DragGesture(dx));
        if (release) input->OnTouchEnd(DragGesture(dx));
    }

    engine::Animator* arms() const { return rig.arms; }
    engine::AnimatorStateInfo ArmsState() const { return rig.arms->GetCurrentAnimatorStateInfo(0); }
    People* DoorClient() const {
        return GameManager::peopleCopy[static_cast<size_t>(GameManager::peopleAttended)];
    }
    engine::Scene& scene() { return *scene_; }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* gameplay = nullptr;
    RecordingShift* shift = nullptr;
    std::vector<People*> clients;
    DoorRig rig;
    InputManager* input = nullptr;

private:
    std::unique_ptr<engine::Scene> scene_;
};
