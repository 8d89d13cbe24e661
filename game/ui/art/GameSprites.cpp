#include "game/ui/art/GameSprites.h"

#include "game/ui/art/Backdrops.h"
#include "game/ui/art/HudSprites.h"
#include "game/ui/art/ResultsSprites.h"
#include "game/ui/art/RuleIcons.h"

void GameSprites::RegisterAll() {
    RuleIcons::Register();
    HudSprites::Register();
    ResultsSprites::Register();
    Backdrops::Register();
}
