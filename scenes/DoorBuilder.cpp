/*
 * Builds the door first, turns a runtime failure of that step into a data error, then links the
 * rig into the scene and `uim`.
 */
#include "scenes/DoorBuilder.h"

#include "game/door/InputManager.h"
#include "game/ui/UIManager.h"
#include "scenes/RuleBoardBuilder.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/platform/DataError.h"

#include <stdexcept>

DoorRig BuildDoor(scenes_detail::UiBuilder& ui, const DoorRig::Options& options, UIManager& uim) {
    DoorRig door;
    try {
        door = DoorRig::Build(ui.scene(), options);
    } catch (const engine::DataError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw engine::DataError((options.dataDir / "anim").string(), "bouncer hands", e.what());
    }
    door.WireScene(ui.scene());
    uim.id = door.id;
    uim.idFemale = door.idFemale;
    door.input->rulesButton = uim.requirementsButton;
    // Each bouncer's clipboard gets its own board; the clipboards exist only once `DoorRig::Build`
    // has filled `door.input`.
    uim.req = BuildRuleBoard(ui, door.input->clipboardMale);
    uim.reqFemale = BuildRuleBoard(ui, door.input->clipboardFemale);
    return door;
}
