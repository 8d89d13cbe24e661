#include "game/save/StoredDate.h"

#include "game/save/SaveManager.h"

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::DateTime;

TEST(StoredDate, WritesIsoLocalTimeAndReadsItBack) {
    const DateTime t{2026, 2, 28, 23, 59, 7};
    EXPECT_EQ(StoredDate::Format(t), "2026-02-28T23:59:07");
    EXPECT_EQ(StoredDate::Parse(StoredDate::Format(t)), t);
    EXPECT_EQ(StoredDate::Format(DateTime{987, 1, 2, 3, 4, 5}), "0987-01-02T03:04:05");
}

TEST(StoredDate, AnyOtherTextDoesNotReadAsADate) {
    const char* cases[] = {
        "",
        "5/1/2024 9:04:05 PM",  // a culture's short date and time
        "2026-03-01",           // a date without its time
        "2026-03-01 20:00:00",  // a space for the T
        "2026-03-01T20:00:00Z", // trailing characters
        "2026-03-01T20:00:00+01:00",
        "2026-3-01T20:00:00",  // a short field
        "+026-03-01T20:00:00", // a sign where a digit belongs
        "2026-02-30T20:00:00", // no such day
        "2025-02-29T00:00:00", // not a leap year
        "2026-13-01T00:00:00",
        "2026-01-01T24:00:00",
        "2026-01-01T23:60:00",
        "yesterday-ish",
    };
    for (const char* text : cases) EXPECT_FALSE(StoredDate::Parse(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(StoredDate::Parse("2024-02-29T00:00:00"), (DateTime{2024, 2, 29, 0, 0, 0}));
}

TEST(StoredDate, AStoredTextThatDoesNotReadCountsAsAbsent) {
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
    EXPECT_FALSE(StoredDate::Load("RandomGift").has_value());
    SaveManager::SaveStringKey("RandomGift", "12/25/2026");
    EXPECT_FALSE(StoredDate::Load("RandomGift").has_value());
    SaveManager::SaveKey("LastDailyLogged", 5); // an int where a text belongs
    EXPECT_FALSE(StoredDate::Load("LastDailyLogged").has_value());
    StoredDate::Save("RandomGift", DateTime{2026, 12, 25, 4, 5, 6});
    EXPECT_EQ(SaveManager::LoadStringKey("RandomGift"), "2026-12-25T04:05:06");
    EXPECT_EQ(StoredDate::Load("RandomGift"), (DateTime{2026, 12, 25, 4, 5, 6}));
    engine::PlayerPrefs::SetBackend(nullptr);
}
