#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

/// One decoration in the bouncer's room. It is drawn by its own image and its children's; an item that is
/// not shown stays in the room fully transparent, so the room keeps its layout and the shop can preview it.
class DecorativeItem : public engine::Component {
public:
    /// The item's own picture; when it is not set at creation the item's own image is taken.
    engine::Image* sprite = nullptr;
    /// Set by `Activate`: the item was shown as the player's own.
    bool wasPurchased = false;

    /// Shows the item and its children in full colour.
    void Activate();
    /// Makes the item and its children fully transparent.
    void Deactivate();
    /// Shows this item in place of its group's others while the shop asks about it.
    void Preview();
    /// Ends the preview; an item that was not bought goes transparent again.
    void EndPreview(bool purchased);
    bool WasPurchased() const { return wasPurchased; }
    /// Whether the item is drawn (its picture is not transparent).
    bool IsShown() const;

protected:
    void Awake() override;

private:
    void SetAlpha(float alpha);
    void SetPreview(bool on);
    engine::Animator* animator() const;
};
