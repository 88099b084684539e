/*
 * Converts between Unix seconds and calendar fields with integer day arithmetic, and holds the one
 * clock that the static WallClock calls read. ToLocal shifts the instant by the clock's offset and
 * reuses ToUtc, so the calendar code knows nothing of time zones.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace eng {
namespace {
std::unique_ptr<WallClock>& Slot() {
    static std::unique_ptr<WallClock> clock = std::make_unique<SystemClock>();
    return clock;
}
// Rounds down where plain division truncates toward zero, so instants before 1970 fall on the
// right day: FloorDiv(-1, 86400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

WallClock& WallClock::Get() { return *Slot(); }
void WallClock::Install(std::unique_ptr<WallClock> clock) {
    // The replaced clock is destroyed here, so a reference kept from an earlier Get() dangles.
    Slot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

int64_t DaysFromCivil(int y, int m, int d) {
    // Years run from March, which puts the leap day last; January and February count with the year
    // before. For 1970-01-01, y is 1969 and doy is 306, and the sum comes to 0.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections stop leap days from adding up to an extra year. On the era's last day, doe
    // 146096, this gives 145999 / 365 = 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

LocalTime WallClock::ToUtc(int64_t t) {
    LocalTime lt;
    const int64_t days = FloorDiv(t, 86400);
    const int64_t secs = t - days * 86400;
    CivilFromDays(days, lt.year, lt.month, lt.day);
    lt.hour = static_cast<int>(secs / 3600);
    lt.minute = static_cast<int>(secs / 60 % 60);
    lt.second = static_cast<int>(secs % 60);
    // The 11 is 4 for Thursday plus 7 to keep the sum positive, as days % 7 can be -6. Day -1
    // gives 10 % 7 = 3, a Wednesday.
    lt.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    lt.yearDay = static_cast<int>(days - DaysFromCivil(lt.year, 1, 1));
    return lt;
}

LocalTime WallClock::ToLocal(int64_t t) { return ToUtc(t + Get().UtcOffsetSeconds(t)); }

int64_t SystemClock::UnixMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(int64_t unixSeconds) {
    std::time_t tt = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return static_cast<int>(tm.tm_gmtoff);
}

int64_t SystemClock::MonotonicMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FakeClock::SetLocal(int year, int month, int day, int hour, int minute, int second) {
    const int64_t local = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // Stores an instant, not local fields, so a later SetUtcOffset changes the local time that is
    // read back.
    millis_ = (local - offset_) * 1000;
}

}  // namespace eng
