#include "game/door/SwipeMask.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/locale/Culture.h"
#include "engine/locale/Localization.h"
#include "engine/platform/Log.h"
#include "engine/render/RecordingPainter.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using engine::Localization;

namespace {

const std::filesystem::path kLocale = std::filesystem::path(VR_DATA_DIR) / "locale";

Localization::Table Table(const std::string& language) {
    return Localization::LoadTable(kLocale / (language + ".json"));
}

/// What a text must keep in every language: the "*" and "#" that code replaces, and rich-text tags.
std::multiset<std::string> Markers(const std::string& text) {
    std::multiset<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '*' || text[i] == '#') out.insert(std::string(1, text[i]));
        if (text[i] == '<') {
            const size_t end = text.find('>', i);
            out.insert(text.substr(i, end == std::string::npos ? std::string::npos : end - i + 1));
        }
    }
    return out;
}

} // namespace

TEST(LocaleTablesTest, EnglishAndSpanishHoldTheSameKeys) {
    const Localization::Table en = Table("en"), es = Table("es");
    std::vector<std::string> onlyEnglish, onlySpanish;
    for (const auto& [key, text] : en)
        if (!es.count(key)) onlyEnglish.push_back(key);
    for (const auto& [key, text] : es)
        if (!en.count(key)) onlySpanish.push_back(key);
    std::sort(onlyEnglish.begin(), onlyEnglish.end());
    std::sort(onlySpanish.begin(), onlySpanish.end());
    EXPECT_TRUE(onlyEnglish.empty()) << "missing in es.json: " << testing::PrintToString(onlyEnglish);
    EXPECT_TRUE(onlySpanish.empty()) << "missing in en.json: " << testing::PrintToString(onlySpanish);
    EXPECT_GT(en.size(), 50u);
}

TEST(LocaleTablesTest, EveryTextIsFilledAndKeepsWhatTheCodeReplaces) {
    const Localization::Table en = Table("en"), es = Table("es");
    for (const auto& [key, english] : en) {
        EXPECT_FALSE(english.empty()) << "en: " << key;
        auto it = es.find(key);
        if (it == es.end()) continue; // reported by the test above
        EXPECT_FALSE(it->second.empty()) << "es: " << key;
        EXPECT_EQ(Markers(english), Markers(it->second))
            << key << ": \"" << english << "\" / \"" << it->second << "\"";
    }
}

TEST(LocaleTablesTest, SpanishGroupsNumbersItsOwnWay) {
    Localization::Start(kLocale, "es");
    EXPECT_EQ(Localization::language(), "es");
    EXPECT_EQ(Localization::Get("DAY"), "DÍA");
    EXPECT_EQ(engine::Culture::Current().FormatNumber(1234567), "1.234.567");
    Localization::Start(kLocale, "en");
    EXPECT_EQ(engine::Culture::Current().FormatNumber(1234567), "1,234,567");
    Localization::SetTables("en", {}, {});
}

/// The real door in one language with no fallback: a key missing from that table is logged, and the test
/// collects those lines while it shows every level and plays shifts through.
class LocaleSceneTest : public SceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        previousSink_ = engine::Log::SetSink([this](engine::Log::Level, std::string_view line) {
            if (line.find("locale: no text for key") != std::string_view::npos) missing_.emplace_back(line);
        });
        SceneFixture::SetUp();
    }
    void InstallTexts() override {
        table_ = Table(GetParam());
        Localization::SetTables(GetParam(), table_, {});
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Log::SetSink(previousSink_);
        Localization::SetTables("en", {}, {});
    }

    /// Draws a frame, so texts looked up only when drawn are checked too.
    void Draw() {
        engine::RecordingPainter painter;
        engine::SceneRenderer::DrawScene(scene(), painter, nullptr);
    }

    Localization::Table table_;
    std::vector<std::string> missing_;
    engine::Log::Sink previousSink_;
};

TEST_P(LocaleSceneTest, EveryTextKeyOfTheDoorAndTheLevelFileIsInTheTable) {
    std::set<Level::LEVELTIME> played;
    for (Level* level : refs().levels) {
        ASSERT_NE(level->gameManager, nullptr);
        // Every bubble message, not only the ones a seeded run happens to draw.
        for (const std::string& key : level->gameManager->messages)
            EXPECT_TRUE(table_.count(key)) << "level " << level->levelNo << " message \"" << key << "\"";
        // The rule board, the strip, the title and the clock of every level.
        StartLevel(level->levelNo);
        Draw();
        // One whole shift per time of night, admitting everyone: bubbles of both kinds and the wrong one.
        if (played.insert(level->levelTime).second) {
            CloseRules();
            if (auto* mask = scene().FindObjectOfType<SwipeMask>()) {
                mask->UpdateMask(0.1f);
                mask->UpdateMask(0.9f);
            }
            Draw();
            int n = 0;
            PlayShift([&n](People*) { return n++ % 2 == 0; });
            Draw();
        }
    }
    EXPECT_GE(played.size(), 3u);
    EXPECT_TRUE(missing_.empty()) << testing::PrintToString(missing_);
}

INSTANTIATE_TEST_SUITE_P(Languages, LocaleSceneTest, ::testing::Values("en", "es"),
                         [](const auto& info) { return std::string(info.param); });
