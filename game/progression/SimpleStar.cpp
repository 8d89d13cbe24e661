/*
 * Switches a star image between two sprites, tinting the unlit one dark grey; without an image
 * nothing happens.
 */
#include "game/progression/SimpleStar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void SimpleStar::Awake() {
    if (!star) star = gameObject()->GetComponent<engine::Image>();
}

void SimpleStar::Set(bool isOn) {
    if (!star) return;
    star->sprite = isOn ? starOn : starGray;
    star->color = isOn ? engine::Color::white() : engine::Color{0.35f, 0.35f, 0.4f, 1.f};
}
