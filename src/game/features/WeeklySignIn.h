#pragma once
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The weekly online sign-in's rules ("signinGG"): seven days in order, one a calendar day, in
// three weekly sets that follow one another ("DB_GGQianDao" 1..3, 0 read as 1); the days claimed
// of the running week in "DB_GGQianDaoCount" (0..6), today's claim in "DB_GGQianDaoBooL" +
// today. Claims need the host's network date.
class WeeklySignIn {
public:
    static constexpr int kDays = 7, kSets = 3;

    // What the window shows.
    struct View {
        int iType = 1;             // the set shown, 1..3
        int iNowQiandao = 0;       // today's claim flag
        int iNowQiandaoCount = 0;  // days claimed of the week shown, 0..6
    };
    // The week to show. A week finished today is shown finished (its set, six days claimed and
    // today's flag): only shown, its flag is never cleared, so day 7 cannot be claimed twice and
    // the next set starts tomorrow. Stores the set 1 when none is stored yet.
    static View Show();
    // The row of "signinGG" of day 1..7 of set 1..3.
    static int Row(int set, int day) { return (set - 1) * kDays + day; }
    static bool ClaimedToday();
    // The map's weekly marks (MapUI.InitShowGuan's rule in the store's edition): not claimed
    // today.
    static bool Due() { return !ClaimedToday(); }
    // Claims `day` when it is the next day of the week and today is unclaimed: the day's reward
    // (day 7 also the set's second reward), today's flag and the count (after day 7 the next set
    // and a count of 0), in one profile operation. Nothing without the host's network date
    // (InitGame.sNetTime). The pairs credited, or nothing.
    static RewardList Claim(int day);
};

}  // namespace hexpop
