/*
 * Registers the home's sprites by running the three art registrations in turn.
 */
#include "game/home/draw/HomeSprites.h"

#include "game/home/draw/BouncerArt.h"
#include "game/home/draw/HomeUiArt.h"
#include "game/home/draw/RoomArt.h"

void HomeSprites::Register() {
    RoomArt::Register();
    HomeUiArt::Register();
    BouncerArt::Register();
}
