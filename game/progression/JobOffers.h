#pragma once

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

/// The day's job offers on the phone, and the job taken for the day. A job's pay per star is what a shift's
/// stars earn; its payment range is only shown. The first offer shown is always the best one, taken by
/// watching a rewarded video; the player can browse to two ordinary offers and take one for free.
class JobOffers : public engine::Component {
public:
    /// One job offer: its shown payment range and its pay per star.
    class Option {
    public:
        virtual ~Option() = default;
        virtual int minPayment() const = 0;
        virtual int maxPayment() const = 0;
        virtual int starValue() const = 0;
    };
    class OptionBest final : public Option {
    public:
        int minPayment() const override { return 600; }
        int maxPayment() const override { return 1800; }
        int starValue() const override { return 200; }
    };
    class OptionA final : public Option {
    public:
        int minPayment() const override { return 150; }
        int maxPayment() const override { return 450; }
        int starValue() const override { return 50; }
    };
    class OptionB final : public Option {
    public:
        int minPayment() const override { return 300; }
        int maxPayment() const override { return 900; }
        int starValue() const override { return 100; }
    };
    /// Defined for the pay table's sake; never offered.
    class OptionC final : public Option {
    public:
        int minPayment() const override { return 450; }
        int maxPayment() const override { return 1350; }
        int starValue() const override { return 150; }
    };

    // The offer in force: read by the shift's pay and saved per day.
    static inline int starValue = 100;
    static inline int minPayment = 0;
    static inline int maxPayment = 0;
    static inline JobOffers* instance = nullptr;

    /// Saves the job offer in force under day index `day`.
    static void SaveJobOffer(int day);
    /// Puts the job offer saved for day index `day` in force (0 for any value never saved).
    static void LoadJobOffer(int day);

    /// Asks for the best offer's rewarded video (the ad layer's `bestjob` placement connects here and,
    /// when the video was watched to the end, calls `OnBestOfferAdFinished`). With nothing connected the
    /// best offer cannot be taken, as when no video is available.
    engine::Signal<> requestBestOfferAd;
    /// Opens the club with the offer in force (the screen flow connects it).
    engine::Signal<> takeJob;

    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* payment = nullptr;
    engine::Button* btnApplyGreen = nullptr;
    engine::Image* bestOfferBadge = nullptr;
    std::vector<engine::Image*> offersDots;
    engine::Color activeDot = engine::Color::Hex(0xff4fa3);
    engine::Color inactiveDot = engine::Color::Hex(0x5a5170);
    engine::Text* nextJob = nullptr;
    engine::Button* btnNextJob = nullptr;
    engine::Button* btnPrevJob = nullptr;
    engine::Button* btnBestOffer = nullptr;
    engine::GameObject* arrowHolder = nullptr;
    /// Trigger "Switch", float "AnimSpeed", state "Anim_JobOffer_Switch".
    engine::Animator* jobOfferAnim = nullptr;
    engine::Animator* animPayment = nullptr; ///< trigger "Switch"
    int currentDecidedOption = 0;
    std::vector<std::unique_ptr<Option>> option;
    std::vector<std::string> titles{"WE'RE HIRING"};
    std::vector<std::string> clubs{"Night Club", "Dreams", "Creatures"};
    engine::Color cBetterPaid = engine::Color::Hex(0x22c965);
    engine::Color cWorsePaid = engine::Color::Hex(0xff3b5c);
    /// Minimum payment of the offer shown before; 0 until one was shown. Kept across visits.
    int prevMin = 0;

    /// The payment text's colour at rest.
    static constexpr engine::Color kPaymentRest{0.2705882f, 0.3333333f, 0.9921569f, 1.f};

    /// Rebuilds the offers and shows the best one.
    void FirstOption();
    void NextJob();
    void PrevJob();
    /// The back routine itself (a drag on the phone starts it directly).
    engine::Routine CPrevJob();
    /// Asks for the best offer's video.
    void BestOffer();
    /// The best offer's reward: the club opens with it in force.
    void OnBestOfferAdFinished();
    /// Takes the ordinary offer on screen.
    void Apply();
    /// Puts offer `op` in force and on screen.
    void SetWithOption(int op);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CFirstOption();
    engine::Routine CNextJob();
    engine::Routine PaymentFlash(engine::Color c);
    void ColorDot(int index, engine::Color c);
    static void Show(engine::Button* b, bool shown);
    static void Show(engine::Image* i, bool shown);

    engine::RoutineHandle flash_;
};
