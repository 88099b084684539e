#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexpop {

// The calendar of the daily programs (the sign-in screens and the daily task counters): one
// "today" for all of them, and calendar days counted on day stamps rather than 24-hour spans.
class SignDay {
public:
    // Today's day stamp "yyyyMMdd" (Util::GetNowTime_Day: the host's date once it reported one,
    // else the device's local date).
    static std::string Today();
    // The day number (days since 1970-01-01) of a stamp "yyyyMMdd" or a date "yyyy-MM-dd";
    // nothing when the text is not a real calendar date.
    static std::optional<int64_t> DayNumber(std::string_view text);
    // A day number as a stamp "yyyyMMdd" and as a date "yyyy-MM-dd".
    static std::string Stamp(int64_t day);
    static std::string Date(int64_t day);
    // The stamp `days` calendar days from today (negative: earlier).
    static std::string FromToday(int days);

    // A 7-day reward (7-day sign-in or 7-day gift) was claimed today ("DB_SignOK7" + today):
    // the two programs share one claim a day.
    static bool Sign7ClaimedToday();
};

}  // namespace hexpop
