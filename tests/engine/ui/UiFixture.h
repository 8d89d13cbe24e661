#pragma once

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"

#include <gtest/gtest.h>

#include <string>

// Small builders for UI trees in tests: a canvas with its raycaster, and boxes placed by their screen
// rectangle (top-left anchored, so the numbers read as what the player sees).
namespace uitest {

inline engine::GameObject* MakeCanvas(engine::Scene& s, const std::string& name, int sortingOrder = 0) {
    auto* o = s.CreateObject(name);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    o->AddComponent<engine::UIRaycaster>();
    return o;
}

/// A child box at `r` relative to its parent's top-left corner, with an Image that catches fingers.
inline engine::GameObject* MakeBox(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                   engine::Rect r) {
    auto* o = s.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->Place({0, 0}, r.size(), r.min());
    o->AddComponent<engine::Image>();
    return o;
}

inline void ExpectRect(engine::Rect actual, engine::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

/// A scene made active for the test and a fresh clock.
struct UiTest : ::testing::Test {
    engine::Scene scene;
    void SetUp() override {
        engine::Time::Reset();
        engine::Scene::SetActive(&scene);
    }
    void TearDown() override { engine::Scene::SetActive(nullptr); }
};

} // namespace uitest
