/*
 * Reads and writes typed profile values through TestScript, and uses those same accessors to grant
 * a reward bundle and remember the day it was claimed.
 */
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"

// The profile accessors of DataManager: every key is stored as SDBNO + key.
namespace hexpop {

void DataManager::SaveUserDate(const std::string& key, const std::string& value) {
    TestScript::Instance().SetString(SDBNO + key, value);
}
void DataManager::SaveUserDate(const std::string& key, int value) {
    TestScript::Instance().SetInt(SDBNO + key, value);
}
void DataManager::SaveUserDate(const std::string& key, float value) {
    TestScript::Instance().SetFloat(SDBNO + key, value);
}
int DataManager::GetUserDataI(const std::string& key) {
    return TestScript::Instance().GetInt(SDBNO + key, 0);
}
float DataManager::GetUserDataF(const std::string& key) {
    return TestScript::Instance().GetFloat(SDBNO + key, 0.0f);
}
std::string DataManager::GetUserDataS(const std::string& key) {
    return TestScript::Instance().GetString(SDBNO + key, "");
}

// Reads, adds and writes back without clamping: a stored 5 with a delta of -7 becomes -2.
void DataManager::AddUserDataI(const std::string& key, int delta) {
    SaveUserDate(key, GetUserDataI(key) + delta);
}

std::vector<std::pair<int, int>> DataManager::Vip7Rewards() {
    return {{ChinaPay::kInfiniteHours, 4}, {ChinaPay::kDiamonds, 500}, {ChinaPay::kGold, 3000}};
}

void DataManager::RewardVip7(bool b) {
    // The day text is part of the key, so a new day finds no mark and nothing has to be reset.
    const std::string mark = "DB_RewardCheckVip7" + Util::GetNowTime_Day();
    // Passing true for b skips this check, so the rewards are granted again even when the mark is
    // already 1.
    if (!b && GetUserDataI(mark) == 1) return;
    const RewardList rewards = Vip7Rewards();
    TestScript::Operation([&] {
        for (const auto& [code, amount] : rewards) ChinaPay::addRewardAll(code, amount, false);
        SaveUserDate(mark, 1);
    });
    // The hook is optional; an empty one is skipped.
    if (auto& f = ProfileHooks::Get().Analytics) f("vip7_reward", "def");
    BaseUIAnimation::ShowProp(rewards);
    InitGame::bVip7 = true;
}

}  // namespace hexpop
