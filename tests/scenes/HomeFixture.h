#pragma once

#include "tests/scenes/SceneFixture.h"

#include "game/home/BeardsAndGlassesManager.h"
#include "game/home/BouncerLook.h"
#include "game/home/RoomDecorations.h"
#include "game/home/TutorialHome.h"
#include "game/save/SaveManager.h"
#include "scenes/HomeScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <string>

/// The real main scene with the home screens reachable: a test writes the save it starts from, then opens
/// the home screen as the screen flow does.
class HomeFixture : public SceneFixture {
protected:
    void SetUp() override {
        ResetHomeStatics();
        SceneFixture::SetUp();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        ResetHomeStatics();
    }
    static void ResetHomeStatics() {
        BouncerLook::ResetStatics();
        TutorialHome::wasTutorialPlayed = false;
        RoomDecorations::features = {};
        BeardsAndGlassesManager::genderChosen.RemoveAllListeners();
    }

    /// A player who chose the male bouncer and finished the door tutorial.
    void SaveReturningPlayer(int gender = 0) {
        SaveManager::SaveKey("UnlockedGender" + std::to_string(gender), 1);
        SaveManager::SaveKey("Gender", gender);
        SaveManager::SaveTutorial(true);
    }
    void OpenHome() {
        // The scene has started before the flow first opens the home screen.
        Step(1);
        ASSERT_TRUE(HomeScreens::OpenHome(scene()));
        Step(2);
    }
    engine::GameObject* Object(const std::string& path) {
        engine::GameObject* o = scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    /// Presses the button at `path` as the player would; false when it cannot be pressed.
    bool Click(const std::string& path) {
        engine::GameObject* o = Object(path);
        if (!o || !o->activeInHierarchy()) return false;
        auto* b = o->GetComponent<engine::Button>();
        return b && b->Click();
    }
    static engine::GameObject* Child(engine::GameObject* o, int i) {
        return o->transform()->GetChild(i)->gameObject();
    }
};
