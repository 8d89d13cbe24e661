/*
 * Enables the image only while the text holds characters, and does nothing until both pointers are
 * set.
 */
#include "game/ui/draw/BubbleArt.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void BubbleArt::Refresh() {
    if (image && text) image->SetEnabled(!text->text.empty());
}
