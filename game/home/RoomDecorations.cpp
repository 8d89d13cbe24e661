/*
 * Draws the room and its shop from the saved flags, and lights the upgrade button when something
 * is affordable. SetUp converts an old save first and then draws the items; later changes are
 * written to the store before ShowItemState reads them back. A purchase with money enters through
 * PurchaseEquipDecor and a video unlock through the ad hook, and both end in ActivateRoomDeco. The
 * right-hand column is static, so other home features can have it packed without holding the room,
 * but its slots have to be recorded in Awake before packing moves anything.
 */
#include "game/home/RoomDecorations.h"

#include "game/home/DecorativeItem.h"
#include "game/home/RoomTranslate.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/util/zentaHelper.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

namespace {
// Must keep the order of Decorations, because Name indexes it by enum value. An entry missing here
// still compiles: the later names shift by one and the last becomes a null pointer.
constexpr const char* kNames[RoomDecorations::kItemCount] = {
    "orangeCarpet",     "blueCarpet",     "redCarpet",     "blueCurtains",    "redCurtains",
    "nullCurtains",     "redLamp",        "blackLamp",     "nullLamp",        "blueBed",
    "purpleBed",        "nullBed",        "creamPillows",  "whitePillows",    "nullPillows",
    "blueSheets",       "yellowSheets",   "nullSheets",    "goldBlanket",     "blueBlanket",
    "nullBlanket",      "orangeBureau",   "blueBureau",    "nullBureau",      "GreenAlarmClock",
    "blackAlarmClock",  "nullAlarmClock", "whiteDesk",     "blackDesk",       "nullDesk",
    "agavePlant",       "cactusPlant",    "nullPlant",     "computer1",       "computer2",
    "nullComputer",     "pencilsDecor",   "rubikDecor",    "nullDecor",       "oscarDecor2",
    "pineappleDecor2",  "nullDecor2",     "goldeClock",    "blackClock",      "nullClock",
    "blackCork",        "brownCork",      "nullCork",      "dinasourDrawing", "familyDrawing",
    "nullDrawing",      "treesPainting1", "cityPainting1", "nullPainting1",   "StarryNightPainting2",
    "AvocadoPainting2", "nullPainting2",  "coolPainting3", "calmPainting3",   "nullPainting3"};

/// The items a converted save is given, owned and shown.
constexpr int kConvertedGifts[] = {static_cast<int>(RoomDecorations::Decorations::orangeBureau),
                                   static_cast<int>(RoomDecorations::Decorations::whiteDesk),
                                   static_cast<int>(RoomDecorations::Decorations::treesPainting1)};

// Gives null for a null parent or an index out of range, so lookups can be chained and the result
// tested once.
engine::GameObject* Child(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

const char* RoomDecorations::Name(Decorations d) {
    const int i = static_cast<int>(d);
    return i >= 0 && i < kItemCount ? kNames[i] : "unknown";
}

// The slots are read from the scene's layout, so rightButtons has to be filled by now and its
// buttons must still stand where they were laid out.
void RoomDecorations::Awake() {
    instance = this;
    rightButtonsPositions.clear();
    for (engine::RectTransform* r : rightButtons)
        rightButtonsPositions.push_back(r ? r->anchoredPosition : engine::Vector2{});
}

void RoomDecorations::Start() {
    instance = this;
    SetUp();
}

void RoomDecorations::OnEnable() {
    instance = this;
    // On a first enable before SetUp the save may not be converted yet, so the affordability check
    // is left to SetUp, which ends with it.
    if (setUp_) CanBuy();
    // OnDisable drops this token; the test keeps a repeated enable from connecting twice.
    if (!moneyToken_) moneyToken_ = SaveManager::MoneyChanged.Connect([this](int total) { CanBuy(total); });
    StartRoutine(ResetScroll(), "RoomDecorations.ResetScroll");
}

void RoomDecorations::OnDisable() {
    moneyToken_.Reset();
}

void RoomDecorations::OnDestroy() {
    moneyToken_.Reset();
    // If another room has already taken over as the instance, the column belongs to it and must
    // survive this one's end.
    if (instance == this) {
        instance = nullptr;
        // The column goes with the scene; nothing may move its buttons after that.
        rightButtons.clear();
        rightButtonsPositions.clear();
    }
}

// Goes to the start at once and again two frames later, which overrides any scroll position set in
// between, for instance while the list is being shown.
engine::Routine RoomDecorations::ResetScroll() {
    if (iconsScrollView) iconsScrollView->SetHorizontalNormalizedPosition(0);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (iconsScrollView) iconsScrollView->SetHorizontalNormalizedPosition(0);
}

// Runs once per save, guarded by the marker key. A save without old keys gets no refund but still
// receives the gifts.
void RoomDecorations::ConvertOldKeys() {
    if (SaveManager::HasKey(SaveKeys::updateRoomKeys)) return;
    int refund = kFirstRefund;
    // The refund grows with the index even when a key is absent, so each key has a fixed worth:
    // key 0 pays 900, key 2 pays 1500 and key 22 pays 7500.
    for (int i = 0; i < kOldRoomKeys; ++i, refund += kRefundStep) {
        const std::string key = SaveKeys::Room(i);
        if (!SaveManager::HasKey(key)) continue;
        engine::PlayerPrefs::DeleteKey(key);
        SaveManager::SaveAndChangeMoney(SaveManager::LoadKey(SaveKeys::money) + refund);
    }
    // Has to follow the clearing above: the gifts are items 21, 27 and 51, and 21 lies within the
    // old key range of 0 to 22.
    for (int gift : kConvertedGifts) {
        SaveManager::SaveRoomDeco(gift);
        SaveManager::SaveEquippedRoomDeco(gift, 1);
    }
    // Written last, so a conversion cut short before this point is taken up again at the next
    // start.
    SaveManager::SaveKey(SaveKeys::updateRoomKeys, 1);
}

void RoomDecorations::SetUp() {
    // The ad layer pays the free-by-video unlock through its hook.
    rewardUnlock_ = AdManager::hooks.activateRoomDeco.Connect(
        [this](int group, int deco) { ActivateRoomDeco(group, deco); });
    rewardClose_ = AdManager::hooks.hideConfirmation.Connect([](bool purchased) {
        if (hideConfirmation) hideConfirmation(purchased);
    });
    instance = this;
    // Comes before the items are drawn, since it changes which of them are owned and equipped.
    ConvertOldKeys();
    for (int i = 0; i < kItemCount; ++i) ShowItemState(i);
    // Holds, per group, the room offset that brings the group's first item to the centre. With the
    // parent at x 200 and the item at 100 within it, that is -200 - 100 = -300. A missing item
    // still adds 0, so that the index stays equal to the group number.
    xPositionsSection.clear();
    for (int i = 0; i < kItemCount; i += kGroupSize) {
        const DecorativeItem* item =
            i < static_cast<int>(roomDeco.size()) ? roomDeco[static_cast<size_t>(i)] : nullptr;
        xPositionsSection.push_back(
            item ? -engine::RectTransform::Of(item->gameObject()->transform()->parent()->gameObject())
                           ->anchoredPosition.x -
                       engine::RectTransform::Of(item->gameObject())->anchoredPosition.x
                 : 0.f);
    }
    setUp_ = true;
    ReorderRightButtons();
    CanBuy();
}

// An equipped flag counts only together with ownership; an item flagged as equipped but not owned
// is drawn as unowned, with its price.
void RoomDecorations::ShowItemState(int i) {
    DecorativeItem* item = i < static_cast<int>(roomDeco.size()) ? roomDeco[static_cast<size_t>(i)] : nullptr;
    const bool owned = SaveManager::LoadRoomDeco(i);
    const bool equipped = owned && SaveManager::LoadEquippedRoomDeco(i);
    Checkmark(i, equipped ? 1 : owned ? 2 : 0);
    if (!item) return;
    if (equipped)
        item->Activate();
    else
        item->Deactivate();
}

// Any value other than 1 or 2 draws the unowned look: a faded picture with the price tag filled in
// from priceList.
void RoomDecorations::Checkmark(int _id, int _activate) {
    if (_id < 0 || _id >= kItemCount) return;
    engine::GameObject* button = decorationButtons[static_cast<size_t>(_id)];
    if (!button) return;
    engine::Image* image = button->GetComponent<engine::Image>();
    engine::GameObject* check = Child(button, 1);
    engine::GameObject* price = Child(button, 2);
    if (_activate == 1 || _activate == 2) {
        if (image) image->color = engine::Color::white();
        SetActive(check, _activate == 1);
        SetActive(price, false);
        return;
    }
    if (image) image->color = {1.f, 1.f, 1.f, 0.3f};
    SetActive(check, false);
    SetActive(price, true);
    if (price)
        if (auto* text = price->GetComponentInChildren<engine::Text>(true))
            text->text = zentaHelper::NumberAsMoney(priceList[static_cast<size_t>(_id)]);
}

void RoomDecorations::CanBuy() {
    CanBuy(SaveManager::LoadKey(SaveKeys::money));
}

void RoomDecorations::CanBuy(int priceToCheck) {
    bool found = false;
    for (int i = 0; i < kItemCount && !found; ++i) {
        if (SaveManager::LoadRoomDeco(i)) continue;
        // Considers the first item of each group and also item 1. Items 0, 1, 3 and 6 can light
        // the button, while 2, 4 and 5 cannot, however cheap they are.
        if (i != 1 && i % kGroupSize != 0) continue;
        if (priceList[static_cast<size_t>(i)] <= priceToCheck) found = true;
    }
    if (txtUpgrade) txtUpgrade->color = found ? engine::Color::white() : engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    if (btnUpgrade)
        if (engine::GameObject* first = Child(btnUpgrade->gameObject(), 0))
            if (auto* img = first->GetComponent<engine::Image>()) img->color.a = found ? 1.f : 0.5f;
    SetActive(badgeNotificationRoom, found);
}

bool RoomDecorations::badgeShown() const {
    return badgeNotificationRoom && badgeNotificationRoom->activeSelf();
}

// `_id` counts across all items, not within the group: section 7 with item 22 clears the flags of
// 21 to 23 and then sets 22. Ownership must already be saved, or ShowItemState keeps the item
// itself out of the room.
void RoomDecorations::ActivateRoomDeco(int _section, int _id) {
    if (_section < 0 || _section >= kItemCount / kGroupSize || _id < 0 || _id >= kItemCount) return;
    const int first = _section * kGroupSize;
    // Clears the whole group before setting one flag, which keeps at most one item per group
    // equipped.
    for (int i = first; i < first + kGroupSize; ++i) SaveManager::SaveEquippedRoomDeco(i, 0);
    SaveManager::SaveEquippedRoomDeco(_id, 1);
    for (int i = first; i < first + kGroupSize; ++i) ShowItemState(i);
    Checkmark(_id, 1);
}

void RoomDecorations::PurchaseEquipDecor() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    const int d = ads->decoToUnlock;
    if (d < 0 || d >= kItemCount) return;
    bool purchased = false;
    const int money = SaveManager::LoadKey(SaveKeys::money);
    const int price = priceList[static_cast<size_t>(d)];
    // Money equal to the price is enough and leaves 0. When it falls short nothing is saved, and
    // the confirmation is closed with false.
    if (money >= price) {
        SaveManager::SaveAndChangeMoney(money - price);
        // Saved before ActivateRoomDeco, whose redraw reads ownership back from the store.
        SaveManager::SaveRoomDeco(d);
        if (roomTranslate) roomTranslate->StopMove();
        ActivateRoomDeco(d / kGroupSize, d);
        if (AdManager::AnalyticsAllowed())
            Analytics::LogEvent("Unlocked Decoration",
                                {{"Decoration", std::string(Name(static_cast<Decorations>(d)))}});
        purchased = true;
    }
    // Checked again after ownership is saved, so the item just bought no longer counts as
    // something to buy.
    CanBuy();
    if (hideConfirmation) hideConfirmation(purchased);
}

void RoomDecorations::ShowWindow() {
    if (!window) return;
    // Activating the window alone would not show it under an inactive parent.
    if (engine::Transform* parent = window->gameObject()->transform()->parent())
        parent->gameObject()->SetActive(true);
    window->gameObject()->SetActive(true);
    StartRoutine(ResetScroll(), "RoomDecorations.ResetScroll");
    ChangeSection(0);
    window->Show();
    PutColumnAway();
}

bool RoomDecorations::ShopOpen() const {
    if (window && window->gameObject()->activeInHierarchy() && window->IsVisible()) return true;
    // The confirmation stands in for the shop while an item is on offer.
    return confirmationShown && confirmationShown();
}

void RoomDecorations::PutColumnAway() {
    // Index 1, the settings button, is left out and so stays usable beside the shop.
    for (int k : {0, 2, 3, 4, 5, 6, 7})
        if (k < static_cast<int>(rightButtons.size()) && rightButtons[static_cast<size_t>(k)])
            rightButtons[static_cast<size_t>(k)]->gameObject()->SetActive(false);
}

void RoomDecorations::HideWindow() {
    if (roomTranslate) roomTranslate->DisableWindow();
    // Closed first, so the features asked below may show their buttons again.
    if (window) window->Hide();
    auto show = [](int k, bool on) {
        if (k < static_cast<int>(rightButtons.size()) && rightButtons[static_cast<size_t>(k)])
            rightButtons[static_cast<size_t>(k)]->gameObject()->SetActive(on);
    };
    // PutColumnAway also hid 4, 5 and 6; those are left to the feature callbacks.
    for (int k : {0, 2, 3, 7}) show(k, true);
    // The gift box and the challenges are asked rather than shown outright: a box shown before its day
    // would pay its gift again at every visit to the shop.
    if (features.refreshRandomGift) features.refreshRandomGift();
    if (features.refreshDailyQuest) features.refreshDailyQuest();
    if (features.refreshDailyReward) features.refreshDailyReward();
    // Comes last, when it is settled which buttons are visible; packing earlier could leave gaps
    // or overlaps.
    ReorderRightButtons();
}

// The old section is hidden and dimmed before the new one is shown, so choosing the current
// section again, as ShowWindow may do with 0, still leaves it visible and highlighted.
void RoomDecorations::ChangeSection(int _section) {
    if (_section < 0) return;
    const auto cur = static_cast<size_t>(currentSection);
    if (cur < sections.size() && sections[cur]) sections[cur]->SetActive(false);
    if (cur < sectionIcons.size() && sectionIcons[cur]) sectionIcons[cur]->color = unselectedColor;
    const auto next = static_cast<size_t>(_section);
    if (next < sectionIcons.size() && sectionIcons[next]) sectionIcons[next]->color = selectedColor;
    if (roomTranslate) {
        roomTranslate->StopMove();
        // A section without a recorded offset only stops the running glide; the room stays where
        // it is.
        if (next < xPositionsSection.size()) roomTranslate->MoveToObject(xPositionsSection[next]);
    }
    currentSection = _section;
    if (next < sections.size() && sections[next]) sections[next]->SetActive(true);
    SetActive(comingSoonMask, _section != 0);
}

void RoomDecorations::ChangeRightButton(int, bool) {
    ReorderRightButtons();
}

void RoomDecorations::ReorderRightButtons() {
    // A home feature that looks again while the shop is open (the app regains focus, a new day) leaves
    // the column put away under the shop.
    if (instance && instance->ShopOpen()) instance->PutColumnAway();
    size_t slot = 0;
    // Visible buttons take the recorded slots in list order. If buttons 0, 2 and 3 are active,
    // they get slots 0, 1 and 2. The test is activeSelf, so a hidden parent does not make a button
    // lose its place.
    for (engine::RectTransform* button : rightButtons) {
        if (!button || !button->gameObject()->activeSelf()) continue;
        if (slot < rightButtonsPositions.size()) button->anchoredPosition = rightButtonsPositions[slot];
        ++slot;
    }
}
