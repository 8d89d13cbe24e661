#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class Earnings;

/// Page two of the results window: what the shift pays, paid at once when the page is filled, and the
/// rewarded video that multiplies it. Its further controls (next, replay, home) come after a delay.
class EarningsWindow : public engine::Component {
public:
    Earnings* earningsCustomers = nullptr;
    Earnings* earningsBribe = nullptr;
    Earnings* earningsFight = nullptr;
    Earnings* earningsDrunk = nullptr;
    Earnings* earningsXRay = nullptr;
    engine::Text* txtTotal = nullptr;
    engine::Text* txtAdsDouble = nullptr;
    engine::Button* doubleMoney = nullptr;
    std::vector<engine::GameObject*> extraUI;
    float secondsUntilNext = 2.f;
    int total = 0;       ///< money paid for the shift
    int doubleTotal = 0; ///< what the shift is worth after the video
    static inline int rv_levelendreward = 5;
    /// The extra money the multiply video pays (the ad layer's `coinPrize`): kept from the last fill.
    static inline int coinPrize = 0;
    /// Where the rows go: the shown rows are packed one under the other from `firstRowY` (page pixels)
    /// every `rowPitch`; a pitch of 0 leaves them where they are.
    float firstRowY = 0, rowPitch = 0;
    engine::GameObject* rowsCard = nullptr; ///< the card behind the rows, sized to what they show

    /// A regular shift: the clients' pay, the bribe, the fight and the drunks; pays the total.
    void SetAll(int customer, bool bribeAccepted, bool didBribeHappen, int bribeAmount, bool fight,
                int fightAmount, bool drunks, bool didDrunksEnter, int drunkAmount);
    /// The x-ray night's fixed pay.
    void SetXRay();
    /// The bonus level: one amount.
    void SetAll(int customer);
    void Show();
    void Hide();
    /// The multiply control: asks for the rewarded video.
    void OnClickDoubleMoney();
    /// The video was watched to the end: the video controls go and the difference is paid.
    void MultiplyMoneyReward();

private:
    void Pay();
    void PackRows();
    engine::Routine ShowExtraUI();
    engine::RoutineHandle showExtra_;
    bool multiplied_ = false;
};
