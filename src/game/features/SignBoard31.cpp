/*
 * Turns the days since the player's first day into a square, a lap and a cycle day, and claims
 * rewards by the last of these. Today reads the dates and ForDays does the arithmetic. Claim
 * writes two keys per date: one blocks a second claim today, the other lets SquareClaimed mark the
 * square on later days.
 */
#include "game/features/SignBoard31.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/rules/SignClaim.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"

namespace hexpop {
namespace {

constexpr const char* kFirstDayKey = "DB_FistLoginSignRewardDay";

}  // namespace

SignBoard31::Day SignBoard31::ForDays(int n) {
    Day d;
    d.n = std::max(0, n);
    // With n = 40 the square is 40 % 31 + 1 = 10, the cycle day 41 and the lap 40 / 31 = 1, and 1
    // * 31 + 10 = 41 again. At n = 93 all three start over.
    d.iNowDay = d.n % kSquares + 1;
    d.iAllDay = d.n % kCycleDays + 1;
    d.i31 = d.n % kCycleDays / kSquares;
    return d;
}

SignBoard31::Day SignBoard31::Today() {
    const std::optional<int64_t> today = SignDay::DayNumber(SignDay::Today());
    const std::string first = DataManager::Instance().GetUserDataS(kFirstDayKey);
    std::optional<int64_t> start = first.empty() ? today : SignDay::DayNumber(first);
    if (!start) {
        eng::Log::Error(std::string("31-day board: profile key ") + kFirstDayKey + " holds \"" + first +
                        "\", which is no date (yyyy-MM-dd); the board counts from today");
        start = today;
    }
    if (!today || !start) return ForDays(0);
    // The clamp turns a first day in the future into day 0 and keeps the difference within int
    // before the cast.
    return ForDays(static_cast<int>(std::clamp<int64_t>(*today - *start, 0, INT32_MAX)));
}

bool SignBoard31::ClaimedToday() {
    return DataManager::Instance().GetUserDataI("DB_SignRewardDay31" + SignDay::Today()) == 1;
}

bool SignBoard31::SquareClaimed(int square, const Day& day) {
    // Today's square and later ones give false here; ClaimedToday answers for today's.
    if (square < 1 || square >= day.iNowDay) return false;
    // The square is turned back into its date: with today on square 10, square 8 looks up the key
    // of two days ago.
    return !DataManager::Instance()
                .GetUserDataS("DB_Sign31" + SignDay::FromToday(square - day.iNowDay))
                .empty();
}

RewardList SignBoard31::Claim() {
    if (ClaimedToday()) return {};
    const Day day = Today();
    const RewardList* rewards = SignTables::Instance().CycleDay(day.iAllDay);
    if (!rewards) {
        eng::Log::Error("31-day board: cycle day " + std::to_string(day.iAllDay) +
                        " has no rewards (Data/Signmap31Reward is broken); nothing is claimed");
        return {};
    }
    const RewardList list = *rewards;
    const std::string today = SignDay::Today();
    DataManager& dm = DataManager::Instance();
    return SignClaim::Run("31-day board day " + std::to_string(day.iAllDay), list, [&] {
        dm.SaveUserDate("DB_SignRewardDay31" + today, 1);
        // Stored as a string because SquareClaimed reads it as one and tests for non-empty.
        dm.SaveUserDate("DB_Sign31" + today, std::string("1"));
    });
}

}  // namespace hexpop
