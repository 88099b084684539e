/*
 * Works out the garden's stage rewards, daily fortune and snail arrivals and writes them to the
 * stored profile. Each claim tests its stored mark, draws from the gameplay random stream, saves
 * the mark and applies the result inside one TestScript::Operation. The lists returned to the
 * caller are already credited, so a caller must not pay them again. HuaGarden holds the flower's
 * state and HuaTables supplies the chances and weights.
 */
#include "game/features/HuaClaims.h"

#include <algorithm>

#include "engine/core/Rng.h"
#include "engine/core/WallClock.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"
#include "game/rules/HuaGarden.h"
#include "game/rules/HuaTables.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

int Draw100() {
    return eng::Random::Game().RangeInclusive(1, HuaClaims::kPercent);
}

// Quarters start at these hours: 0, 7, 13 and 19.
constexpr int kQuarterStarts[] = {0, 7, 13, 19};

}  // namespace

RewardList HuaClaims::DrawStageList(int flower, int stage, int health) {
    RewardList paid;
    const HuaFlowerRow f = HuaTables::Flower(flower);
    // Stages count from 1 and the table from 0, so stage must be at least 1.
    for (const HuaRewardItem& item : f.fayujiangli[stage - 1]) {
        // The draw is 1 to 100: a chance of 100 always pays, 0 never, and 30 pays on draws 1 to
        // 30.
        if (item.chance < Draw100()) continue;
        int count = item.count;
        if (item.code == ChinaPay::kGold || item.code == ChinaPay::kDiamonds) {
            // Count 5 at health 80 gives 400 / 100 = 4. Count 1 at health 60 gives 60, which would
            // divide to 0 but pays 1.
            const int64_t product = static_cast<int64_t>(count) * health;
            count = product < kScaledLeast ? 1 : static_cast<int>(product / kPercent);
        } else if (count < 2) {
            count = 1;
        }
        paid.emplace_back(item.code, count);
    }
    return paid;
}

HuaClaims::StageClaim HuaClaims::ClaimStageRewards() {
    StageClaim claim;
    if (!HuaGarden::HasFlower()) return claim;
    TestScript::Operation([&] {
        const HuaGarden::StageCheck check = HuaGarden::Checkjieduanjiangli();
        if (!check.due) return;
        // Flower and health are read before KillHua, as the lists depend on both.
        const int flower = HuaGarden::NowHuaID();
        const int health = HuaGarden::Health();
        claim.from = HuaGarden::PaidStage();
        claim.to = check.stage;
        // With stage 1 paid and stage 3 due, the lists of stages 2 and 3 are paid in that order.
        for (int stage = claim.from + 1; stage <= claim.to; ++stage) {
            const RewardList paid = DrawStageList(flower, stage, health);
            claim.rewards.insert(claim.rewards.end(), paid.begin(), paid.end());
        }
        DM().SaveUserDate(HuaGarden::kStagePaidKey, claim.to);
        claim.harvested = claim.to >= HuaGarden::kLastStage;
        if (claim.harvested) HuaGarden::KillHua();
        for (const auto& [code, count] : claim.rewards) ChinaPay::addRewardAll(code, count, false);
    });
    return claim;
}

bool HuaClaims::FortuneDrawnToday() {
    return DM().GetUserDataI(kFortuneDayKey + Util::GetNowTime_Day()) == 1;
}

// Weighted choice by running sum. With weights 2, 3 and 5, r runs from 0 to 9: 0 and 1 pick flower
// 1, 2 to 4 flower 2, and 5 to 9 flower 3. The added 1 keeps a flower with iRand 0 in the draw.
int HuaClaims::GetRandom(int ihuastate2) {
    int weights[HuaTables::kFlowers];
    int total = 0;
    for (int id = 1; id <= HuaTables::kFlowers; ++id) {
        weights[id - 1] = HuaTables::Flower(id).iRand + 1 + (id == HuaTables::kFlowers ? ihuastate2 : 0);
        total += weights[id - 1];
    }
    const int r = eng::Random::Game().Range(0, total);
    int sum = 0;
    for (int id = 1; id <= HuaTables::kFlowers; ++id) {
        sum += weights[id - 1];
        if (sum > r) return id;
    }
    return 1;
}

HuaClaims::Fortune HuaClaims::ZhanBu() {
    Fortune f;
    TestScript::Operation([&] {
        const std::string today = Util::GetNowTime_Day();
        // Tested inside the operation, together with the save of the same key below; a repeat call
        // returns with drawn false.
        if (DM().GetUserDataI(kFortuneDayKey + today) == 1) return;
        const int r = Draw100();
        f.card = r < kCard1Below ? 1 : r < kCard2Below ? 2 : r < kCard3Below ? 3 : 4;
        const HuaCardRow card = HuaTables::Card(f.card);
        DM().SaveUserDate(kCardKey, f.card);
        DM().SaveUserDate(HuaGarden::kCardGrowthKey, static_cast<float>(card.ihuastate1));
        for (int k = 0; k < HuaCardRow::kRewards; ++k)
            if (card.igailv[k] >= Draw100()) f.rewards.push_back(card.iReward[k]);
        DM().SaveUserDate(kFortuneDayKey + today, 1);
        // Drawn even when the first fortune replaces it or a flower is already growing, so
        // skipping it would shift the later draws of the stream.
        int seed = GetRandom(card.ihuastate2);
        if (DM().GetUserDataI(kFirstFortuneKey) == 0) {
            seed = kFirstSeed;
            DM().SaveUserDate(kFirstFortuneKey, 1);
        }
        if (!HuaGarden::HasFlower()) {
            f.seed = seed;
            HuaGarden::Plant(seed, eng::Random::Game().RangeInclusive(kRandIdLow, kRandIdHigh));
            HuaGarden::AddShui(kSeedWater);
            HuaGarden::AddFei(kSeedFertiliser);
        }
        for (const auto& [code, count] : f.rewards) ChinaPay::addRewardAll(code, count, false);
        f.drawn = true;
    });
    return f;
}

// Keeps the last start not after the hour: 12 passes 0 and 7 but not 13, giving 1.
int HuaClaims::Quarter(int hour) {
    int q = 0;
    for (int i = 0; i < 4; ++i)
        if (hour >= kQuarterStarts[i]) q = i;
    return q;
}

bool HuaClaims::RollSnail() {
    if (!HuaGarden::HasFlower() || HuaGarden::HasSnail()) return false;
    return TestScript::Operation([] {
        const std::string day = kSnailCountKey + Util::GetNowTime_Day();
        // The slot key is the day key plus the quarter digit, so the day's count and its quarter
        // marks are separate entries.
        const std::string slot = day + std::to_string(Quarter(eng::WallClock::Local().hour));
        if (DM().GetUserDataI(slot) == 1 || DM().GetUserDataI(day) >= kSnailRollsPerDay) return false;
        // Both marks are saved before the chance is drawn, so a roll that brings no snail still
        // uses up the quarter.
        DM().SaveUserDate(slot, 1);
        DM().SaveUserDate(day, DM().GetUserDataI(day) + 1);
        // kCardKey keeps the last card drawn, which may be from an earlier day.
        const bool card1 = DM().GetUserDataI(kCardKey) == 1;
        // The snail arrives on draws below the limit: 1 to 49 normally, 1 to 64 with card 1.
        if (Draw100() >= (card1 ? kSnailChanceCard1 : kSnailChance)) return false;
        DM().SaveUserDate(HuaGarden::kSnailKey, 1);
        HuaGarden::AddJianKangDu(-kSnailBite);
        return true;
    });
}

}  // namespace hexpop
