/*
 * Checks calendar arithmetic, weekdays, validity, and the sources Now can read from. Most tests
 * work on plain values, but the override and the clock are static state shared by the process, so
 * the tests that set them also clear them.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

using engine::DateTime;
using Day = engine::DateTime::DayOfWeek;

TEST(DateTime, AddsDaysAndSecondsOnTheCalendar) {
    struct Case {
        DateTime from;
        long long days;
        long long seconds;
        DateTime to;
    };
    // Each row moves by days or by seconds, not both. 2100 has no 29 February because it divides
    // by 100 but not by 400, while 2000 has one. Going back 12 h and 1 s from noon lands on
    // 23:59:59 of the day before.
    const Case cases[] = {
        {{2026, 12, 31, 23, 5, 0}, 1, 0, {2027, 1, 1, 23, 5, 0}},
        {{2024, 2, 28, 12, 0, 0}, 1, 0, {2024, 2, 29, 12, 0, 0}},
        {{2023, 2, 28, 12, 0, 0}, 1, 0, {2023, 3, 1, 12, 0, 0}},
        {{2100, 2, 28, 0, 0, 0}, 1, 0, {2100, 3, 1, 0, 0, 0}},
        {{2000, 2, 28, 0, 0, 0}, 1, 0, {2000, 2, 29, 0, 0, 0}},
        {{2026, 3, 1, 8, 0, 0}, -1, 0, {2026, 2, 28, 8, 0, 0}},
        {{2026, 1, 1, 0, 0, 0}, 365, 0, {2027, 1, 1, 0, 0, 0}},
        {{2026, 12, 31, 23, 59, 59}, 0, 1, {2027, 1, 1, 0, 0, 0}},
        {{2027, 1, 1, 0, 0, 0}, 0, -1, {2026, 12, 31, 23, 59, 59}},
        {{2026, 6, 15, 12, 0, 0}, 0, 2 * 86400 + 3600, {2026, 6, 17, 13, 0, 0}},
        {{2026, 6, 15, 12, 0, 0}, 0, -(12 * 3600 + 1), {2026, 6, 14, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        const DateTime result = c.days != 0 ? c.from.AddDays(c.days) : c.from.AddSeconds(c.seconds);
        EXPECT_EQ(result, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.days
                                << " d " << c.seconds << " s";
        // The difference has to undo the addition, sign included: one day back gives -86400.
        EXPECT_EQ(DateTime::SecondsBetween(c.from, result), c.days * 86400 + c.seconds);
    }
}

TEST(DateTime, KnowsWeekdaysValidityAndCalendarDays) {
    EXPECT_EQ((DateTime{1970, 1, 1}).dayOfWeek(), Day::Thursday);
    // Weekdays must also count correctly backwards past 1 January 1970.
    EXPECT_EQ((DateTime{1969, 12, 31}).dayOfWeek(), Day::Wednesday);
    EXPECT_EQ((DateTime{2000, 2, 29}).dayOfWeek(), Day::Tuesday);
    EXPECT_EQ((DateTime{2026, 12, 22, 23, 5, 0}).dayOfWeek(), Day::Tuesday);

    EXPECT_TRUE((DateTime{2024, 2, 29}).IsValid());
    // Each value has a single field out of range, so no other field can cause the refusal.
    for (const DateTime& bad : {DateTime{2023, 2, 29}, DateTime{2026, 4, 31}, DateTime{2026, 0, 1},
                                DateTime{2026, 13, 1}, DateTime{2026, 1, 0}, DateTime{2026, 1, 1, 24, 0, 0},
                                DateTime{2026, 1, 1, 0, 60, 0}, DateTime{2026, 1, 1, 0, 0, -1}})
        EXPECT_FALSE(bad.IsValid()) << bad.year << "-" << bad.month << "-" << bad.day << " " << bad.hour;

    // Only two minutes apart, yet on different dates: IsSameDate compares calendar days, not
    // elapsed time.
    const DateTime lateEvening{2026, 12, 22, 23, 59, 0};
    const DateTime nextMorning{2026, 12, 23, 0, 1, 0};
    EXPECT_LT(lateEvening, nextMorning);
    EXPECT_FALSE(lateEvening.IsSameDate(nextMorning));
    EXPECT_TRUE(lateEvening.IsSameDate(DateTime{2026, 12, 22}));
    EXPECT_EQ(lateEvening.Date(), (DateTime{2026, 12, 22}));
    EXPECT_LT(lateEvening.Date(), nextMorning.Date());
}

TEST(DateTime, NowAnswersTheOverrideWhileOneIsSet) {
    DateTime::SetNowOverride(DateTime{2026, 12, 22, 23, 5, 0});
    EXPECT_EQ(DateTime::Now(), (DateTime{2026, 12, 22, 23, 5, 0}));
    EXPECT_EQ(DateTime::Today(), (DateTime{2026, 12, 22}));
    // Clearing the override is what lets the next Now read the real time.
    DateTime::SetNowOverride(std::nullopt);
    const DateTime now = DateTime::Now();
    EXPECT_TRUE(now.IsValid());
    EXPECT_GE(now.year, 2024);
}

TEST(DateTimeClock, AStartDateRunsOnWithTheElapsedSecondsItIsGiven) {
    double elapsed = 0;
    // The clock calls this function again for later readings and it refers to a local, so the
    // clock must be reset before the test returns.
    engine::DateTime::SetClock({2026, 12, 31, 23, 59, 30}, [&] { return elapsed; });
    EXPECT_EQ(engine::DateTime::Now(), (engine::DateTime{2026, 12, 31, 23, 59, 30}));
    // 30 + 29.9 = 59.9 seconds reads as 59: the fraction is cut off, not rounded up into the new
    // year.
    elapsed = 29.9;
    EXPECT_EQ(engine::DateTime::Now(), (engine::DateTime{2026, 12, 31, 23, 59, 59}));
    elapsed = 31;
    EXPECT_EQ(engine::DateTime::Now(), (engine::DateTime{2027, 1, 1, 0, 0, 1}))
        << "over midnight and the year";
    EXPECT_EQ(engine::DateTime::Today(), (engine::DateTime{2027, 1, 1, 0, 0, 0}));
    // An empty start and an empty function remove the clock.
    engine::DateTime::SetClock({}, {});
    EXPECT_GT(engine::DateTime::Now().year, 2000) << "back on the system clock";
}
