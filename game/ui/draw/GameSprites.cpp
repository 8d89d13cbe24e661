/*
 * Registers the sprites of seven groups by calling each group's own Register; DailyArt is not
 * among them and needs its own call.
 */
#include "game/ui/draw/GameSprites.h"

#include "game/ui/draw/Backdrops.h"
#include "game/ui/draw/FlowSprites.h"
#include "game/ui/draw/HudSprites.h"
#include "game/ui/draw/ResultsSprites.h"
#include "game/ui/draw/RuleIcons.h"
#include "game/ui/draw/ScreenSprites.h"
#include "game/ui/draw/TutorialSprites.h"

void GameSprites::RegisterAll() {
    RuleIcons::Register();
    HudSprites::Register();
    ResultsSprites::Register();
    ScreenSprites::Register();
    FlowSprites::Register();
    Backdrops::Register();
    TutorialSprites::Register();
}
