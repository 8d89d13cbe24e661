/*
 * Shows and hides a decoration through the alpha of its images, never by switching objects off. A
 * preview clears the sibling items and lights this one up; ending it changes this item alone, so
 * the siblings stay transparent until they are activated again.
 */
#include "game/home/DecorativeItem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace {
// Only two results exist: any alpha above 0 gives opaque white, so 0.3 looks the same as 1.
void SetImageAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    image->color = alpha > 0 ? engine::Color::white() : engine::Color{1.f, 1.f, 1.f, 0.f};
}
} // namespace

void DecorativeItem::Awake() {
    if (engine::Image* own = gameObject()->GetComponent<engine::Image>()) sprite = own;
    // Hidden from the start: the room shows what the save store says once the shop has set up, and an
    // item's own start must not hide it again after that.
    Deactivate();
}

engine::Animator* DecorativeItem::animator() const {
    return gameObject()->GetComponent<engine::Animator>();
}

// Reaches the item's picture and its direct children; deeper descendants keep their colour.
void DecorativeItem::SetAlpha(float alpha) {
    SetImageAlpha(sprite, alpha);
    for (engine::Transform* child : transform()->children())
        SetImageAlpha(child->gameObject()->GetComponent<engine::Image>(), alpha);
}

void DecorativeItem::SetPreview(bool on) {
    if (engine::Animator* a = animator()) a->SetBool("preview", on);
    for (engine::Transform* child : transform()->children())
        if (auto* a = child->gameObject()->GetComponent<engine::Animator>()) a->SetBool("preview", on);
}

void DecorativeItem::Activate() {
    SetAlpha(1.f);
    wasPurchased = true;
}

// Leaves the purchase flag as it is, so hiding an item does not undo an earlier activation.
void DecorativeItem::Deactivate() {
    SetAlpha(0.f);
}

// Judges by the item's own picture alone, so an item without one counts as hidden even when its
// children are drawn.
bool DecorativeItem::IsShown() const {
    return sprite && sprite->color.a > 0;
}

void DecorativeItem::Preview() {
    if (engine::Transform* parent = transform()->parent()) {
        for (engine::Transform* t : parent->children()) {
            auto* sibling = t->gameObject()->GetComponent<DecorativeItem>();
            if (!sibling || sibling == this) continue;
            sibling->SetPreview(false);
            sibling->SetAlpha(0.f);
        }
    }
    SetAlpha(1.f);
    SetPreview(true);
}

void DecorativeItem::EndPreview(bool purchased) {
    SetPreview(false);
    if (!purchased) SetAlpha(0.f);
}
