#include "game/services/LocalRatingPrompt.h"

#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

LocalRatingPrompt::LocalRatingPrompt(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.value("rated", nlohmann::json(false)).is_boolean() ||
        !j.value("events", nlohmann::json(0)).is_number_integer()) {
        engine::Log::Warning(file_.string() + ": not a rating prompt state; starting afresh");
        return;
    }
    rated_ = j.value("rated", false);
    events_ = std::max(0, j.value("events", 0));
}

void LocalRatingPrompt::Save() const {
    if (file_.empty()) return;
    // Written aside and moved over, so a crash mid-write leaves the old state rather than half a file.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"rated", rated_}, {"events", events_}}.dump() << "\n";
        if (!out) {
            engine::Log::Warning(file_.string() + ": cannot be written");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) engine::Log::Warning(file_.string() + ": cannot be written");
}

void LocalRatingPrompt::LogSignificantEvent() {
    ++events_;
    Save();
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
    if (open_->asksForRating) {
        rated_ = true;
        Save();
    }
    open_.reset();
    dialogChanged.Invoke();
}
