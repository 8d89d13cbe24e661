#pragma once

#include "engine/signal/Subscription.h"

#include "game/save/SaveManager.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
class Text;
} // namespace engine

class LevelButton;

/// The money and star counters of the gameplay and home screens. They follow the save store through its
/// change events and count towards each new total, always ending on the stored amount.
class MoneyCounter : public engine::Component {
public:
    static inline MoneyCounter* instance = nullptr;
    engine::Text* text = nullptr;     ///< money on the gameplay screen
    engine::Text* mainText = nullptr; ///< money on the home screen (a copy of `text`)
    engine::Animator* mainAnimator = nullptr;
    engine::Animator* gameplayAnimator = nullptr; ///< bool "Enter" slides it in
    engine::Animator* gameplayStarAnimator = nullptr;
    engine::Animator* mainStarAnimator = nullptr;
    engine::RoutineHandle changeNumber, changeStars;
    int currentNumber = 0;     ///< money shown
    int currentStarNumber = 0; ///< stars shown
    engine::Text* starText = nullptr;
    engine::Text* mainStarText = nullptr;
    std::vector<LevelButton*> levels; ///< the level buttons, whose star displays the first-run fill uses

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    int GetMoney() const { return currentNumber; }
    /// Counts the shown money towards `toNumber`, one step per frame.
    engine::Routine ChangeNumber(int toNumber);
    /// Shows `toNumber` stars.
    engine::Routine ChangeStars(int toNumber);

    /// Money as "$1,500", stars as "1,500".
    static std::string MoneyText(int amount);
    static std::string StarText(int amount);

private:
    void OnMoneyChanged(int quantity);
    void OnStarChanged(int quantity);
    /// An older save without a star total gets one built from its levels' best results.
    void FirstRunStarFill();
    void WriteMoney(int amount);
    void WriteStars(int amount);
    void Unsubscribe();
    engine::Subscription moneyToken_;
    engine::Subscription starToken_;
};
