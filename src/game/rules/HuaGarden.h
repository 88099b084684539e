#pragma once
#include <string>

#include "game/rules/HuaTables.h"

namespace hexpop {

// The growing flower on the stored profile: water and fertiliser in stock and absorbed over real
// time, the fertiliser boost, the growth stage, the health and the snail. Works from the profile
// alone, so the garden scene, the reward codes and every other screen call the same rules; each
// operation is one profile operation. Time is the wall clock (Util::GetTimeStamp).
class HuaGarden {
public:
    enum Kind : int { kShui = 0, kFei = 1 };

    static constexpr const char* kFlowerKey = "DB_NowHuaID";
    static constexpr const char* kRandIdKey = "DB_NowHuaRandID";
    static constexpr const char* kCardGrowthKey = "DB_ihuastate1";
    static constexpr const char* kHealthKey = "iinitjiankang";
    // Set once the health has a value: a health of 0 is a value, not "not set".
    static constexpr const char* kHealthSetKey = "DB_HuaJianKangSet";
    static constexpr const char* kStageKey = "Huajieduan";
    static constexpr const char* kStagePaidKey = "HuajieduanOk";
    static constexpr const char* kSnailKey = "DB_NowHuangChong";
    static constexpr const char* kBoostEndKey = "iFeiliaoDoubleiTime";

    static constexpr int kMaxHealth = 100;
    static constexpr int kSnailLeavesAt = 50;  // a health gain this large sends the snail away
    static constexpr int kBossWinHealth = 50;  // a won boss level heals the flower
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kBoostStepSeconds = 600;  // the boost adds growth units per 10 minutes
    static constexpr double kStage1From = 0.3333, kStage2From = 0.66666, kStage3From = 1.0;
    static constexpr int kLastStage = 3;

    // The stored flower number, 0 when none grows. A number "hua2" does not hold is logged
    // (naming the key) and counts as none; the stored value is left as it is.
    static int NowHuaID();
    static bool HasFlower() { return NowHuaID() > 0; }
    // The growing flower's row; throws TableError when none grows.
    static HuaFlowerRow Flower();

    // Seconds per growth tick ("hua4" row 1, minutes).
    static int iCutTIme();
    // Growth per tick: the flower's "chengzhang" plus the card's "ihuastate1"; 0 without a flower.
    static int ichengzhang();

    // Consumption up to now: whole ticks since the start time, each absorbing ichengzhang units
    // (plus one boost unit per unit while the boost counter lasts) while stock and need allow;
    // the start time moves on by the ticks counted, so a part tick is kept.
    static void RefreshStateShui() { RefreshState(kShui); }
    static void RefreshStateFei() { RefreshState(kFei); }
    static void RefreshState(Kind kind);
    // Both kinds, then the boost's end (ResFeiliaoDouble).
    static void Refresh();

    // Adds to the stock (after bringing consumption up to now); consumption starts when a flower
    // grows and was not consuming.
    static void AddShui(int iShui) { Add(kShui, iShui); }
    static void AddFei(int ifei) { Add(kFei, ifei); }
    static void Add(Kind kind, int amount);

    static int Stock(Kind kind);
    static int Absorbed(Kind kind);
    static int StartTime(Kind kind);
    // The gauge: (absorbed + the seed's start) / needed, 0..1; 0 without a flower.
    static double Gauge(Kind kind);
    static int StageOf(double water, double fertiliser);

    struct StageCheck {
        int before = 0;    // the stage stored before
        int stage = 0;     // the stage now (stored)
        bool due = false;  // a stage reward is due ("HuajieduanOk" below the stage)
    };
    // Recomputes and stores the stage (Checkjieduanjiangli's rule); the health gets its start
    // value when it has none.
    static StageCheck Checkjieduanjiangli();
    // The stage the last check stored, and the highest stage paid.
    static int StoredStage();
    static int PaidStage();

    // The health, 0..100: the stored value, or the flower's start value while none is set.
    static int Health();
    // Changes the health (kept within 0..100) while a flower grows; a gain of kSnailLeavesAt or
    // more sends the snail away in any case.
    static void AddJianKangDu(int iJiankang);
    static bool HasSnail();

    // Removes the flower: absorbed amounts, start times, stages, the flower, its identity, the
    // snail and the health; the stock and the flower coins stay.
    static void KillHua();
    // A new flower from its seed: full start values, consumption from now.
    static void Plant(int id, int randId);

    // The fertiliser boost of `iCount` reward units ("hua4" row 4 hours each): extends a running
    // boost or starts one.
    static void AddFeiliaoDouble(int iCount);
    // One boost unit used (iType 0 water, 1 fertiliser).
    static void CutDouble(int iType);
    // Whether the boost runs; a boost past its end is reset here.
    static bool ResFeiliaoDouble();
    static int BoostLeft(Kind kind);
    static int BoostEnd();

private:
    struct Keys {
        const char* stock;
        const char* start;
        const char* absorbed;
        const char* boost;
    };
    static const Keys& KeysOf(Kind kind);
    static void ShowChange();
};

}  // namespace hexpop
