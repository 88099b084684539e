#include <map>
#include <set>

#include "game/platform/InitAndroid.h"
#include "game/profile/ChinaPay.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

// The rewarded-video tables and the booster texts as they ship.
class ShippedVideoRewards : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        for (const char* name : {"videoReward", "playvideo", "Language"})
            *dm().TableField(name) = dm().LoadData(DataManager::path, name);
        ProfileHooks::Get().ShowProp = [this](const RewardList& r) {
            shown_.insert(shown_.end(), r.begin(), r.end());
        };
    }
    // The profile without the video bookkeeping keys.
    std::map<std::string, std::string> Holdings() {
        std::map<std::string, std::string> out;
        for (const eng::PrefEntry& e : TestScript::Instance().Prefs().All())
            if (e.key.find("DB_Video") == std::string::npos) out[e.key] = eng::PrefValueText(e.value);
        return out;
    }
    RewardList shown_;
};

// Nine shop videos pay the nine rows in turn, each once and each with its own wait; the tenth
// starts the round again.
TEST_F(ShippedVideoRewards, TheShopVideosPayEveryRowInTurn) {
    const ConfigTable& table = dm().dDatavideoReward;
    eng::Log::Capture log;
    int64_t now = kNow;
    for (int n = 1; n <= 10; ++n) {
        const int row = n == 10 ? 1 : n;
        const std::string key = std::to_string(row);
        ASSERT_TRUE(table.Has(key)) << "row " << key;
        int code = 0, amount = 0;
        ASSERT_TRUE(ChinaPay::ParseReward(table.Cell(key, "sReward"), code, amount)) << "row " << key;
        EXPECT_GT(amount, 0) << "row " << key;
        const auto before = Holdings();
        shown_.clear();
        InitAndroid::voidvideoReward();
        EXPECT_NE(Holdings(), before) << "row " << key << " credited nothing";
        EXPECT_EQ(shown_, (RewardList{{code, amount}})) << "row " << key;
        EXPECT_GT(table.Int(key, "itime"), 0) << "row " << key;
        EXPECT_EQ(I("DB_VideoNextTime"), now + table.Int(key, "itime")) << "row " << key;
        EXPECT_EQ(I("DB_VideoIndex"), row == 9 ? 1 : row + 1);
        now += table.Int(key, "itime");
        clock_->SetSeconds(now);
    }
    EXPECT_EQ(log.Errors(), 0);
}

// The video before a level gives one pre-level booster (types 0 to 3), stocked and selected for
// the next start; every row comes up.
TEST_F(ShippedVideoRewards, TheVideoBeforeALevelGivesAPreLevelBooster) {
    eng::Log::Capture log;
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        std::map<int, int> stock;
        for (int t = 0; t <= 6; ++t) stock[t] = I("DB_Skill_Count_" + std::to_string(t));
        InitAndroid::AdReward(true);
        int changed = -1;
        for (int t = 0; t <= 6; ++t) {
            const int now = I("DB_Skill_Count_" + std::to_string(t));
            if (now == stock[t]) continue;
            EXPECT_EQ(changed, -1) << "one booster a video";
            EXPECT_EQ(now, stock[t] + 1) << "type " << t;
            changed = t;
        }
        ASSERT_GE(changed, 0);
        EXPECT_LE(changed, 3) << "only pre-level boosters can be selected for a start";
        EXPECT_EQ(I("DB_Skill_Select_" + std::to_string(changed)), 1);
        drawn.insert(changed);
    }
    EXPECT_EQ(drawn.size(), dm().dDataplayvideo.Keys().size() - dm().dDataplayvideo.Has(""));
    EXPECT_EQ(log.Errors(), 0);
}

// Every booster's name and description in the shop tables has its text in both languages.
TEST_F(ShippedVideoRewards, BoosterTextsExistInBothLanguages) {
    const ConfigTable& remarks = dm().dDataBuyDaojuRemark;
    const ConfigTable& language = dm().dDataLanguage;
    for (int type = 0; type <= 6; ++type) {
        const std::string row = std::to_string(type);
        ASSERT_TRUE(remarks.Has(row)) << "BuyDaojuRemark row " << row;
        for (const char* column : {"name", "remark"}) {
            const std::string& key = remarks.Cell(row, column);
            ASSERT_TRUE(language.Has(key)) << "Language has no row " << key;
            for (const char* lang : {"English", "Simplified_Chinese"}) {
                const std::string* text = language.FindCell(key, lang);
                ASSERT_NE(text, nullptr) << key << " " << lang;
                EXPECT_FALSE(text->empty()) << key << " " << lang;
            }
        }
    }
}

}  // namespace
}  // namespace hexpop
