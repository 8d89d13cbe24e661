#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>

/// The one text form of every date the game keeps in the save store ("RandomGift", "DailyQuestReset",
/// "LastDailyLogged", "StartDay"): ISO 8601 local time, `YYYY-MM-DDTHH:MM:SS`. A calendar day is kept as
/// its midnight. One form for all of them means a save written on a phone set to one language still reads
/// on the same phone set to another, which culture-dependent date texts would not.
class StoredDate {
public:
    /// `t` as `YYYY-MM-DDTHH:MM:SS`.
    static std::string Format(const engine::DateTime& t);
    /// The moment written by `Format`; nullopt for any other text (another form, a 30 February, trailing
    /// characters).
    static std::optional<engine::DateTime> Parse(const std::string& text);
    /// The moment stored under `key`; nullopt when the key is absent or its text does not read as a date,
    /// so that a damaged value behaves as though it had never been written.
    static std::optional<engine::DateTime> Load(const std::string& key);
    static void Save(const std::string& key, const engine::DateTime& t);
};
