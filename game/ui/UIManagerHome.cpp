/*
 * Runs two overlays of the home screen: the look window and the confirmation for a room
 * decoration. The look window works by moving the sofa bouncer to another layer and back. For a
 * decoration, an item index selects the saved ownership, the room object and the price, and an
 * item not yet owned is previewed while the shop window hides. The ad manager's `decoToUnlock`
 * carries that index from ShowConfirmation to HideConfirmation, which uses it to restore the
 * item's group and end the preview.
 */
#include "game/ui/UIManager.h"

#include "game/home/DecorativeItem.h"
#include "game/home/RoomDecorations.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <algorithm>

namespace {
// Gives null for a null parent or an index out of range, so lookups can be chained and a missing
// panel simply yields missing controls.
engine::GameObject* Child(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

// A layer belongs to one object and is not inherited, so every descendant is set too. Layers that
// children had of their own are overwritten.
void SetLayerRecursively(engine::GameObject* o, int layer) {
    if (!o) return;
    o->layer = layer;
    for (engine::Transform* child : o->transform()->children())
        SetLayerRecursively(child->gameObject(), layer);
}

/// Space kept between a previewed item and the confirmation's panel.
constexpr float kPreviewMargin = 24.f;

/// The room raised (or, with nothing, lowered back) so the previewed item stands above the confirmation's
/// panel: the floor's items would otherwise be previewed under it. Never more than the panel is high, so
/// the room's lower edge stays under the panel.
void RaiseRoomAbove(engine::GameObject* panel, DecorativeItem* item) {
    RoomDecorations* room = RoomDecorations::instance;
    if (!room) return;
    engine::RectTransform* roomRect = engine::RectTransform::Of(room->gameObject());
    if (!roomRect) return;
    // The room goes back to its resting place before anything is measured, so repeated calls do
    // not add up. With no panel or item this reset is the whole effect.
    roomRect->anchoredPosition.y = 0;
    engine::RectTransform* panelRect = panel ? engine::RectTransform::Of(panel) : nullptr;
    engine::RectTransform* itemRect = item ? engine::RectTransform::Of(item->gameObject()) : nullptr;
    if (!panelRect || !itemRect) return;
    const engine::Box shown = itemRect->GetWorldRect(), cover = panelRect->GetWorldRect();
    // Here y grows downwards. An item ending at 700 under a panel that starts at 600 gives 700 +
    // 24 - 600 = 124, so the room moves to -124; if the panel were only 100 high it would stop at
    // -100. Zero or less means the item is already clear.
    const float hidden = shown.yMax() + kPreviewMargin - cover.y;
    if (hidden > 0) roomRect->anchoredPosition.y = -std::min(hidden, cover.height);
}

DecorativeItem* RoomItem(int item) {
    RoomDecorations* room = RoomDecorations::instance;
    // The negative check has to come before the cast to `size_t`, which would turn -1 into a huge
    // index.
    if (!room || item < 0 || item >= static_cast<int>(room->roomDeco.size())) return nullptr;
    return room->roomDeco[static_cast<size_t>(item)];
}
} // namespace

void UIManager::OpenLookView() {
    SetLayerRecursively(bouncerOnSofa, renderTextureLayer);
    if (lookWindow) lookWindow->SetActive(true);
}

void UIManager::CloseLookView() {
    SetLayerRecursively(bouncerOnSofa, defaultLayer);
    if (lookWindow) lookWindow->SetActive(false);
}

void UIManager::ShowConfirmation(int item) {
    RoomDecorations* room = RoomDecorations::instance;
    AdManager* ads = AdManager::Instance();
    if (!room || !ads || item < 0 || item >= RoomDecorations::kItemCount) return;
    if (SaveManager::LoadRoomDeco(item)) {
        ads->decoToUnlock = item;
        // Integer division gives the group: with groups of 4, item 6 belongs to group 1.
        room->ActivateRoomDeco(item / RoomDecorations::kGroupSize, item);
        return;
    }
    if (confirmationCanvas) confirmationCanvas->SetActive(true);
    ads->decoToUnlock = item;
    // The preview starts before the room is raised, so the item is measured in its previewed
    // state.
    if (DecorativeItem* deco = RoomItem(item)) deco->Preview();
    engine::GameObject* panel = Child(confirmationCanvas, 1);
    RaiseRoomAbove(panel, RoomItem(item));
    engine::GameObject* marker = Child(panel, 2);
    engine::GameObject* priceHolder = Child(panel, 3);
    engine::Text* price =
        priceHolder ? Child(priceHolder, 0) ? Child(priceHolder, 0)->GetComponent<engine::Text>() : nullptr
                    : nullptr;
    engine::GameObject* buy = Child(panel, 5);
    // A remainder of 0 marks the first item of a group; with groups of 4 these are items 0, 4, 8
    // and so on.
    if (item % RoomDecorations::kGroupSize == 0) {
        if (marker) {
            marker->SetActive(true);
            // A video closed early left its control disabled; a new offer can be watched again.
            if (auto* b = marker->GetComponent<engine::Button>()) b->interactable = true;
        }
        if (price) price->text = engine::Localization::Get("FREE");
        if (buy) buy->SetActive(false);
    } else {
        const int cost = room->priceList[static_cast<size_t>(item)];
        if (marker) marker->SetActive(false);
        if (price) price->text = "$" + std::to_string(cost);
        if (buy) {
            buy->SetActive(true);
            if (auto* b = buy->GetComponent<engine::Button>())
                b->interactable = SaveManager::LoadKey(SaveKeys::money) >= cost;
        }
    }
    if (room->window) room->window->Hide();
}

void UIManager::HideConfirmation(bool purchased) {
    RoomDecorations* room = RoomDecorations::instance;
    AdManager* ads = AdManager::Instance();
    if (room && room->window) {
        // The parent is activated first, because a window under an inactive parent would stay
        // inactive however it is set itself.
        if (engine::Transform* parent = room->window->gameObject()->transform()->parent())
            parent->gameObject()->SetActive(true);
        room->window->gameObject()->SetActive(true);
        room->window->Show();
    }
    if (ads) {
        const int deco = ads->decoToUnlock;
        // Dividing and multiplying back rounds down to the group's first item: with groups of 4,
        // item 6 gives 4 and the loop covers 4 to 7.
        const int first = deco / RoomDecorations::kGroupSize * RoomDecorations::kGroupSize;
        for (int i = first; i < first + RoomDecorations::kGroupSize; ++i) {
            // Ownership is read from the save, so a purchase must be saved before this call to
            // count here. Items not owned are skipped, and the previewed one is left to EndPreview
            // below.
            if (!SaveManager::LoadRoomDeco(i)) continue;
            if (DecorativeItem* d = RoomItem(i)) {
                if (SaveManager::LoadEquippedRoomDeco(i))
                    d->Activate();
                else
                    d->Deactivate();
            }
        }
        if (DecorativeItem* d = RoomItem(deco)) d->EndPreview(purchased);
    }
    RaiseRoomAbove(nullptr, nullptr);
    if (confirmationCanvas) confirmationCanvas->SetActive(false);
}
