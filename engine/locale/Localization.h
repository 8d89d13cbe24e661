#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// The game's texts by key, from `data/locale/<lang>.json`: one flat JSON object of key → text.
///
/// The language is `--lang` when given, else the system locale (LC_ALL, LC_MESSAGES, LANG, the first set
/// one; its first two letters), else English. A language without a table falls back to English, and so
/// does a key missing from the language's table. A key missing everywhere shows as the key itself and is
/// logged once, so a forgotten text is visible in play without flooding the log every frame.
///
/// Only a two-letter code ever reaches the file name, so a language setting cannot point the loader at
/// another file. Main thread only.
class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;

    /// The language to use: `requested` (the command line's, may be empty) if it is a language code,
    /// else the system locale's, else "en". Always two lower-case letters.
    static std::string ResolveLanguage(std::string_view requested);

    /// Resolves the language, loads its table and the English one from `localeFolder`, and makes the
    /// language's culture current. Throws DataError for a malformed table or a missing English one.
    static void Start(const std::filesystem::path& localeFolder, std::string_view requested);

    /// Reads one table file. Throws DataError naming the file, the line and column, and the problem.
    static Table LoadTable(const std::filesystem::path& file);
    /// Reads one table from text; `fileName` names it in errors.
    static Table ParseTable(std::string_view text, const std::string& fileName);

    /// Installs tables directly (tests; `english` backs up `texts`).
    static void SetTables(std::string language, Table texts, Table english);

    /// The text for `key` in the current language, else English, else the key itself.
    static std::string Get(std::string_view key);
    /// Whether any table has `key`.
    static bool Has(std::string_view key);
    /// The language whose table is in use ("en" when it fell back).
    static const std::string& language();

private:
    struct State {
        std::string language = "en";
        Table texts;
        Table english;
        std::unordered_set<std::string> reported;
    };
    static State& state();
};

} // namespace engine
