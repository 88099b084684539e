#pragma once
#include <cstdint>
#include <string>

#include "game/features/NewTask1Task.h"
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The novice tasks' calendar and claims, apart from their panel. They run for ten days from the
// first login ("DB_InitFistLoginGameDay"): day 1 is open at once and day d (2..7) once more
// than (d - 1) days have passed. Each day has a main task and an extra task whose rewards are
// paid in full only within d days of the first login (amount 1 each after that). A clock set
// back before the first login counts as the first moment.
class NewTask1Days {
public:
    static constexpr int kDays = 7;
    static constexpr int64_t kDaySeconds = 86400;
    static constexpr int kWindowDays = 10;
    static constexpr int64_t kWindowSeconds = kWindowDays * kDaySeconds;  // 864000
    static constexpr int kLateAmount = 1;  // each reward of an extra task claimed after its day
    static constexpr const char* kFirstLoginKey = "DB_InitFistLoginGameDay";

    enum class Claim { Done, NotDone, AlreadyClaimed, Locked, Ended };

    // Seconds since the first login (0 when the clock is before it).
    static int64_t Elapsed();
    // The ten days have not ended.
    static bool Running();
    // Seconds until they end (0 once they have).
    static int64_t SecondsLeft();
    // The latest open day: 10 - whole days remaining, limited to 1..7.
    static int NowDay();
    // The extra task of day d no longer pays in full; the seconds until it stops.
    static bool ExtraOver(int day);
    static int64_t ExtraSecondsLeft(int day);

    // A task's progress: the highest level passed for "PassLevel", the lifetime counter for the
    // counted types ("UseGang", "jingling", "KillBubble", "Skill4", "Use_gbdj", "Use_zsdj"),
    // 0 for any other type.
    static int Progress(const std::string& type);
    static bool IsDone(int day, bool extra);
    static std::string ClaimKey(int day, bool extra);  // "DB_NewTask1_1" / "DB_NewTask1_2" + day
    static bool Claimed(int day, bool extra);
    // Credits the task's two rewards and marks it claimed in one profile operation: only for an
    // open day (d <= NowDay) while the ten days run, a task that is done and not claimed yet.
    // `credited` receives what was credited.
    static Claim Reward(int day, bool extra, RewardList* credited = nullptr);
    // An open day has a task to claim (the map button's red dot).
    static bool HasReward();
};

}  // namespace hexpop
