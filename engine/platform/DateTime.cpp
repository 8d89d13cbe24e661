/*
 * Turns calendar dates into day counts and back, so that date arithmetic becomes plain integer
 * arithmetic. AddDays, dayOfWeek and SecondsBetween go through DaysSinceEpoch, and AddSeconds
 * carries whole days into AddDays. Now picks its source in a fixed order: the override, then the
 * injected clock, then the system's local time. The override and the clock are process-wide state.
 */
#include "engine/platform/DateTime.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

std::optional<DateTime> gNowOverride;
DateTime gClockStart;
std::function<double()> gClockElapsed;

constexpr long long kSecondsPerDay = 86400;

// Howard Hinnant's civil-calendar conversions: exact over the whole range of long long days we can meet,
// and free of the time zone tables that mktime would drag in.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before. That
    // puts the leap day at the very end, where it cannot shift the other months.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01, era is 4, yoe 369 and doe 135080, which gives 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days are taken out before dividing by 365; otherwise they would add up and push
    // late days of the era into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

DateTime DateTime::Now() {
    if (gNowOverride) return *gNowOverride;
    if (gClockElapsed) {
        const double elapsed = gClockElapsed();
        // A negative, infinite or NaN elapsed time counts as 0, so the clock never shows a moment
        // before its start. Fractions of a second are dropped.
        return gClockStart.AddSeconds(std::isfinite(elapsed) && elapsed > 0 ? static_cast<long long>(elapsed)
                                                                            : 0);
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (tm_sec 60) is folded into the minute so the value stays valid.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

void DateTime::SetNowOverride(std::optional<DateTime> now) {
    gNowOverride = now;
}

void DateTime::SetClock(DateTime start, std::function<double()> elapsed) {
    gClockStart = start;
    gClockElapsed = std::move(elapsed);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
           hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

long long DateTime::DaysSinceEpoch() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

DateTime DateTime::AddDays(long long days) const {
    DateTime result = *this;
    CivilFromDays(DaysSinceEpoch() + days, result.year, result.month, result.day);
    return result;
}

DateTime DateTime::AddSeconds(long long seconds) const {
    const long long total = hour * 3600LL + minute * 60LL + second + seconds;
    // Rounding down keeps inDay within 0..86399 for negative totals too. One second before
    // midnight 00:00:00 gives total -1, dayShift -1 and inDay 86399, which is 23:59:59 on the
    // previous day.
    const long long dayShift = FloorDiv(total, kSecondsPerDay);
    const long long inDay = total - dayShift * kSecondsPerDay;
    DateTime result = AddDays(dayShift);
    result.hour = static_cast<int>(inDay / 3600);
    result.minute = static_cast<int>(inDay / 60 % 60);
    result.second = static_cast<int>(inDay % 60);
    return result;
}

DateTime::DayOfWeek DateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const long long index = (DaysSinceEpoch() % 7 + 7 + 4) % 7;
    return static_cast<DayOfWeek>(index);
}

long long DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    auto seconds = [](const DateTime& t) {
        return t.DaysSinceEpoch() * kSecondsPerDay + t.hour * 3600LL + t.minute * 60LL + t.second;
    };
    return seconds(to) - seconds(from);
}

} // namespace engine
