#include "game/ui/draw/GameSprites.h"

#include "game/ui/draw/Backdrops.h"
#include "game/ui/draw/HomeSprites.h"
#include "game/ui/draw/HudSprites.h"
#include "game/ui/draw/RuleIcons.h"

void GameSprites::RegisterAll() {
    RuleIcons::Register();
    HudSprites::Register();
    HomeSprites::Register();
    Backdrops::Register();
}
