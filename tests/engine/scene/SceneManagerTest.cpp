// Scenes by build index: the background load held back until activation, the switch and the unload.
#include "engine/scene/SceneManager.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SceneManager;

/// Counts its lifecycle calls, and remembers the scene that was active when it woke.
struct Probe : engine::Component {
    // Static because the build functions create the probes and the probes die with their scenes,
    // while the counts must outlast them. SetUp clears them, or one test's numbers would leak into
    // the next.
    static inline int awakes = 0, updates = 0, destroys = 0;
    static inline engine::Scene* activeAtAwake = nullptr;
    // One letter per wake or destroy, so a test can check which came first and not only how many
    // there were.
    static inline std::string order;
    void Awake() override {
        ++awakes;
        order += "A";
        activeAtAwake = engine::Scene::active();
    }
    void Update() override { ++updates; }
    void OnDestroy() override {
        ++destroys;
        order += "D";
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        Probe::awakes = Probe::updates = Probe::destroys = 0;
        Probe::activeAtAwake = nullptr;
        Probe::order.clear();
        builds = {0, 0};
        // The position in this list is the build index: 0 makes a scene with only a "Logo" object,
        // 1 makes one with a Probe. Each function counts its runs, which shows whether a scene was
        // built again or reused.
        SceneManager::SetBuildSettings({[this](engine::Scene& s) {
                                            ++builds[0];
                                            s.CreateObject("Logo");
                                        },
                                        [this](engine::Scene& s) {
                                            ++builds[1];
                                            s.CreateObject("Main")->AddComponent<Probe>();
                                        }});
    }
    // The manager is static, so scenes left in it would carry over, and the next test's first load
    // would no longer find nothing loaded.
    void TearDown() override { SceneManager::Clear(); }

    // One turn of the main loop. The clock moves before the scenes update, and EndFrame comes
    // last, after the frame's updates have run.
    void Frame() {
        engine::Time::BeginFrame(1.f / 60.f);
        SceneManager::Update();
        SceneManager::EndFrame();
    }

    std::array<int, 2> builds{};
};

TEST_F(SceneManagerTest, ABackgroundLoadWaitsAsleepUntilItsActivationIsAllowed) {
    SceneManager::LoadScene(0);
    ASSERT_EQ(builds[0], 1) << "with nothing loaded the first load is immediate";
    engine::Scene* logo = SceneManager::GetActiveScene();
    ASSERT_NE(logo, nullptr);
    EXPECT_NE(logo->Find("Logo"), nullptr);

    auto op = SceneManager::LoadSceneAdditiveAsync(1);
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    // The build finishes within these frames, as builds[1] shows, and progress then holds at 0.9
    // for as long as activation is withheld.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(builds[1], 1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Probe::awakes, 0) << "built but asleep";
    EXPECT_EQ(Probe::updates, 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), logo) << "the logo stays the running scene";
    // A scene that is built but not yet activated is refused as the active one; the same call
    // succeeds after activation below.
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(1)));

    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Probe::awakes, 1);
    EXPECT_EQ(Probe::activeAtAwake, SceneManager::GetSceneByBuildIndex(1))
        << "a scene's components wake in their own scene";
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByBuildIndex(1)));

    SceneManager::UnloadSceneAsync(0);
    Frame();
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByBuildIndex(1));
    EXPECT_EQ(builds[1], 1) << "the main scene was built once";
    EXPECT_GT(Probe::updates, 0);
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryLoadedSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene(1);
    engine::Scene* first = SceneManager::GetActiveScene();
    EXPECT_EQ(Probe::awakes, 1);
    // Asking for the index that is already running still builds a new scene, so builds[1] ends at
    // 2.
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene(), first) << "the frame that asked finishes in the old scene";
    Frame();
    EXPECT_EQ(Probe::destroys, 1);
    EXPECT_EQ(Probe::awakes, 2);
    // The first A is the immediate load, D the old scene's probe going, and the second A the
    // replacement waking.
    EXPECT_EQ(Probe::order, "ADA") << "the old scene is gone before the new one wakes";
    EXPECT_EQ(builds[1], 2);
    EXPECT_EQ(SceneManager::BuildIndexOf(SceneManager::GetActiveScene()), 1);
}

TEST_F(SceneManagerTest, AMissingBuildIndexLoadsNothing) {
    // Only indices 0 and 1 exist here, so a background load of 7 has no operation to return.
    EXPECT_EQ(SceneManager::LoadSceneAdditiveAsync(7), nullptr);
    SceneManager::LoadScene(-1);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    // Unloading a scene that is not loaded returns an operation already done, not null, so a
    // caller can wait on it in the usual way.
    EXPECT_TRUE(SceneManager::UnloadSceneAsync(3)->isDone());
}

} // namespace
