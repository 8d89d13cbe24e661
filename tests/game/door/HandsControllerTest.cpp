/*
 * Loads the hands controller of each bouncer from the data folder and holds both files to the same
 * contract. Parameters are checked by name and type, states by name on the first layer, and then
 * the playback details that the door's dragging and tearing rely on. A renamed state or a changed
 * event in the data fails here.
 */
#include "game/door/InputManager.h"

#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::AnimatorController;

// Both bouncers' hands are data; the code drives them only by these names.
TEST(HandsControllers, CarryEveryNameOfTheHandsContract) {
    for (const char* file : {"BouncerHands.json", "BouncerHandsFemale.json"}) {
        SCOPED_TRACE(file);
        auto c = AnimatorController::LoadFile(std::filesystem::path(VR_DATA_DIR) / "anim" / file);
        ASSERT_NE(c, nullptr);
        struct Param {
            const char* name;
            AnimatorController::ParameterType type;
        };
        for (Param p : {Param{"Clipboard", AnimatorController::ParameterType::Bool},
                        Param{"FakeId", AnimatorController::ParameterType::Bool},
                        Param{"Accept", AnimatorController::ParameterType::Trigger},
                        Param{"Deny", AnimatorController::ParameterType::Trigger},
                        Param{"Window", AnimatorController::ParameterType::Trigger}}) {
            const auto* found = c->FindParameter(p.name);
            ASSERT_NE(found, nullptr) << p.name;
            // The type matters as much as the name: a trigger is used up by the transition it
            // fires, while a bool holds until it is set again.
            EXPECT_EQ(found->type, p.type) << p.name;
        }
        const auto& layer = c->layers.front();
        for (const char* state :
             {InputManager::kCheckId, InputManager::kCheckClipboard, InputManager::kDenyAcceptId,
              InputManager::kDenyAcceptClipboard, InputManager::kDenyFakeId, "ANM_Bouncer_Hands_DenyGuest"})
            EXPECT_NE(layer.FindState(state), nullptr) << state;

        // The scrubbed poses stand still where the finger puts them.
        EXPECT_EQ(layer.FindState(InputManager::kDenyAcceptId)->speed, 0.f);
        // At speed 0 the normalised time stays where the drag put it; any other speed would let
        // the pose drift under a still finger.
        EXPECT_EQ(layer.FindState(InputManager::kDenyAcceptClipboard)->speed, 0.f);

        // The tear comes apart before it is put back, and stays current past its end.
        const auto* tear = layer.FindState(InputManager::kDenyFakeId);
        // The count is asserted because the next lines index both events.
        ASSERT_EQ(tear->events.size(), 2u);
        EXPECT_EQ(tear->events[0].function, "TearFakeID");
        EXPECT_EQ(tear->events[1].function, "ResetTornID");
        EXPECT_LT(tear->events[0].normalizedTime, tear->events[1].normalizedTime);
        for (const auto& t : tear->transitions) EXPECT_GT(t.exitTime, 1.f);
    }
}

} // namespace
