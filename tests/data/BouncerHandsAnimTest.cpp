// The bouncer's hands as the animation files move them: the hand that holds the clipboard stays down while
// the other sweeps the card away, in both bouncers' files. Its board's corner used to rise into the bottom
// right of the screen during every admission.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

const nlohmann::json& State(const nlohmann::json& controller, const std::string& name) {
    for (const auto& s : controller["layers"][0]["states"])
        if (s["name"] == name) return s;
    static const nlohmann::json none;
    ADD_FAILURE() << "no state " << name;
    return none;
}

/// The highest the left hand goes in a state (its y keys), or the lowest it reaches when `lowest`.
float LeftHandY(const nlohmann::json& state, bool lowest) {
    float y = lowest ? 1e9f : -1e9f;
    for (const auto& t : state["tracks"])
        if (t.value("path", "") == "LeftHand" && t["property"] == "localPosition.y")
            for (const auto& k : t["keys"])
                y = lowest ? std::min(y, k[1].get<float>()) : std::max(y, k[1].get<float>());
    return y;
}

TEST(BouncerHandsAnim, TheClipboardHandStaysBelowItsRestWhileTheCardIsSweptAway) {
    for (const char* file : {"BouncerHands.json", "BouncerHandsFemale.json"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(VR_DATA_DIR) + "/anim/" + file);
        ASSERT_TRUE(in.good());
        const nlohmann::json controller = nlohmann::json::parse(in);
        // Holding up the card, the clipboard hand rests out of sight.
        const float rest = LeftHandY(State(controller, "ANM_Bouncer_Hands_CheckID"), true);
        for (const char* sweep : {"ANM_Bouncer_Hands_Accept", "ANM_Bouncer_Hands_Deny"})
            EXPECT_LE(LeftHandY(State(controller, sweep), false), rest) << sweep;
    }
}

} // namespace
