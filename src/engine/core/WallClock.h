#pragma once
#include <cstdint>
#include <memory>

namespace eng {

// Broken-down local time.
struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 = Sunday
    int yearDay = 0;  // 0..365
};

// The one source of wall-clock time. Game code never reads the system clock directly; tests
// install a FakeClock. Monotonic time serves throttles and measurements, never game rules.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t UnixMillis() = 0;
    // Seconds east of UTC in effect at the given instant.
    virtual int UtcOffsetSeconds(int64_t unixSeconds) = 0;
    virtual int64_t MonotonicMillis() = 0;

    static WallClock& Get();
    // Installs a clock (tests, tools). Passing nullptr restores the system clock.
    static void Install(std::unique_ptr<WallClock> clock);

    static int64_t NowSeconds() { return Get().UnixMillis() / 1000; }
    static LocalTime Local() { return ToLocal(NowSeconds()); }
    static LocalTime ToLocal(int64_t unixSeconds);
    static LocalTime ToUtc(int64_t unixSeconds);
};

class SystemClock final : public WallClock {
public:
    int64_t UnixMillis() override;
    int UtcOffsetSeconds(int64_t unixSeconds) override;
    int64_t MonotonicMillis() override;
};

// A clock that moves only when told to.
class FakeClock final : public WallClock {
public:
    explicit FakeClock(int64_t unixSeconds = 1767225600 /* 2026-01-01 00:00 UTC */, int utcOffset = 0)
        : millis_(unixSeconds * 1000), offset_(utcOffset) {}
    int64_t UnixMillis() override { return millis_; }
    int UtcOffsetSeconds(int64_t) override { return offset_; }
    int64_t MonotonicMillis() override { return monotonic_; }

    void SetSeconds(int64_t unixSeconds) { millis_ = unixSeconds * 1000; }
    void SetMillis(int64_t ms) { millis_ = ms; }
    void SetUtcOffset(int seconds) { offset_ = seconds; }
    // Moves wall and monotonic time together.
    void AdvanceMillis(int64_t ms) {
        millis_ += ms;
        monotonic_ += ms;
    }
    void AdvanceSeconds(int64_t s) { AdvanceMillis(s * 1000); }
    // Sets local date and time (at the current offset).
    void SetLocal(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

private:
    int64_t millis_;
    int offset_;
    int64_t monotonic_ = 0;
};

// Days since 1970-01-01 of a civil date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace eng
