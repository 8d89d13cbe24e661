/*
 * Checks ray casts against box and sphere colliders: the nearest hit, the effect of transforms,
 * and layer masks. The fixture holds a scene, Box and Ball place colliders in it, and Forward
 * shoots along +z with the scene passed in explicitly. Objects stay in the scene until the test
 * ends, so the transform test moves to another x for each new shape to keep earlier ones out of
 * the ray.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Picking : ::testing::Test {
    Scene scene;
    // The size is the full edge length, so a unit box at z = 20 has its front face at 19.5.
    GameObject* Box(const char* name, Vector3 at, Vector3 size = {1, 1, 1}) {
        auto* o = scene.CreateObject(name);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    GameObject* Ball(const char* name, Vector3 at, float radius) {
        auto* o = scene.CreateObject(name);
        o->transform()->SetPosition(at);
        o->AddComponent<SphereCollider>()->radius = radius;
        return o;
    }
    std::optional<RaycastHit> Forward(Vector3 from = {}, float maxDistance = 1000,
                                      int mask = Physics::kAllLayers) {
        return Physics::Raycast(from, {0, 0, 1}, maxDistance, mask, &scene);
    }
};

} // namespace

TEST_F(Picking, RayHitsTheNearestCollider) {
    Box("Far", {0, 0, 20});
    auto* ball = Ball("Ball", {0, 0, 10}, 1);
    Box("Near", {0, 0, 5}, {1, 1, 1})->SetActive(false); // inactive: not there
    auto hit = Forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, ball);
    EXPECT_EQ(hit->collider, ball->GetComponent<SphereCollider>());
    // The distance runs to the surface, not the centre: 10 - 1 = 9.
    EXPECT_NEAR(hit->distance, 9, 1e-4f);
    EXPECT_NEAR(hit->point.z, 9, 1e-4f);

    // Disabling only the collider is enough to let the ray through, although the object itself
    // stays active.
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    hit = Forward();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Far");
    EXPECT_NEAR(hit->distance, 19.5f, 1e-4f);

    EXPECT_FALSE(Forward({}, 19));                                                     // beyond the reach
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, -1}, 1000, Physics::kAllLayers, &scene)); // behind
    // A zero direction gives no hit and no error.
    EXPECT_FALSE(Physics::Raycast({}, {0, 0, 0}, 1000, Physics::kAllLayers, &scene));
    EXPECT_FALSE(Forward({0, 0, 20})); // starting inside does not count
}

TEST_F(Picking, CollidersFollowTheirTransform) {
    auto* parent = scene.CreateObject("Parent");
    parent->transform()->SetLocalScale({4, 4, 4});
    auto* child = scene.CreateObject("Child", parent);
    child->transform()->SetLocalPosition({0, 0, 5}); // world z = 20
    auto* box = child->AddComponent<BoxCollider>();
    box->center = {0, 0.5f, 0}; // world y offset 2
    // The parent's scale of 4 makes the unit box 4 deep, so its front face lies at 20 - 2 = 18.
    EXPECT_NEAR(Forward({0, 2, 0})->distance, 18, 1e-3f);
    EXPECT_NEAR(Forward({0, 3.9f, 0})->distance, 18, 1e-3f); // half height 2 around y = 2
    EXPECT_FALSE(Forward({0, 4.1f, 0}));

    // Turned 45 degrees about y, a unit cube shows its edge: the ray meets it sqrt(2)/2 early.
    auto* turned = Box("Turned", {10, 0, 10});
    turned->transform()->SetEulerAngles({0, 45, 0});
    EXPECT_NEAR(Forward({10, 0, 0})->distance, 10 - 0.70710678f, 1e-3f);

    // Non-uniform scale: a sphere takes the largest component.
    auto* ball = Ball("Ball", {-10, 0, 10}, 1);
    ball->transform()->SetLocalScale({1, 3, 1});
    // The radius becomes 1 * 3 = 3, giving 10 - 3 = 7. Using the z scale of 1 would give 9.
    EXPECT_NEAR(Forward({-10, 0, 0})->distance, 7, 1e-3f);
}

TEST_F(Picking, LayerMaskChoosesWhatCanBeHit) {
    auto* near = Box("Near", {0, 0, 5});
    near->layer = 5;
    Box("Far", {0, 0, 10});
    EXPECT_EQ(Forward()->gameObject, near);
    // The layer is a bit index and the mask has one bit per layer. Clearing bit 5 hides the near
    // box and leaves the far one, and a mask of 0 lets nothing be hit.
    EXPECT_EQ(Forward({}, 1000, ~(1 << 5))->gameObject->name, "Far");
    EXPECT_FALSE(Forward({}, 1000, 0));
}
