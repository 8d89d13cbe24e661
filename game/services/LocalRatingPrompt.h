#pragma once

#include "game/services/RatingPromptService.h"

#include <filesystem>

/// The rating prompt of the desktop build: the question and every borrowed message are a dialog drawn by
/// the game (`OneButtonDialog`). Whether the player rated and the count of significant events are kept in
/// a small file of its own (as a store's prompt keeps them outside the game's saves), so a player who
/// rated is not asked again; without a file they last for the run.
class LocalRatingPrompt final : public RatingPromptService {
public:
    /// "rate_prompt" before the remote variables say otherwise.
    static constexpr int kDefaultRatePrompt = 3;

    LocalRatingPrompt() = default;
    /// Keeps its state in `file` (read now; a file that cannot be read is one log line and a fresh start).
    explicit LocalRatingPrompt(std::filesystem::path file);

    bool HasRatedAnyVersion() const override { return rated_; }
    int SignificantEventCount() const override { return events_; }
    void LogSignificantEvent() override;
    int ratePrompt() const override { return ratePrompt_; }
    void SetRatePrompt(int events) override { ratePrompt_ = events; }
    void ShowDialog(const std::string& title, const std::string& message, const std::string& button) override;
    std::optional<Dialog> OpenDialog() const override { return open_; }
    void PressButton() override;

private:
    void Save() const;

    std::filesystem::path file_;
    bool rated_ = false;
    bool asked_ = false; ///< asked once per run at most, so a player who waves it away is not nagged
    int events_ = 0;
    int ratePrompt_ = kDefaultRatePrompt;
    std::optional<Dialog> open_;
};
