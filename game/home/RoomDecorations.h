#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Subscription.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class UIView;
} // namespace engine

class DecorativeItem;
class RoomTranslate;

/// The bouncer's room and its shop: 60 decorations in 20 groups of three, of which the room shows at most
/// one per group. Ownership and what is shown live in the save store ("Room" + i, "EquippedRoom" + i); the
/// room's items follow it at start and after every change. Also keeps the home screen's right-hand column
/// of buttons packed, whichever of them the other home features show.
class RoomDecorations : public engine::Component {
public:
    static constexpr int kItemCount = 60;
    static constexpr int kGroupSize = 3;
    /// The room's items; value = group × 3 + place in the group, the group an `AdManager::decoType`.
    enum class Decorations {
        orangeCarpet,
        blueCarpet,
        redCarpet,
        blueCurtains,
        redCurtains,
        nullCurtains,
        redLamp,
        blackLamp,
        nullLamp,
        blueBed,
        purpleBed,
        nullBed,
        creamPillows,
        whitePillows,
        nullPillows,
        blueSheets,
        yellowSheets,
        nullSheets,
        goldBlanket,
        blueBlanket,
        nullBlanket,
        orangeBureau,
        blueBureau,
        nullBureau,
        GreenAlarmClock,
        blackAlarmClock,
        nullAlarmClock,
        whiteDesk,
        blackDesk,
        nullDesk,
        agavePlant,
        cactusPlant,
        nullPlant,
        computer1,
        computer2,
        nullComputer,
        pencilsDecor,
        rubikDecor,
        nullDecor,
        oscarDecor2,
        pineappleDecor2,
        nullDecor2,
        goldeClock,
        blackClock,
        nullClock,
        blackCork,
        brownCork,
        nullCork,
        dinasourDrawing,
        familyDrawing,
        nullDrawing,
        treesPainting1,
        cityPainting1,
        nullPainting1,
        StarryNightPainting2,
        AvocadoPainting2,
        nullPainting2,
        coolPainting3,
        calmPainting3,
        nullPainting3
    };
    static const char* Name(Decorations d);

    /// The old room keys were converted ("UpdateRoomKeys"); the items a converted save is given.
    static constexpr int kOldRoomKeys = 23;
    static constexpr int kFirstRefund = 900;
    static constexpr int kRefundStep = 300;

    static inline RoomDecorations* instance = nullptr;

    /// The other home features' buttons in the right-hand column, shown again when the shop closes: each
    /// shows its button only when it has something to offer (the gift box its day come, the challenges
    /// not done for the day, the daily reward not yet claimed), and only while its feature is switched on.
    struct HomeFeatures {
        std::function<void()> refreshRandomGift;  ///< `RandomGift.SetUp()`
        std::function<void()> refreshDailyQuest;  ///< `DailyQuest.UpdateUI()`
        std::function<void()> refreshDailyReward; ///< `DailySystem.UpdateDailyValues()`
    };
    static inline HomeFeatures features;
    /// Closes the purchase confirmation window (`UIManager.HideConfirmation(purchased)`), after a buy or
    /// a paid unlock video; the room's builder installs it.
    static inline std::function<void(bool)> hideConfirmation;
    /// Whether the purchase confirmation window is up; the room's builder installs it.
    static inline std::function<bool()> confirmationShown;

    // Scene references.
    engine::UIView* window = nullptr;
    engine::ScrollRect* iconsScrollView = nullptr;
    /// Per item: child 1 the equipped check mark, child 2 the price tag (with a text).
    std::array<engine::GameObject*, kItemCount> decorationButtons{};
    std::vector<engine::GameObject*> sections;
    int currentSection = 0;
    std::vector<engine::Image*> sectionIcons;
    engine::Color selectedColor = engine::Color::white();
    engine::Color unselectedColor{0.6f, 0.6f, 0.6f, 1.f};
    engine::GameObject* comingSoonMask = nullptr;
    std::vector<DecorativeItem*> roomDeco;
    std::array<int, kItemCount> priceList{};
    engine::Button* btnUpgrade = nullptr;
    engine::GameObject* badgeNotificationRoom = nullptr;
    engine::Text* txtUpgrade = nullptr;
    std::vector<float> xPositionsSection;
    RoomTranslate* roomTranslate = nullptr;
    /// The home screen's right-hand column and the slots it was laid out in.
    static inline std::vector<engine::RectTransform*> rightButtons;
    static inline std::vector<engine::Vector2> rightButtonsPositions;

    void SetUp();
    void ShowWindow();
    void HideWindow();
    void ChangeSection(int _section);
    /// Lights the shop button when some considered item is affordable with the saved money.
    void CanBuy();
    void CanBuy(int priceToCheck);
    /// Buys `AdManager::decoToUnlock` with money, through the confirmation window's buy control.
    void PurchaseEquipDecor();
    /// Shows item `_id` of group `_section` and hides the group's others.
    void ActivateRoomDeco(int _section, int _id);
    /// 1 equipped, 2 owned, 0 not owned.
    void Checkmark(int _id, int _activate);
    /// A home feature showed or hid its button; the column is packed again.
    static void ChangeRightButton(int buttonToChange, bool valueToChange);
    static void ReorderRightButtons();
    /// Whether the shop button is lit (some considered item is affordable).
    bool badgeShown() const;
    /// Whether the shop window is open (or opening), or its confirmation.
    bool ShopOpen() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ConvertOldKeys();
    /// Hides the column's buttons other than the settings while the shop is open.
    void PutColumnAway();
    void ShowItemState(int i);
    engine::Routine ResetScroll();

    engine::Subscription moneyToken_;
    engine::Subscription rewardUnlock_, rewardClose_;
    bool setUp_ = false;
};
