#pragma once

#include <compare>
#include <functional>
#include <optional>

namespace engine {

/// A local calendar date and wall-clock time, to the second. It is the player's calendar, not an
/// instant: arithmetic works on the calendar (a day is always 24 hours of wall time), so adding a day
/// across a daylight-saving change still lands on the same clock time the next day, which is what the
/// daily features of the game mean by "tomorrow".
struct DateTime {
    enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    int year = 1970;
    int month = 1; ///< 1..12
    int day = 1;   ///< 1..days in the month
    int hour = 0;  ///< 0..23
    int minute = 0;
    int second = 0;

    /// The local date and time now, or the test override when one is set.
    static DateTime Now();
    /// Makes `Now()` answer `now` until cleared with nullopt (tests and time-travel in QA runs).
    static void SetNowOverride(std::optional<DateTime> now);
    /// Makes `Now()` answer `start` plus the whole seconds `elapsed` returns, so a run can begin on any
    /// date and still see time pass (`--now`). An empty `elapsed` goes back to the system clock.
    static void SetClock(DateTime start, std::function<double()> elapsed);
    /// Midnight at the start of today.
    static DateTime Today() { return Now().Date(); }

    /// Days in `month` of `year`, leap years included; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);
    /// True when every field is in range (a 30 February is not).
    bool IsValid() const;

    /// The same moment `days` calendar days later (earlier when negative); the clock time is kept.
    DateTime AddDays(long long days) const;
    /// The moment `seconds` of wall time later (earlier when negative), carried into days as needed.
    DateTime AddSeconds(long long seconds) const;
    /// Midnight at the start of this date.
    DateTime Date() const { return DateTime{year, month, day, 0, 0, 0}; }
    DayOfWeek dayOfWeek() const;
    /// True when both fall on the same calendar date, whatever their times.
    bool IsSameDate(const DateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }

    /// Days since 1970-01-01 on the proleptic Gregorian calendar (negative before it).
    long long DaysSinceEpoch() const;
    /// Seconds of wall time from `from` to `to` (negative when `to` is earlier).
    static long long SecondsBetween(const DateTime& from, const DateTime& to);

    /// Chronological order: fields compare from the year down to the second. Compare `Date()`s to
    /// compare calendar days only.
    auto operator<=>(const DateTime&) const = default;
};

} // namespace engine
