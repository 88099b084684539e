#pragma once
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The 31-day board's rules: one claim a calendar day, counted from the player's first day
// ("DB_FistLoginSignRewardDay", "yyyy-MM-dd"); 31 squares a lap, three laps a cycle of 93 days
// ("Signmap31Reward" row = the day of the cycle). A day not claimed is lost.
class SignBoard31 {
public:
    static constexpr int kSquares = 31, kLaps = 3, kCycleDays = kSquares * kLaps;

    struct Day {
        int n = 0;        // calendar days from the first day to today, at least 0
        int iNowDay = 1;  // today's square, 1..31
        int iAllDay = 1;  // today's day of the cycle, 1..93
        int i31 = 0;      // today's lap, 0..2: iAllDay = i31 * 31 + iNowDay
    };
    // Today on the board. Days are counted on calendar dates (today's stamp against the first
    // day), so a short day at a change of clocks counts as a day, and a first day later than
    // today (the clock set back) counts as day 0. A first day that is no date is logged and
    // read as today; it is never rewritten.
    static Day Today();
    static Day ForDays(int n);
    // The cycle-day row that square `square` of today's lap reads (previews and claims alike).
    static int Row(int square, const Day& day) { return day.i31 * kSquares + square; }
    // Today's square is claimed ("DB_SignRewardDay31" + today).
    static bool ClaimedToday();
    // A square before today's was claimed on its own date ("DB_Sign31" + that date).
    static bool SquareClaimed(int square, const Day& day);
    // Claims today: credits the cycle day's rewards (four on a box day) and stores today's claim
    // and square, in one profile operation. The pairs credited, or nothing (refused: claimed
    // today, or the day's row is broken, which is logged). The offline rule is the screen's.
    static RewardList Claim();
};

}  // namespace hexpop
