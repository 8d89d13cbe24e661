#pragma once

#include "game/util/SingleInstance.h"

#include "engine/platform/AppEvents.h"
#include "engine/signal/Subscription.h"

namespace engine {
class GameObject;
}

class ParticleBurst;

/// The random gift box of the home screen: offered again one or two calendar days after it was last
/// opened, it pays `moneyGift` after a rewarded video.
class RandomGift : public SingleInstance<RandomGift> {
public:
    /// 1: the box is part of the game; 0 switches it off.
    static inline int rv_randomgiftbox = 1;

    int moneyGift = 1000;
    engine::GameObject* gift = nullptr; ///< the box's button
    ParticleBurst* moneyParticles = nullptr;

    /// Shows the box when its day has come and the home tutorial is done, hides it otherwise.
    void SetUp();
    /// The video's reward: pays and schedules the next box one or two days from now.
    void Gift();
    /// The box's control: asks for the video.
    void OnGiftClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription rewardHook_;
    engine::Subscription focus_;
};
