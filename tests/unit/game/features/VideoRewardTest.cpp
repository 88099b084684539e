/*
 * Drives the shop's rewarded video and its product prices without a real platform behind them. A
 * test asks for the video through VideoReward, sees the request in the recording host, and plays
 * the platform's part itself by calling InitAndroid::voidvideoReward. What was paid is then read
 * from the profile, and waits pass by moving the fixture's clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/features/VideoReward.h"
#include "game/platform/Host.h"
#include "game/platform/InitAndroid.h"
#include "game/rules/ChinaShopPrice.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

// Only notes the placements asked for. It reports no finished video, so a reward comes only when
// the test calls voidvideoReward.
class RecordingHost : public Host {
public:
    void Pay(const PayRequest&) override {}
    void ShowRewardedVideo(VideoPlacement p) override { asked.push_back(p); }
    std::vector<VideoPlacement> asked;
};

class ShopVideo : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        for (const char* name : {"videoReward", "Language"})
            *dm().TableField(name) = dm().LoadData(DataManager::path, name);
        Host::Install(&host_);
    }
    void TearDown() override {
        // host_ is a member of the fixture, so it is taken out here, before it is destroyed and
        // its pointer dangles.
        Host::Install(nullptr);
        ProfileFixture::TearDown();
    }
    RecordingHost host_;
};

// The video is asked for only while it is free; a report during the wait pays nothing, and the
// ninth reward leads back to the first.
TEST_F(ShopVideo, RewardsWaitTheirRowsTimeAndCycle) {
    EXPECT_EQ(VideoReward::Index(), 1);
    EXPECT_TRUE(VideoReward::IsFree());
    EXPECT_TRUE(VideoReward::Request());
    EXPECT_EQ(host_.asked, std::vector<VideoPlacement>{VideoPlacement::Shop});
    InitAndroid::voidvideoReward();
    EXPECT_EQ(I("DB_GB"), 100);
    EXPECT_EQ(VideoReward::Index(), 2);
    EXPECT_EQ(VideoReward::SecondsLeft(), 300);
    EXPECT_FALSE(VideoReward::IsFree()) << "the map's dot is off during the wait";
    EXPECT_FALSE(VideoReward::Request());
    EXPECT_EQ(host_.asked.size(), 1u);

    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    InitAndroid::voidvideoReward();
    eng::Log::MuteStderr(false);
    EXPECT_EQ(I("DB_Skill_Count_1"), 0) << "a report during the wait pays nothing";
    EXPECT_EQ(VideoReward::Index(), 2);
    EXPECT_TRUE(log.Contains("voidvideoReward"));

    clock_->SetSeconds(kNow + 300);
    EXPECT_TRUE(VideoReward::IsFree());
    InitAndroid::voidvideoReward();
    EXPECT_EQ(I("DB_Skill_Count_1"), 1);

    Set("DB_VideoIndex", 9);
    // Jumps far past any wait the last reward began, so that the ninth one is not refused.
    clock_->SetSeconds(kNow + 100000);
    int code = 0, amount = 0;
    VideoReward::Reward(9, code, amount);
    InitAndroid::voidvideoReward();
    EXPECT_EQ(I("DB_GOLD"), amount);
    EXPECT_EQ(VideoReward::Index(), 1);
    Set("DB_VideoIndex", 42);
    EXPECT_EQ(VideoReward::Index(), 1) << "an index outside 1..9 reads as the first row";
}

TEST_F(ShopVideo, ProductPricesComeFromTheStoreListOrTheEditionsColumn) {
    InitGame::bEnios = false;
    // The literal is split because a \x escape takes every hex digit that follows, so "30" would
    // become part of it.
    EXPECT_EQ(ChinaShopPrice::Text("Bubble_GOLD2"),
              "\xC2\xA5"
              "30");
    InitGame::bEnios = true;
    EXPECT_EQ(ChinaShopPrice::Text("Bubble_GOLD2"), "$4.99");
    // Entries are product#price, parted by |. A price delivered this way wins over the edition's
    // column.
    PayManager::CommodityPricesSave("hexpop_bubble_gold2#US$ 4.99|hexpop_bubble_gold1#US$ 0.99");
    EXPECT_EQ(ChinaShopPrice::Text("Bubble_GOLD2"), "US$ 4.99");

    // A list that does not read changes nothing: the prices delivered before stay.
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    PayManager::CommodityPricesSave("hexpop_bubble_gold2#1 zl|broken");
    eng::Log::MuteStderr(false);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(ChinaShopPrice::Text("Bubble_GOLD2"), "US$ 4.99");
    EXPECT_EQ(ChinaShopPrice::Text("Bubble_GOLD3"), "$9.99") << "a product the store did not price";
}

}  // namespace
}  // namespace hexpop
