#pragma once
#include <string>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

// What the garden pays and draws, on the stored profile: the stage rewards, the daily fortune
// with its seed, the seed choice and the snail's rolls. Draws come from the gameplay stream;
// each claim is one profile operation, so a claim is credited wholly once or not at all.
class HuaClaims {
public:
    static constexpr const char* kCardKey = "DB_NowHua_PaiID";
    static constexpr const char* kFortuneDayKey = "DB_iFirstZhanBuDay";  // + today
    static constexpr const char* kFirstFortuneKey = "DB_iFirstZhanBu";
    static constexpr const char* kSnailCountKey = "DB_NowHuangChongCount";  // + today [+ quarter]
    static constexpr int kPercent = 100;
    // The card draw: card 1 below 10, 2 below 20, 3 below 70, else 4.
    static constexpr int kCard1Below = 10, kCard2Below = 20, kCard3Below = 70;
    static constexpr int kFirstSeed = 1;
    static constexpr int kSeedWater = 10, kSeedFertiliser = 10;
    static constexpr int kRandIdLow = 10000, kRandIdHigh = 89999;
    // Gold and diamonds of a stage reward scale with the health; below this product they pay 1.
    static constexpr int kScaledLeast = 200;
    static constexpr int kSnailRollsPerDay = 5;
    static constexpr int kSnailChance = 50, kSnailChanceCard1 = 65;
    static constexpr int kSnailBite = 10;

    struct StageClaim {
        int from = 0, to = 0;  // stages paid: from + 1 .. to
        bool harvested = false;
        RewardList rewards;  // what was credited, in order
    };
    // The reward bubble's tap: every due stage pays its list once, in order; the last stage
    // harvests the flower. Nothing when no reward is due.
    static StageClaim ClaimStageRewards();
    // One stage list at `health`: each item is drawn against its chance and counted as paid.
    static RewardList DrawStageList(int flower, int stage, int health);

    struct Fortune {
        bool drawn = false;  // false: today's fortune was drawn already, nothing changed
        int card = 0;
        RewardList rewards;
        int seed = 0;  // the flower planted, 0 when one was growing
    };
    static bool FortuneDrawnToday();
    // Today's fortune (HuaZhanbu): the card and its rewards, and a seed when no flower grows;
    // once a day, the whole draw.
    static Fortune ZhanBu();
    // The seed choice: the flowers' "iRand" weights (flower 6 gains `ihuastate2`), each flower
    // taking its weight + 1 of the draw.
    static int GetRandom(int ihuastate2);

    // The quarter of the day of a local hour: 0..6 "0", 7..12 "1", 13..18 "2", 19..23 "3".
    static int Quarter(int hour);
    // The snail's roll of this quarter, made at most once per quarter and kSnailRollsPerDay times
    // a day while a flower grows and no snail is there. True when the snail arrived.
    static bool RollSnail();
};

}  // namespace hexpop
