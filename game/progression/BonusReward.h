#pragma once

#include "game/util/SingleInstance.h"

#include "engine/routine/Routine.h"
#include "engine/signal/Signal.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class UIView;
} // namespace engine

/// The gift bar between the results and the next step: every exit from the results moves it one step;
/// when it is full a VIP item for the bouncer is offered, taken through a rewarded video or given up.
/// Gifts g = 0..3 are, in order, the male and the female glasses 5 and the male and the female shirt 5.
class BonusReward : public SingleInstance<BonusReward> {
public:
    /// The preview of the bouncer wearing the offered gift.
    struct PreviewLook {
        std::vector<engine::GameObject*> glassesMale, glassesFem; ///< one per glasses index
        engine::Image* shirtMale = nullptr;
        engine::Image* shirtFem = nullptr;
        std::vector<std::string> shirtTextures; ///< sprite per shirt index
    };

    /// Where the gift screen leads, connected by the screen flow: `LevelSelection.PlayNext()`,
    /// `LevelSelection.Replay()` and the home screen (`UIManager.ShowMain()`).
    struct Steps {
        engine::Signal<> playNext;
        engine::Signal<> replay;
        engine::Signal<> home;
    };
    static inline Steps steps;
    /// Equips item 5 of the category for the chosen gender when owned (`BeardsAndGlassesManager`
    /// `EquipPurchaseGlasses` / `EquipPurchaseShirt`); the look screen connects.
    static inline engine::Signal<int> equipPurchaseGlasses;
    static inline engine::Signal<int> equipPurchaseShirt;

    float timeToAnimateSlider = 1.0f;
    engine::UIView* fade = nullptr;
    engine::GameObject* lockedSection = nullptr;
    /// Its child 4 (the give-up control's row) is shown 2 s after the offer opens.
    engine::GameObject* unlockedSection = nullptr;
    engine::Slider* giftProgressSlider = nullptr;
    engine::Text* txtProgress = nullptr;
    std::function<void()> skipAction;
    engine::GameObject* topGift = nullptr;
    engine::Button* btnLooseIt = nullptr;
    engine::Button* btnGetGift = nullptr;
    engine::GameObject* holder3D = nullptr;
    engine::GameObject* bouncerFem = nullptr;
    engine::GameObject* bouncerMale = nullptr;
    PreviewLook bouncerLook;
    /// Gift key -> the look key it unlocks.
    std::map<std::string, std::string> rewards{{"UnlockedVIP0", "UnlockedGlasses5"},
                                               {"UnlockedVIP1", "UnlockedGlassesFem5"},
                                               {"UnlockedVIP2", "UnlockedShirt5"},
                                               {"UnlockedVIP3", "UnlockedShirtFem5"}};

    /// The results window's Next (0), Replay (1) and Home (any other): opens the gift screen, which then
    /// leads there.
    void SetUp(int _function);
    void GiftItem();
    void AddGiftProgress(int _step, int _nextGift);
    void GiveGift(int _gift);
    void SkipGift(int _gift);

    /// The gift the next full bar offers, or -1 when none is left.
    static int NextGift();
    /// Whether the gift screen is up.
    bool IsShowing() const;
    /// The gift on offer (the bar is full and waits for the player), or -1.
    int OfferedGift() const { return offered_; }

protected:
    void Awake() override;

private:
    engine::Routine BarStep(int target, int gift);
    engine::Routine ShowLooseItLater();
    void ShowPreview(int gift);
    void SetBar(float value);
    void Leave();

    engine::Subscription giveHook_;
    engine::RoutineHandle step_, looseIt_;
    int offered_ = -1;
};
