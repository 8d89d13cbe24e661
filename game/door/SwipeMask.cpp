/*
 * Turns a swipe position into a localised word and a mask that is either full or empty.
 */
#include "game/door/SwipeMask.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SwipeMask::UpdateMask(float touch) {
    // Both bounds are exclusive: exactly 0.47 already shows NO and exactly 0.53 shows YES.
    if (touch > kNeutralLow && touch < kNeutralHigh) {
        Resetear();
        return;
    }
    const bool yes = touch > 0.5f;
    if (text) text->text = engine::Localization::Get(yes ? "YES" : "NO") + "!";
    if (image) {
        image->sprite = yes ? yesMask : noMask;
        image->SetFillAmount(1);
    }
}

void SwipeMask::Resetear() {
    if (text) text->text.clear();
    if (image) image->SetFillAmount(0);
}
