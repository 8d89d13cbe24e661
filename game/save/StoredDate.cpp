/*
 * Turns engine dates into one fixed-width text and back, and keeps that text in the save store.
 * Save writes what Format gives; Load goes through Parse, so a missing key and an unreadable value
 * both come back as nullopt.
 */
#include "game/save/StoredDate.h"

#include "game/save/SaveManager.h"

#include <cctype>
#include <cstdio>

std::string StoredDate::Format(const engine::DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::optional<engine::DateTime> StoredDate::Parse(const std::string& text) {
    // Exactly 19 characters in fixed places: sscanf alone would take signs, spaces and short fields.
    static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
    // The array's size counts its closing null, so 20 - 1 gives the 19 characters required, and
    // the loop can index both texts with the same i.
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto number = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    engine::DateTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    // The shape alone lets 2023-02-30 through; the calendar check happens here.
    if (!t.IsValid()) return std::nullopt;
    return t;
}

std::optional<engine::DateTime> StoredDate::Load(const std::string& key) {
    if (!SaveManager::HasKey(key)) return std::nullopt;
    return Parse(SaveManager::LoadStringKey(key));
}

void StoredDate::Save(const std::string& key, const engine::DateTime& t) {
    SaveManager::SaveStringKey(key, Format(t));
}
