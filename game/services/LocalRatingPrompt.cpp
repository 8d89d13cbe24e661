/*
 * Counts significant events, decides when to ask for a rating and holds the one open dialog. The
 * constructor restores the count and the rated flag, and Save writes them back after each event
 * and after a rating. Opening or closing a dialog raises dialogChanged once open_ is up to date.
 */
#include "game/services/LocalRatingPrompt.h"

#include "engine/locale/Localization.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

LocalRatingPrompt::LocalRatingPrompt(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    nlohmann::json j;
    try {
        // The file is in the save folder, anyone's to edit: read with the same limits as the data files.
        j = engine::JsonFile::Load(file_);
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string(e.what()) + "; starting afresh");
        return;
    }
    // The defaults are passed as JSON values so a member of the wrong type can be inspected here;
    // reading it directly as bool or int would throw. Missing members pass and keep their
    // defaults.
    if (!j.is_object() || !j.value("rated", nlohmann::json(false)).is_boolean() ||
        !j.value("events", nlohmann::json(0)).is_number_integer()) {
        engine::Log::Warning(file_.string() + ": not a rating prompt state; starting afresh");
        return;
    }
    rated_ = j.value("rated", false);
    // A negative count is raised to 0.
    events_ = std::max(0, j.value("events", 0));
}

void LocalRatingPrompt::Save() const {
    // A default-constructed prompt has no path and lives in memory only.
    if (file_.empty()) return;
    // Written aside and moved over, so a crash mid-write leaves the old state rather than half a file.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the file is renamed.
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
    // With a setting of 3, events 1 and 2 return here and the third asks. If another dialog is
    // open then, asked_ stays false and a later event asks instead.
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
    // Borrowed messages leave the rated flag alone.
    if (open_->asksForRating) {
        rated_ = true;
        Save();
    }
    open_.reset();
    dialogChanged.Invoke();
}
