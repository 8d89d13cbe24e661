#pragma once

#include "engine/signal/Signal.h"

#include <memory>
#include <optional>
#include <string>

/// The rating prompt as the game sees it: whether the player has rated the game, the count of significant
/// events that decides when to ask, the setting "rate_prompt" (events before asking; 0 never asks) and the
/// one-button dialog the game also borrows for its own short messages. A phone build puts the store's
/// review prompt behind it; the desktop build shows the dialog in the game (`LocalRatingPrompt`).
class RatingPromptService {
public:
    /// One open dialog: its texts as shown.
    struct Dialog {
        std::string title, message, button;
        bool asksForRating = false; ///< the rating question itself, not a borrowed message
    };

    virtual ~RatingPromptService() = default;

    virtual bool HasRatedAnyVersion() const = 0;
    virtual int SignificantEventCount() const = 0;
    /// Counts one event; asks for a rating when the count reaches "rate_prompt".
    virtual void LogSignificantEvent() = 0;
    virtual int ratePrompt() const = 0;
    virtual void SetRatePrompt(int events) = 0;
    /// Shows a dialog with a title, a message and one button; it replaces one already open.
    virtual void ShowDialog(const std::string& title, const std::string& message,
                            const std::string& button) = 0;
    /// The open dialog, if any.
    virtual std::optional<Dialog> OpenDialog() const = 0;
    /// The dialog's button: closes it (a rating question counts as rated).
    virtual void PressButton() = 0;

    /// Raised when a dialog opens or closes, so the view follows within the same frame.
    engine::Signal<> dialogChanged;

    /// The `ratingPrompt` slot of the installed `Services`; a fresh local prompt that keeps nothing on
    /// disk while the slot is empty.
    static RatingPromptService& Current();
    /// Puts `service` into the installed set's `ratingPrompt` slot (null puts a fresh local one there)
    /// and returns the previous one.
    static std::shared_ptr<RatingPromptService> Install(std::shared_ptr<RatingPromptService> service);
};
