/*
 * Derives the novice tasks' whole calendar from the stored first-login time and pays their claims.
 * Running, NowDay and the extra-task deadlines are all computed from Elapsed, so no day counter is
 * kept that could drift. Reward and HasReward apply the same conditions, so the dot matches what
 * can be claimed.
 */
#include "game/features/NewTask1Days.h"

#include <algorithm>

#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

constexpr const char* kCountedTypes[] = {"UseGang", "jingling", "KillBubble",
                                         "Skill4",  "Use_gbdj", "Use_zsdj"};

}  // namespace

int64_t NewTask1Days::Elapsed() {
    return std::max<int64_t>(0, Util::GetNowTime() - DM().GetUserDataI(kFirstLoginKey));
}

bool NewTask1Days::Running() {
    // Without a stored first login Elapsed would count from zero time, hence the separate test.
    // The last second, 864000, still belongs to the window.
    return DM().GetUserDataI(kFirstLoginKey) > 0 && Elapsed() <= kWindowSeconds;
}

int64_t NewTask1Days::SecondsLeft() {
    return std::max<int64_t>(0, kWindowSeconds - Elapsed());
}

int NewTask1Days::NowDay() {
    // At login 10 whole days are left, giving 0, which is raised to 1. After 86400 seconds 9 are
    // left, still day 1; one second later only 8 are, and day 2 opens.
    const int64_t wholeDaysLeft = SecondsLeft() / kDaySeconds;
    return std::clamp(static_cast<int>(kWindowDays - wholeDaysLeft), 1, kDays);
}

bool NewTask1Days::ExtraOver(int day) {
    return Elapsed() > day * kDaySeconds;
}

int64_t NewTask1Days::ExtraSecondsLeft(int day) {
    return std::max<int64_t>(0, day * kDaySeconds - Elapsed());
}

int NewTask1Days::Progress(const std::string& type) {
    if (type == "PassLevel") return DM().GetUserDataI("DB_iNowPassLevelID");
    for (const char* counted : kCountedTypes)
        if (type == counted) return UserManager::Instance().GetTaskCount1(type);
    // A type that is not counted never completes, since Read rejects targets below 1.
    return 0;
}

bool NewTask1Days::IsDone(int day, bool extra) {
    const NewTask1Task t = NewTask1Task::Read(day, extra);
    return Progress(t.Type) >= t.taskCount;
}

std::string NewTask1Days::ClaimKey(int day, bool extra) {
    return (extra ? "DB_NewTask1_2" : "DB_NewTask1_1") + std::to_string(day);
}

bool NewTask1Days::Claimed(int day, bool extra) {
    return DM().GetUserDataI(ClaimKey(day, extra)) == 1;
}

NewTask1Days::Claim NewTask1Days::Reward(int day, bool extra, RewardList* credited) {
    return TestScript::Operation([&] {
        if (!Running()) return Claim::Ended;
        if (day < 1 || day > NowDay()) return Claim::Locked;
        if (Claimed(day, extra)) return Claim::AlreadyClaimed;
        // The row is read before anything is saved, so a faulty row throws without marking the
        // task claimed.
        const NewTask1Task t = NewTask1Task::Read(day, extra);
        if (Progress(t.Type) < t.taskCount) return Claim::NotDone;
        // Passing 0 keeps the table's amounts. The extra task of day 1 claimed on day 3 pays 1 of
        // each reward; a main task is never reduced.
        const RewardList rewards = t.Rewards(extra && ExtraOver(day) ? kLateAmount : 0);
        DM().SaveUserDate(ClaimKey(day, extra), 1);
        for (const auto& [code, amount] : rewards) ChinaPay::addRewardAll(code, amount, false);
        if (credited) *credited = rewards;
        return Claim::Done;
    });
}

bool NewTask1Days::HasReward() {
    if (!Running()) return false;
    for (int d = 1; d <= NowDay(); ++d)
        for (bool extra : {false, true})
            if (!Claimed(d, extra) && IsDone(d, extra)) return true;
    return false;
}

}  // namespace hexpop
