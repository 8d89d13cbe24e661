#include "game/services/LocalRatingPrompt.h"

#include "engine/locale/Localization.h"

void LocalRatingPrompt::LogSignificantEvent() {
    ++events_;
    if (rated_ || asked_ || ratePrompt_ <= 0 || events_ < ratePrompt_ || open_) return;
    asked_ = true;
    open_ = Dialog{engine::Localization::Get("Enjoying Velvet Rope?"),
                   engine::Localization::Get("If you like the door, a rating helps us a lot."),
                   engine::Localization::Get("RATE"), true};
    dialogChanged.Invoke();
}

void LocalRatingPrompt::ShowDialog(const std::string& title, const std::string& message,
                                   const std::string& button) {
    open_ = Dialog{title, message, button, false};
    dialogChanged.Invoke();
}

void LocalRatingPrompt::PressButton() {
    if (!open_) return;
    if (open_->asksForRating) rated_ = true;
    open_.reset();
    dialogChanged.Invoke();
}
