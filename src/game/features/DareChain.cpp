/*
 * Decides whether a challenge chain may start, draws its levels and pays its reward, with the
 * lasting counters in the profile and the running chain in LevelManager. Begin makes its checks
 * before spending anything, then charges and counts in one operation and only afterwards sets up
 * the chain. Each drawn chain gets a rising number, which PayReward compares with the last paid
 * one so that repeated calls don't pay twice.
 */
#include "game/features/DareChain.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/LevelEntry.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace hexpop {

namespace {

#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
constexpr bool kIosDevice = true;
#else
constexpr bool kIosDevice = false;
#endif

// The chain's reward, by the levels won: 15 diamonds from one, half an hour of infinite lives
// from two, a booster of type 2..4 from three and one of type 4..6 from four.
constexpr int kRewardDiamonds = 15;
// Both ends can be drawn and the ranges share kBooster1 + 3, so a four-level reward can hold the
// same booster as two separate pairs.
constexpr int kFirstBoosterFrom = ChinaPay::kBooster1 + 1, kFirstBoosterTo = ChinaPay::kBooster1 + 3;
constexpr int kSecondBoosterFrom = ChinaPay::kBooster1 + 3, kSecondBoosterTo = ChinaPay::kBooster6;

DataManager& DM() {
    return DataManager::Instance();
}

// The day is part of the key, so a new day starts on a fresh count and nothing has to be reset.
std::string TodayKey() {
    return std::string(DareChain::kCountKey) + Util::GetNowTime_Day();
}

}  // namespace

bool DareChain::Exists() {
    return !InitGame::bChinaVersion && (DM().bGooglePay || kIosDevice);
}

int DareChain::TodayCount() {
    const int count = DM().GetUserDataI(TodayKey());
    DM().iDareCount = count;
    return count;
}

int DareChain::PlaysLeft() {
    // A stored count above kDailyChains, say 3, gives 0 rather than -1.
    return std::max(0, kDailyChains - TodayCount());
}

std::string DareChain::PlaysLeftText() {
    return std::to_string(PlaysLeft()) + "/" + std::to_string(kDailyChains);
}

std::vector<int> DareChain::Draw() {
    std::vector<int> levels;
    eng::Rng& rng = eng::Random::Game();
    while (static_cast<int>(levels.size()) < kChainLength) {
        // Repeats are dropped and drawn again, so kPool must be at least kChainLength or the loop
        // would never end.
        const int r = rng.RangeInclusive(1, kPool);
        if (std::find(levels.begin(), levels.end(), r) == levels.end()) levels.push_back(r);
    }
    return levels;
}

DareChain::Outcome DareChain::Begin() {
    if (!Exists()) return Outcome::Unavailable;
    const int count = TodayCount();
    if (count >= kDailyChains) return Outcome::DayUsed;
    if (!LevelEntry::CanStart()) return Outcome::NoLives;
    const bool paid = count >= 1;
    if (paid && DM().GetUserDataI("DB_GOLD") < kPrice) return Outcome::NoDiamonds;

    const std::string key = TodayKey();
    // Charge, day count and chain number belong to one operation; the lambda returns the stored
    // number plus 1, which PayReward later checks.
    const int chain = TestScript::Operation([&] {
        if (paid) PayManager::DarePay(kPrice);
        DM().SaveUserDate(key, count + 1);
        const int number = DM().GetUserDataI(kDrawnKey) + 1;
        DM().SaveUserDate(kDrawnKey, number);
        return number;
    });
    DM().iDareCount = count + 1;
    if (paid) PayManager::LoadGold(false);

    LevelManager& lm = LevelManager::Instance();
    lm.dareLevels = Draw();
    lm.dareIndex = 0;
    lm.dareChain = chain;
    // A new chain starts from nothing, whatever the last one carried.
    DM().iDareScore = 0;
    DM().iDareBushu = 0;
    // The log reads entries 0 to 3 directly, so it relies on kChainLength being at least 4.
    eng::Log::Debug("challenge chain " + std::to_string(chain) + ": levels " +
                    std::to_string(lm.dareLevels[0]) + " " + std::to_string(lm.dareLevels[1]) + " " +
                    std::to_string(lm.dareLevels[2]) + " " + std::to_string(lm.dareLevels[3]));
    // Entry 7, for example, becomes level 10007.
    lm.iNowSelectLevelIndex = lm.dareLevels[0] + kLevelBase;
    return Outcome::Started;
}

bool DareChain::Won() {
    const LevelManager& lm = LevelManager::Instance();
    return lm.dareChain > 0 && lm.dareIndex >= kChainLength;
}

RewardList DareChain::Reward(int levels) {
    RewardList pairs;
    // The thresholds add up: 3 levels give the diamonds, the infinite lives and one booster from
    // the first range.
    if (levels >= 1) pairs.emplace_back(ChinaPay::kDiamonds, kRewardDiamonds);
    if (levels >= 2) pairs.emplace_back(ChinaPay::kInfiniteHalfHours, 1);
    eng::Rng& rng = eng::Random::Game();
    if (levels >= 3) pairs.emplace_back(rng.RangeInclusive(kFirstBoosterFrom, kFirstBoosterTo), 1);
    if (levels >= 4) pairs.emplace_back(rng.RangeInclusive(kSecondBoosterFrom, kSecondBoosterTo), 1);
    return pairs;
}

RewardList DareChain::PayReward() {
    if (!Won()) return {};
    const LevelManager& lm = LevelManager::Instance();
    if (DM().GetUserDataI(kPaidKey) >= lm.dareChain) return {};
    const RewardList pairs = Reward(lm.dareIndex);
    const bool paid = TestScript::Operation([&] {
        // Checked again inside the operation, so credit and mark rest on the value read there; >=
        // also refuses a chain older than the last paid one.
        if (DM().GetUserDataI(kPaidKey) >= lm.dareChain) return false;
        for (const auto& [code, amount] : pairs) ChinaPay::addRewardAll(code, amount, false);
        DM().SaveUserDate(kPaidKey, lm.dareChain);
        return true;
    });
    if (!paid) return {};
    if (auto& report = ProfileHooks::Get().Analytics)
        for (const auto& [code, amount] : pairs)
            report("free", "darewin," + std::to_string(code) + "," + std::to_string(amount));
    return pairs;
}

}  // namespace hexpop
