#pragma once
#include <string>
#include <vector>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The rules of the challenge mode: chains of four challenge levels drawn from 10001..10014, at
// most two a day (the first free, a later one for 50 diamonds), the shots and score carried
// through the chain (LevelManager.dareIndex, DataManager.iDareBushu and iDareScore), and the
// reward of a chain won to its end, paid once. The screens (ttdaypk, DareUI, DareWinUI) and the
// chain step of the level flow call these; everything here works from the profile and the
// managers alone.
class DareChain {
public:
    static constexpr int kDailyChains = 2;
    static constexpr int kPrice = 50;         // diamonds of a chain that is not the day's first
    static constexpr int kChainLength = 4;    // levels of a chain
    static constexpr int kPool = 14;          // chain entries are 1..kPool
    static constexpr int kLevelBase = 10000;  // level number = entry + kLevelBase
    // Chains started on a day: + day stamp "yyyyMMdd".
    static constexpr const char* kCountKey = "DB_DareCount";
    // Chains drawn on this profile, ever: the number of the last drawn chain.
    static constexpr const char* kDrawnKey = "DB_DareChains";
    // The number of the last chain whose reward was paid.
    static constexpr const char* kPaidKey = "DB_DarePaid";

    // The mode exists in this edition on this device: not the domestic edition, and a platform
    // store (DataManager.bGooglePay) or an iOS device.
    static bool Exists();
    // Chains started today, read from today's key at every call (a run that goes on past
    // midnight counts the new day); DataManager.iDareCount follows it.
    static int TodayCount();
    static bool StartIsFree() { return TodayCount() == 0; }
    static bool DayUsed() { return TodayCount() >= kDailyChains; }
    // Chains the player may still start today (2, 1, 0).
    static int PlaysLeft();
    // "2/2", "1/2", "0/2".
    static std::string PlaysLeftText();

    enum class Outcome {
        Started,      // drawn, counted, paid when due; iNowSelectLevelIndex is the first level
        Unavailable,  // no challenge mode in this edition
        DayUsed,      // two chains started today
        NoLives,      // no life for the first level (nothing spent or counted)
        NoDiamonds,   // a paid start with 49 diamonds or fewer (nothing spent or counted)
    };
    // Starts a chain: the checks above in this order (the life is the ordinary level-start
    // check; every level of the chain takes one as any level does), then in one profile operation the price
    // (not for the day's first chain), today's count and the chain's number; then the draw,
    // which resets the carried shots and score and selects the first level. The caller then
    // goes to that level (LevelEntry::Start).
    static Outcome Begin();
    // Four distinct entries 1..kPool from the gameplay stream, in the order of play.
    static std::vector<int> Draw();

    // The chain in LevelManager was won to its end.
    static bool Won();
    // Pays the reward of the won chain, once per drawn chain: the pairs are credited and the
    // chain marked paid in one profile operation. Returns the pairs paid; empty when the chain
    // is not won or was paid already.
    static RewardList PayReward();
    // The pairs of a chain that won `levels` levels (dareIndex); the boosters are drawn from
    // the gameplay stream.
    static RewardList Reward(int levels);
};

}  // namespace hexpop
