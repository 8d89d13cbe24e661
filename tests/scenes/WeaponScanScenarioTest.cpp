// The weapon scan at the door: a client with a hidden weapon opens the scanner, the lens is dragged over
// the skeleton until the crosshair meets the weapon, and the client is then turned away.
#include "tests/scenes/SceneFixture.h"

#include "game/door/InputManager.h"
#include "game/save/SaveKeys.h"
#include "game/shift/StarRating.h"
#include "game/ui/RulesWindow.h"

#include "engine/anim/Animator.h"
#include "engine/input/Gesture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <set>

namespace {

// Start and current position are the same, so the gesture carries no drag distance.
engine::Gesture At(engine::Vector2 p) {
    engine::Gesture g;
    g.position = p;
    g.startPosition = p;
    return g;
}

/// A tap: the finger goes down and comes up at `p`.
void Tap(engine::Vector2 p) {
    // Each touch call first judges the crosshair where it lay before and then moves the lens to
    // the finger. A tap on the weapon is therefore caught by its lift, or by the start of the next
    // touch, not by the start of the tap itself.
    InputManager::instance->OnTouchStart(At(p));
    InputManager::instance->OnTouchEnd(At(p));
}

/// Ten clients, two of them hiding a weapon.
class WeaponShift : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        return {LevelJson(1, 10, true, {RuleJson("age", 1), RuleJson("xrays", 2)})};
    }

    InputManager& input() { return *InputManager::instance; }
    engine::Vector2 WeaponOnScreen() { return input().weapon->GetWorldPivot(); }
    engine::Vector2 CrosshairOnScreen() {
        return engine::RectTransform::Of(input().target->gameObject())->GetWorldPivot();
    }
    /// Decides correctly every client up to the next one carrying a weapon; whether one came.
    bool DecideUpToTheNextWeapon() {
        // On true the carrier is still at the door with the scanner open, and nothing has been
        // decided about it. The scan must be finished before the next call, which would otherwise
        // return true at once for the same client. The limit of 20 rounds is twice the clients of
        // the shift and keeps a stuck door from looping forever.
        GameManager* gm = GameManager::instance;
        for (int guard = 0; guard < 20; ++guard) {
            if (!WaitForDoor() || gm->isGameOver) return false;
            if (gm->isXRaysOn) return true;
            if (DoorClient()->correct)
                gm->SwipeRight();
            else
                gm->SwipeLeft();
        }
        return false;
    }
    std::string LabelText() {
        return scene().Find("MainCanvas/Scanner/Label")->GetComponent<engine::Text>()->text;
    }
};

// Follows one scan from opening to refusal: swipes are locked, the lens is moved off and then onto
// the weapon, the light turns green, and about a second later the game itself turns the client
// away. No swipe is needed to end a scan.
TEST_F(WeaponShift, AWeaponCarrierOpensTheScannerAndSwipesWaitUntilItsWeaponIsFound) {
    GameManager* gm = OpenLevel(1);
    ASSERT_TRUE(DecideUpToTheNextWeapon());
    People* carrier = DoorClient();
    EXPECT_TRUE(carrier->isXRays);
    EXPECT_FALSE(carrier->correct);
    EXPECT_TRUE(InputManager::IsScanning());
    EXPECT_TRUE(scene().Find("MainCanvas/Scanner")->activeInHierarchy());
    // Kept in a local because the carrier has left the door by the end of the test, when the same
    // body must have dropped the pose.
    engine::Animator* body = carrier->current->anim;
    EXPECT_TRUE(body->GetBool("Scan")) << "the client's body knows the scanner's pose";

    const int attended = GameManager::peopleAttended;
    const int score = GameManager::Score();
    gm->SwipeRight();
    gm->SwipeLeft();
    EXPECT_EQ(GameManager::peopleAttended, attended) << "a swipe during a scan is ignored";

    // The weapon lies still on the screen while the lens moves over it.
    const engine::Vector2 weapon = WeaponOnScreen();
    // The lens rests 200 px off on both axes, about 283 px from the weapon and far outside either
    // catch distance. The checks below show that the crosshair follows the finger while the weapon
    // keeps its place on the screen.
    Tap({weapon.x + 200.f, weapon.y + 200.f});
    EXPECT_FALSE(input().weaponFound());
    EXPECT_NEAR(CrosshairOnScreen().x, weapon.x + 200.f, 0.01f);
    EXPECT_NEAR(WeaponOnScreen().x, weapon.x, 0.01f);
    EXPECT_NEAR(WeaponOnScreen().y, weapon.y, 0.01f);

    // The lens comes to rest on the weapon; the next touch sees it under the crosshair.
    Tap(weapon);
    // One tap is enough: its start still sees the crosshair 283 px away and moves it onto the
    // weapon, and its lift then finds a distance of 0.
    EXPECT_TRUE(input().weaponFound());
    EXPECT_TRUE(input().lightGreen->activeSelf());
    EXPECT_FALSE(input().lightRed->activeSelf());
    EXPECT_EQ(GameManager::peopleAttended, attended) << "the refusal waits a second";

    // A little more than the one second the refusal waits, so it has surely run.
    StepSeconds(1.2f);
    EXPECT_FALSE(InputManager::IsScanning());
    EXPECT_FALSE(gm->isXRaysOn);
    EXPECT_EQ(GameManager::peopleAttended, attended + 1);
    EXPECT_EQ(GameManager::Score(), score) << "a refusal changes no score";
    EXPECT_FALSE(scene().Find("MainCanvas/Scanner")->activeInHierarchy());
    EXPECT_FALSE(body->GetBool("Scan"));

    ASSERT_TRUE(WaitForDoor()) << "the next client comes up to the door";
    EXPECT_FALSE(gm->isGameOver);
}

TEST_F(WeaponShift, ACatchNeedsTwentyPixelsAtTouchStartAndFiveWhileHeldOrLifted) {
    OpenLevel(1);
    ASSERT_TRUE(DecideUpToTheNextWeapon());
    const engine::Vector2 weapon = WeaponOnScreen();
    struct Case {
        float offset;
        bool start, found;
    } cases[] = {{19.f, true, true}, {21.f, true, false}, {4.5f, false, true}, {6.f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << (c.start ? " start" : " held"));
        // A fresh lens position away from the weapon, then one at the offset.
        input().OnTouchStart(At({weapon.x + 300.f, weapon.y}));
        // The hold is judged from the +300 position left by the touch before, so it finds nothing
        // itself, and it leaves the crosshair at the offset. The touch after it goes back to +300,
        // yet is judged at the offset: a start with the crosshair 19 px away lies within the 20
        // and catches.
        input().OnTouchHeld(At({weapon.x + c.offset, weapon.y}));
        ASSERT_FALSE(input().weaponFound());
        if (c.start)
            input().OnTouchStart(At({weapon.x + 300.f, weapon.y}));
        else
            input().OnTouchEnd(At({weapon.x + 300.f, weapon.y}));
        EXPECT_EQ(input().weaponFound(), c.found);
        if (c.found) break;
    }
}

TEST_F(WeaponShift, TheFirstScanTeachesAndLaterOnesOnlySayScan) {
    OpenLevel(1);
    // Whether the scanner teaches hangs on this saved key. It must be unset for the long label and
    // the hint, and is expected to be 1 once the first weapon has been dealt with.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::tutorialScan));
    ASSERT_TRUE(DecideUpToTheNextWeapon());
    EXPECT_EQ(LabelText(), "FIND THE OBJECT");
    engine::GameObject* hint = scene().Find("MainCanvas/Scanner/Hint");
    EXPECT_TRUE(hint->activeSelf());
    const engine::Vector2 weapon = WeaponOnScreen();
    input().OnTouchStart(At({weapon.x + 200.f, weapon.y}));
    EXPECT_FALSE(hint->activeSelf()) << "the hint steps aside while the finger drags";
    input().OnTouchEnd(At({weapon.x + 200.f, weapon.y}));
    EXPECT_TRUE(hint->activeSelf());
    Tap(weapon);
    Tap(weapon);
    // Lets the refusal go through, so that the carrier leaves and the next clients can come up to
    // the second weapon of the shift.
    StepSeconds(1.2f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::tutorialScan), 1);

    ASSERT_TRUE(DecideUpToTheNextWeapon());
    EXPECT_EQ(LabelText(), "SCAN");
    EXPECT_FALSE(hint->activeSelf());
}

/// The levels of the game with a weapon rule, played by sight: every client that may enter is let in,
/// the others turned away, and every weapon is found with the lens.
class GameWeaponLevels : public SceneFixture {};

// Plays each level to its end with no wrong decision. The clients' own correct flag stands in for
// reading the rules, while weapons have to be found by moving the lens, as a player would.
TEST_F(GameWeaponLevels, LevelsWithWeaponsArePlayableByScanningAndEarnThreeStars) {
    for (int n : {19, 20, 32, 37, 47, 52, 56}) {
        SCOPED_TRACE("level " + std::to_string(n));
        GameManager* gm = OpenLevel(n);
        ASSERT_TRUE(gm->FindRule(Rule::RuleType::xrays));
        int scans = 0;
        for (int guard = 0; guard < 40 && !gm->isGameOver; ++guard) {
            ASSERT_TRUE(WaitForDoor());
            // The shift can end while waiting for the door, so this is asked again before a client
            // is taken from it.
            if (gm->isGameOver) break;
            People* c = DoorClient();
            if (gm->isXRaysOn) {
                ++scans;
                // Sweep the lens in taps closer together than the catch of a new touch.
                const engine::Rect r =
                    engine::RectTransform::Of(InputManager::instance->skeleton->gameObject())->GetWorldRect();
                // On a grid of 26 px the point farthest from any tap is the middle of a square, 26
                // * 1.414 / 2 = about 18.4 px away, within the 20 px of a touch start. A tap
                // beside the weapon is thus caught by the start of the next one. Both loops test
                // weaponFound, so that the catch ends the rows too.
                for (float y = r.y; y < r.y + r.height && !InputManager::instance->weaponFound(); y += 26.f)
                    for (float x = r.x; x < r.x + r.width && !InputManager::instance->weaponFound();
                         x += 26.f)
                        Tap({x, y});
                ASSERT_TRUE(InputManager::instance->weaponFound());
                ASSERT_TRUE(StepUntil(120, [&] { return !gm->isXRaysOn; }));
                // No swipe here: the scan turns the client away by itself.
                continue;
            }
            if (c->correct)
                gm->SwipeRight();
            else
                gm->SwipeLeft();
        }
        ASSERT_TRUE(gm->isGameOver);
        EXPECT_GE(scans, 1);
        EXPECT_EQ(GameManager::CurrentStars(), 3);
        StepSeconds(4.5f);
    }
}

} // namespace

namespace {

/// An x-ray night of six pairs inside the club, in the third slot of the first day.
class XRayNight : public CustomLevelsFixture {
protected:
    // Levels 1 and 2 merely fill the slots before the night. Level 3 has 12 clients and six scans,
    // one for each pair.
    std::vector<nlohmann::json> Levels() const override {
        return {LevelJson(1, 6, true, {RuleJson("age", 1)}), LevelJson(2, 6, true, {RuleJson("age", 1)}),
                LevelJson(3, 12, true, {RuleJson("xrays", 6, "", "", "rule_xray")}, "_INSIDE")};
    }
};

TEST_F(XRayNight, EveryPairIsScannedRefusedForTwoPointsAndTheCameraMovesOnToTheNext) {
    // The rules window is still open after this call, so the state before the first scan can be
    // checked. CloseRules below starts the night.
    GameManager* gm = StartLevel(3);
    ASSERT_EQ(GameManager::peopleNumber, 12);
    for (People* p : gm->people) EXPECT_TRUE(p->isXRays);
    EXPECT_TRUE(scene().Find("DanceFloor/Dancers")->activeSelf()) << "the floor is dancing";
    EXPECT_FALSE(InputManager::IsScanning()) << "the rules come first";
    auto* rules = scene().FindObjectOfType<RulesWindow>(true);
    ASSERT_NE(rules, nullptr);
    for (engine::GameObject* hands : {rules->bouncerHands, rules->bouncerHandsFemale}) {
        ASSERT_NE(hands, nullptr);
        EXPECT_FALSE(hands->activeSelf()) << hands->name << " stay away under the rules inside the club";
    }
    CloseRules();
    EXPECT_TRUE(InputManager::IsScanning()) << "the first pair is scanned as soon as the rules close";

    InputManager& input = *InputManager::instance;
    engine::Transform* camera = engine::Camera::main()->transform();
    // Collects the skeleton that carried the weapon in each scan. Two different entries at the end
    // mean that both sides of a pair were used.
    std::set<engine::RectTransform*> sides;
    for (int pair = 0; pair < 6; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        ASSERT_TRUE(StepUntil(600, [] { return InputManager::IsScanning(); }));
        EXPECT_EQ(GameManager::peopleAttended, 2 * pair);
        // The camera goes 3 units further for each pair: z is 10.7 at pair 0, 7.7 at pair 1 and
        // -4.3 at pair 5. The tolerance leaves room for a move that has not quite settled.
        EXPECT_NEAR(camera->position().z, 10.7f - 3.f * static_cast<float>(pair), 0.02f);
        EXPECT_FALSE(input.skeleton->gameObject()->activeSelf());
        EXPECT_TRUE(input.skeleton2->gameObject()->activeSelf());
        EXPECT_TRUE(input.skeleton3->gameObject()->activeSelf());
        // Inside the club the single skeleton of the door is off and two stand side by side. The
        // weapon of a scan is the first child of one of them, so its parent tells the side.
        ASSERT_TRUE(input.weapon ==
                        engine::RectTransform::Of(input.skeleton2->transform()->GetChild(0)->gameObject()) ||
                    input.weapon ==
                        engine::RectTransform::Of(input.skeleton3->transform()->GetChild(0)->gameObject()));
        sides.insert(engine::RectTransform::Of(input.weapon->transform()->parent()->gameObject()));
        // Only the weapon of this scan shows; the other skeleton is clean.
        int shown = 0;
        for (engine::RectTransform* s : {input.skeleton2, input.skeleton3})
            shown += s->transform()->GetChild(0)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);

        // The weapon's place is read anew for each tap. By the second, the crosshair rests where
        // the first put it, and a touch start has the wider catch of 20 px.
        Tap(input.weapon->GetWorldPivot());
        Tap(input.weapon->GetWorldPivot());
        ASSERT_TRUE(input.weaponFound());
        ASSERT_TRUE(StepUntil(120, [&] { return !gm->isXRaysOn; }));
        EXPECT_EQ(GameManager::Score(), 2 * (pair + 1));
        // The count goes 2, 4, 6, 8, 10 over the first five pairs. The last would make it 12, but
        // it stays at 11, one below peopleNumber, while the score does reach 12.
        EXPECT_EQ(GameManager::peopleAttended, std::min(2 * (pair + 1), 11));
        EXPECT_FALSE(input.bouncerArms->gameObject()->activeSelf()) << "no hands inside the club";
    }
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(GameManager::Score(), 12);
    EXPECT_EQ(StarRating::GetXRayStars(12, GameManager::Score()), 3);
    // Each scan takes one index out of the list, so six pairs leave six fewer than there are
    // weapons and none can come up twice.
    EXPECT_EQ(input.weaponIndices.size(), input.weapons.size() - 6) << "each weapon at most once a night";
    EXPECT_EQ(sides.size(), 2u) << "the weapon hides on either side of a pair";
}

} // namespace
