/*
 * Loads flat JSON text tables and looks texts up by key, with English as the second choice.
 * `Start` picks a language, reads the tables, installs them through `SetTables` and then switches
 * the number culture. Lookups read the one static state, so they see whichever tables were
 * installed last, and before any are installed they return the key itself.
 */
#include "engine/locale/Localization.h"

#include "engine/locale/Culture.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace engine {
namespace {

/// "es", "es-ES", "es_ES.UTF-8" → "es"; anything else (including "C", "POSIX", paths) → nullopt.
std::optional<std::string> LanguageCode(std::string_view text) {
    // Returns '\0' for anything but an ASCII letter, whatever the C locale is.
    auto letter = [](char c) -> char {
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
        return c >= 'a' && c <= 'z' ? c : '\0';
    };
    if (text.size() < 2) return std::nullopt;
    const char a = letter(text[0]), b = letter(text[1]);
    if (!a || !b) return std::nullopt;
    // "es_ES.UTF-8" passes on its '_', while "POSIX" fails on its 'S' and a three-letter code
    // fails on its last letter.
    if (text.size() > 2 && text[2] != '-' && text[2] != '_' && text[2] != '.' && text[2] != '@')
        return std::nullopt;
    // Only the letters are kept, so the rest of the text is never used; still, refuse anything that
    // looks like a path so a mistyped setting is reported rather than half-used.
    if (text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos)
        return std::nullopt;
    return std::string{a, b};
}

} // namespace

// One instance serves every static method; access to it takes no lock.
Localization::State& Localization::state() {
    static State s;
    return s;
}

std::string Localization::ResolveLanguage(std::string_view requested) {
    if (!requested.empty()) {
        if (auto code = LanguageCode(requested)) return *code;
        Log::Warning("locale: \"" + std::string(requested) + "\" is not a language code; using the system's");
    }
    // The order is the precedence: with LC_ALL set to "C" and LANG to "es_ES.UTF-8" the result is
    // "en". A variable set to empty text counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // The first variable that is set decides, as it does for every other program; "C" means English.
        return LanguageCode(value).value_or("en");
    }
    return "en";
}

Localization::Table Localization::ParseTable(std::string_view text, const std::string& fileName) {
    const nlohmann::json doc = JsonFile::Parse(text, fileName);
    if (!doc.is_object()) throw DataError(fileName, "top level", "must be an object of key to text");
    Table table;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // One nested object or number rejects the whole table, so a bad file is never half loaded.
        if (!it.value().is_string()) throw DataError(fileName, "key \"" + it.key() + "\"", "must be a text");
        table.emplace(it.key(), it.value().get<std::string>());
    }
    return table;
}

Localization::Table Localization::LoadTable(const std::filesystem::path& file) {
    return ParseTable(JsonFile::ReadText(file), file.string());
}

// Both tables are read before anything is installed, so an exception from either leaves the
// previous texts and culture in place.
void Localization::Start(const std::filesystem::path& localeFolder, std::string_view requested) {
    const std::string wanted = ResolveLanguage(requested);
    Table english = LoadTable(localeFolder / "en.json");
    // Stays empty when English is used; `Get` then finds its texts in the English table.
    Table texts;
    std::string used = "en";
    if (wanted != "en") {
        const std::filesystem::path file = localeFolder / (wanted + ".json");
        // With the error code, `exists` returns false instead of throwing, so a failed check also
        // ends in English.
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            texts = LoadTable(file);
            used = wanted;
        } else {
            Log::Info("locale: no texts for \"" + wanted + "\"; using English");
        }
    }
    SetTables(used, std::move(texts), std::move(english));
    // Numbers follow the player's language even when its texts fell back to English.
    Culture::SetCurrent(wanted);
}

void Localization::SetTables(std::string language, Table texts, Table english) {
    State& s = state();
    s.language = std::move(language);
    s.texts = std::move(texts);
    s.english = std::move(english);
    // Clearing this lets a key missing from the new tables be logged again.
    s.reported.clear();
}

// Returns a copy, which stays good after the tables are replaced. An empty text in the language's
// table counts as found and does not fall through to English.
std::string Localization::Get(std::string_view key) {
    State& s = state();
    const std::string k(key);
    if (auto it = s.texts.find(k); it != s.texts.end()) return it->second;
    if (auto it = s.english.find(k); it != s.english.end()) return it->second;
    // `insert` reports true just the first time a key goes in, which limits the warning to once
    // per key.
    if (s.reported.insert(k).second) Log::Warning("locale: no text for key \"" + k + "\"");
    return k;
}

// Unlike `Get`, a miss here neither logs nor marks the key as reported.
bool Localization::Has(std::string_view key) {
    const State& s = state();
    const std::string k(key);
    return s.texts.count(k) > 0 || s.english.count(k) > 0;
}

// Can differ from the culture's language: if "fr" is wanted but has no file, this is "en" while
// numbers are still grouped the French way.
const std::string& Localization::language() {
    return state().language;
}

} // namespace engine
