#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/map/LevelRewardUI.h"
#include "game/map/MapRewardPanelSon.h"
#include "game/map/MapTables.h"
#include "game/profile/ChinaPay.h"
#include "support/ProfileKill.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop::test {
namespace {

// Every map star tier and every level reward collected in turn, again and again, in a child
// process killed with SIGKILL at random moments. The marks the profile holds say what landed;
// the balances must hold exactly the rewards of the marked ones, each once.
class MapRewardKill : public ProfileFixture {
protected:
    struct Reward {
        int map = 0, tier = 0, level = 0;  // a tier (map, tier) or a level reward (level)
        int code = 0, amount = 0;
    };

    void SetUp() override {
        ProfileFixture::SetUp();
        for (const char* name : {"MapBtnConfig", "MapBtnConfig_min", "Mapicon", "LevelReward", "MapReward"})
            *dm().TableField(name) = dm().LoadData(DataManager::path, name);
        MapTables& tables = MapTables::Instance();
        for (int map = 1; map <= MapLayout::kMapCount; ++map)
            for (int tier = 1; tier <= MapTables::kTiers; ++tier)
                if (const MapRewardRow* row = tables.MapRewardTier(map, tier))
                    rewards_.push_back({map, tier, 0, row->Reward, row->RewardCount});
        for (int level = 1; level <= LevelManager::iMaxLevelID; ++level)
            if (const LevelRewardRow* row = tables.LevelReward(level))
                rewards_.push_back({0, 0, level, row->RewardID, row->RewardCount});
    }
    static bool Collect(const Reward& r) {
        return r.level ? LevelRewardUI::Collect(r.level, r.code, r.amount)
                       : MapRewardPanelSon::Collect(r.map, r.tier, r.code, r.amount);
    }
    bool Marked(const Reward& r) {
        return I(r.level ? LevelRewardUI::Key(r.level) : MapRewardPanelSon::Key(r.map, r.tier)) == 1;
    }
    // What a code's credit shows in: gold, diamonds or a booster's stock; nothing for the timed
    // codes, which the sums leave out.
    std::optional<int> Balance(int code) {
        if (code == ChinaPay::kGold) return I("DB_GB");
        if (code == ChinaPay::kDiamonds) return I("DB_GOLD");
        if ((code >= ChinaPay::kBooster1 && code <= ChinaPay::kBooster6) || code == ChinaPay::kBooster0)
            return PayManager::GetSkillCount(ChinaPay::BoosterType(code));
        return std::nullopt;
    }
    std::map<int, int> Balances() {
        std::map<int, int> b;
        for (const Reward& r : rewards_)
            if (const auto v = Balance(r.code)) b[r.code] = *v;
        return b;
    }

    std::vector<Reward> rewards_;
};

TEST_F(MapRewardKill, EveryRewardLandsWhollyOrNotAtAllAndOnce) {
    constexpr int kRounds = 25;
    ASSERT_EQ(rewards_.size(), static_cast<size_t>(MapTables::kRewardRows + 25)) << "the shipped rewards";
    const std::map<int, int> start = Balances();
    const int count = static_cast<int>(rewards_.size());
    eng::Rng rng(1313);
    int next = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const uint32_t delayUs = round % 5 == 0 ? rng.Below(3000) : rng.Below(20000);
        const auto killed =
            testsupport::KillProfileWriter(delayUs, file, next, [&](int n) { Collect(rewards_[n % count]); });
        ASSERT_TRUE(killed.has_value()) << "the child ended by itself";
        ASSERT_TRUE(TestScript::Instance().Prefs().Check().empty());
        const int done = *killed;
        std::map<int, int> expected = start;
        for (int i = 0; i < count; ++i) {
            const Reward& r = rewards_[i];
            const bool marked = Marked(r);
            if (i <= done) {
                ASSERT_TRUE(marked) << "a returned collect is missing: " << i;
            }
            if (marked && expected.count(r.code)) expected[r.code] += r.amount;
        }
        EXPECT_EQ(Balances(), expected);
        if (HasFailure()) return;
        next = done + 1;
    }
    ASSERT_GT(next, count) << "the child made too little progress to test anything";
    // Everything is collected: a second collect credits nothing.
    const std::map<int, int> after = Balances();
    for (const Reward& r : rewards_) EXPECT_FALSE(Collect(r));
    EXPECT_EQ(Balances(), after);
}

}  // namespace
}  // namespace hexpop::test
