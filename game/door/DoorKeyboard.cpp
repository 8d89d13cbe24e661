/*
 * Turns desktop keys into the door's touch actions. Arrow keys are handed to the swipe driver
 * while it is idle, and Tab flips between card and rule board according to the arms animator's
 * "Clipboard" flag, which is the only record of the view read here.
 */
#include "game/door/DoorKeyboard.h"

#include "game/clients/People.h"
#include "game/door/DoorSwipeDriver.h"
#include "game/door/InputManager.h"
#include "game/door/detail/DoorStandIns.h"
#include "game/shift/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"

namespace {
bool RulesLocked() {
    // When the rules button exists its state decides alone; the client's card is consulted only
    // without it, and no client means unlocked.
    if (InputManager* input = InputManager::instance; input && input->rulesButton)
        return !input->rulesButton->interactable;
    const People* door = GameManager::DoorClient();
    return door && !door->correctPhotoID;
}
} // namespace

void DoorKeyboard::ToggleIdAndRules() {
    InputManager* input = InputManager::instance;
    engine::Animator* arms = input ? input->arms() : nullptr;
    if (!arms) return;
    const bool rulesUp = arms->GetBool("Clipboard");
    // The lock is checked only on the way up, so a raised board can always be put down.
    if (rulesUp) {
        if (DoorStandIns::showIdView)
            DoorStandIns::showIdView();
        else
            arms->SetBool("Clipboard", false);
    } else if (!RulesLocked()) {
        if (DoorStandIns::showRulesView)
            DoorStandIns::showRulesView();
        else
            arms->SetBool("Clipboard", true);
    }
}

void DoorKeyboard::Update() {
    engine::Keyboard& keys = engine::Keyboard::main();
    if (DoorSwipeDriver* driver = DoorSwipeDriver::instance; driver && !driver->busy()) {
        // A key pressed while the door is shut is dropped, as a finger's drag would be.
        if (keys.GetKeyDown(engine::Key::Right))
            driver->Begin(DoorSwipeDriver::Direction::Right, false);
        else if (keys.GetKeyDown(engine::Key::Left))
            driver->Begin(DoorSwipeDriver::Direction::Left, false);
    }
    // Tab does not depend on the swipe driver, so it also works during a drag.
    if (keys.GetKeyDown(engine::Key::Tab) && GameManager::ready && !GameManager::isRuleWindowOpen)
        ToggleIdAndRules();
}
