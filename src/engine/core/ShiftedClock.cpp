/*
 * Offers a wall clock displaced by a constant from the system clock, and a strict parser for the
 * moment to start it at. The parser walks the text with one shared position that the small helpers
 * advance only on success, checks the ranges, then converts to UTC. It returns seconds while the
 * constructor takes milliseconds, so a caller must scale the result.
 */
#include "engine/core/ShiftedClock.h"

#include <cctype>

namespace eng {
namespace {

// `n` digits at `at`, advanced past them.
bool Digits(std::string_view s, size_t& at, int n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (int i = 0; i < n; ++i) {
        const char c = s[at + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    at += n;
    return true;
}

bool Char(std::string_view s, size_t& at, char c) {
    // A mismatch leaves `at` alone, which lets ParseIso try 'T' and then a space at the same
    // place, or skip the optional seconds.
    if (at >= s.size() || s[at] != c) return false;
    ++at;
    return true;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// Reads system_ while initializing shift_, so system_ must stay declared before shift_ in the
// class.
ShiftedClock::ShiftedClock(int64_t startUnixMillis) : shift_(startUnixMillis - system_.UnixMillis()) {}

int64_t ShiftedClock::UnixMillis() {
    return system_.UnixMillis() + shift_;
}

int ShiftedClock::UtcOffsetSeconds(int64_t unixSeconds) {
    return system_.UtcOffsetSeconds(unixSeconds);
}

int64_t ShiftedClock::MonotonicMillis() {
    return system_.MonotonicMillis();
}

std::optional<int64_t> ShiftedClock::ParseIso(std::string_view s) {
    size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!Digits(s, at, 4, y) || !Char(s, at, '-') || !Digits(s, at, 2, mo) || !Char(s, at, '-') ||
        !Digits(s, at, 2, d))
        return std::nullopt;
    if (!(Char(s, at, 'T') || Char(s, at, ' '))) return std::nullopt;
    if (!Digits(s, at, 2, h) || !Char(s, at, ':') || !Digits(s, at, 2, mi)) return std::nullopt;
    if (Char(s, at, ':') && !Digits(s, at, 2, sec)) return std::nullopt;
    // The month is checked before DaysIn uses it as an array index, so keep this order.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > DaysIn(y, mo) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    const int64_t wall = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + sec;
    if (at == s.size()) {
        // Local time: the offset in effect then (found from the guess at UTC, then corrected).
        SystemClock system;
        // Example: a zone moves from -5 h to -4 h at 07:00 UTC. For local 03:30 the first lookup
        // gives -5 h, the second, at 08:30 UTC, gives -4 h, and the result is 07:30 UTC.
        const int first = system.UtcOffsetSeconds(wall);
        return wall - system.UtcOffsetSeconds(wall - first);
    }
    if (Char(s, at, 'Z')) return at == s.size() ? std::optional<int64_t>(wall) : std::nullopt;
    const char sign = at < s.size() ? s[at] : '\0';
    if (sign != '+' && sign != '-') return std::nullopt;
    ++at;
    int oh = 0, om = 0;
    if (!Digits(s, at, 2, oh) || !Char(s, at, ':') || !Digits(s, at, 2, om) || at != s.size() || oh > 23 ||
        om > 59)
        return std::nullopt;
    // A zone ahead of UTC has a positive offset, which is subtracted: 12:00+02:00 becomes 10:00
    // UTC.
    const int offset = (oh * 3600 + om * 60) * (sign == '+' ? 1 : -1);
    return wall - offset;
}

}  // namespace eng
