/*
 * Calls the four sprite groups' registration functions one after another, so one call registers
 * them all.
 */
#include "game/ui/art/GameSprites.h"

#include "game/ui/art/Backdrops.h"
#include "game/ui/art/HudSprites.h"
#include "game/ui/art/RuleIcons.h"
#include "game/ui/art/ScreenSprites.h"

void GameSprites::RegisterAll() {
    RuleIcons::Register();
    HudSprites::Register();
    Backdrops::Register();
    ScreenSprites::Register();
}
