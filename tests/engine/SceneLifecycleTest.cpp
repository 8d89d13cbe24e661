/*
 * Drives a small Scene frame by frame and checks the order of component callbacks, then lookup and
 * transform maths. Probe components append "id.Callback" to the shared gCalls, which the fixture
 * empties before each test, and the tests compare it with an expected sequence. Outside a Build
 * scope, a component added to an active object wakes at once, so tests clear gCalls after setup
 * they do not want to measure.
 */
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> gCalls;

class Probe : public Component {
public:
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}

protected:
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

struct SceneLifecycle : ::testing::Test {
    void SetUp() override {
        gCalls.clear();
        Time::Reset();
    }
};
} // namespace

TEST_F(SceneLifecycle, BuildDefersAwakeUntilEveryReferenceIsWired) {
    Scene s;
    {
        // Holding this object keeps the build open; leaving the block destroys it, and only then
        // do the queued Awake and OnEnable calls run, parent first.
        auto b = s.Build();
        auto* a = s.CreateObject("A");
        a->AddComponent<Probe>("a");
        auto* child = s.CreateObject("B", a);
        child->AddComponent<Probe>("b");
        EXPECT_TRUE(gCalls.empty());
    }
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    gCalls.clear();
    s.Step(0.1f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                "b.LateUpdate"}));
}

TEST_F(SceneLifecycle, InactiveObjectWakesOnFirstActivationAndDisablesWithItsParent) {
    Scene s;
    auto* parent = s.CreateObject("P");
    auto* child = s.CreateObject("C", parent);
    // Deactivated before the component is added, because on an active object the probe would wake
    // inside AddComponent.
    child->SetActive(false);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(gCalls.empty());
    child->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the parent was switched off, so the child's own flag stays true while its effective
    // state is false.
    EXPECT_TRUE(child->activeSelf());
    gCalls.clear();
    s.Step(0.1f);
    EXPECT_TRUE(gCalls.empty()) << "an inactive object is not updated";
}

TEST_F(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Scene s;
    auto* a = s.CreateObject("A");
    a->AddComponent<Probe>("a");
    s.CreateObject("Kid", a)->AddComponent<Probe>("k");
    gCalls.clear();
    s.Destroy(a);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.OnDisable", "k.OnDisable"}));
    // OnDisable has already run, but both objects stay in the scene until the step ends.
    EXPECT_EQ(s.objectCount(), 2u);
    s.Step(0.1f);
    EXPECT_EQ(s.objectCount(), 0u);
    EXPECT_EQ(gCalls.back(), "k.OnDestroy");
}

TEST_F(SceneLifecycle, FindByPathAndTypeAndSiblingOrder) {
    Scene s;
    auto* canvas = s.CreateObject("MainCanvas");
    auto* play = s.CreateObject("BtnPlay", canvas);
    auto* other = s.CreateObject("Other", canvas);
    play->AddComponent<Probe>("p");
    EXPECT_EQ(s.Find("MainCanvas/BtnPlay"), play);
    EXPECT_EQ(s.Find("MainCanvas/Missing"), nullptr);
    EXPECT_EQ(s.FindObjectOfType<Probe>()->id, "p");
    other->transform()->SetSiblingIndex(0);
    EXPECT_EQ(canvas->transform()->GetChild(0), other->transform());
    play->SetActive(false);
    EXPECT_EQ(s.FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(s.FindObjectOfType<Probe>(true), nullptr);
}

TEST_F(SceneLifecycle, WorldPositionFollowsParentRotationAndScale) {
    Scene s;
    auto* p = s.CreateObject("P");
    auto* c = s.CreateObject("C", p);
    p->transform()->SetLocalPosition({1, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 90, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetLocalPosition({0, 0, 1});
    // Scale 2 turns the child's offset into (0, 0, 2), the 90 degree turn about y into (2, 0, 0),
    // and the parent's position adds 1, giving x = 3.
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 3, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    // Setting a world position has to undo the parent's transform: the offset (0, 5, -4) becomes
    // the local position (2, 2.5, 0).
    c->transform()->SetPosition({1, 5, -4});
    Vector3 back = c->transform()->position();
    EXPECT_NEAR(back.y, 5, 1e-5);
    EXPECT_NEAR(back.z, -4, 1e-5);
    // Detaching keeps the world position rather than the local one, and C becomes the second root.
    c->transform()->SetParent(nullptr);
    EXPECT_NEAR(c->transform()->position().z, -4, 1e-5);
    EXPECT_EQ(s.roots().size(), 2u);
}
