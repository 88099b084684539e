/*
 * Turns day stamps and dates into day numbers and back, so that days can be added without knowing
 * month lengths. Text goes in through DayNumber, which checks its form and that the date exists;
 * numbers come back out through Format. FromToday joins the two, starting from Today.
 */
#include "game/rules/SignDay.h"

#include <cstdio>

#include "engine/core/WallClock.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"

namespace hexpop {
namespace {

bool Digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Needs digits only, which DayNumber checks first; it passes at most four, so the int cannot
// overflow.
int Number(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

std::string Format(int64_t day, const char* pattern) {
    int y = 0, m = 0, d = 0;
    eng::CivilFromDays(day, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, pattern, y, m, d);
    return buf;
}

}  // namespace

std::string SignDay::Today() {
    return Util::GetNowTime_Day();
}

std::optional<int64_t> SignDay::DayNumber(std::string_view text) {
    std::string_view y, m, d;
    if (text.size() == 8) {
        y = text.substr(0, 4), m = text.substr(4, 2), d = text.substr(6, 2);
    } else if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
    } else {
        return std::nullopt;
    }
    if (!Digits(y) || !Digits(m) || !Digits(d)) return std::nullopt;
    const int year = Number(y), month = Number(m), day = Number(d);
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // Converted there and back: a day its month lacks, such as 20230431, returns as a different
    // date and is refused.
    const int64_t n = eng::DaysFromCivil(year, month, day);
    int ry = 0, rm = 0, rd = 0;
    eng::CivilFromDays(n, ry, rm, rd);
    if (ry != year || rm != month || rd != day) return std::nullopt;  // 31 April and the like
    return n;
}

std::string SignDay::Stamp(int64_t day) {
    return Format(day, "%04d%02d%02d");
}

std::string SignDay::Date(int64_t day) {
    return Format(day, "%04d-%02d-%02d");
}

std::string SignDay::FromToday(int days) {
    const std::string today = Today();
    const std::optional<int64_t> n = DayNumber(today);
    // A stamp that cannot be read is returned unshifted. From 20231231, one day on gives 20240101.
    return n ? Stamp(*n + days) : today;
}

bool SignDay::Sign7ClaimedToday() {
    return DataManager::Instance().GetUserDataI("DB_SignOK7" + Today()) != 0;
}

}  // namespace hexpop
