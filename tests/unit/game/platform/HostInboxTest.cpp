/*
 * Checks the queue between the host and the game. While the inbox is held, posted reports wait;
 * Release runs them in arrival order, and afterwards a posted report runs at once. The inbox is a
 * single shared instance, so a test that holds it must also release it. Order is read from the
 * effects the reports leave in the saved values.
 */
#include "game/platform/HostInbox.h"

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/platform/HostReceivers.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

class HostInboxTest : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // These statics are cleared before and after a test, so that a server date from one cannot
        // decide the day of a purchase in another.
        InitGame::netTime.clear();
        InitGame::sNetTime.clear();
        InitGame::resultTime = 0;
    }
    void TearDown() override {
        InitGame::netTime.clear();
        InitGame::sNetTime.clear();
        InitGame::resultTime = 0;
        ProfileFixture::TearDown();
    }
    HostInbox& inbox() { return HostInbox::Instance(); }
    static HostReport Buy(const char* tx) { return {"onPaySuccessChina", {"Bubble_GOLD1", tx}}; }
    static HostReport Ad(const char* percent) { return {"SetOppoAdState", {percent}}; }
};

// Each report's effect shows where it ran: the advertising value keeps the last one, and a
// purchase is booked on the day in force when it ran (the device's, until the server's came).
TEST_F(HostInboxTest, HeldReportsWaitThenRunInArrivalOrderOnce) {
    inbox().Hold();
    inbox().Post(Ad("10"));
    inbox().Post(Buy("tx-1"));
    inbox().Post({"InitTimeChina", {"1772668800"}});  // 2026-03-05
    inbox().Post(Buy("tx-2"));
    inbox().Post(Ad("20"));
    EXPECT_EQ(I("DB_boppoAd"), 0);
    EXPECT_EQ(I("DB_GOLD"), 0);
    EXPECT_EQ(InitGame::resultTime, 0);
    ASSERT_EQ(inbox().Waiting().size(), 5u);
    EXPECT_EQ(inbox().Waiting()[2].op, "InitTimeChina");

    eng::Log::Capture log;
    inbox().Release();
    EXPECT_FALSE(inbox().Held());
    EXPECT_TRUE(inbox().Waiting().empty());
    EXPECT_EQ(I("DB_boppoAd"), 20);
    EXPECT_EQ(I("DB_GOLD"), 120);
    EXPECT_EQ(I("PayDay20260101"), 1) << "tx-1 ran before the server date";
    EXPECT_EQ(I("PayDay20260305"), 1) << "tx-2 ran after it";
    EXPECT_EQ(log.Errors(), 0);

    inbox().Release();
    EXPECT_EQ(I("DB_GOLD"), 120) << "a second release delivers nothing again";
    // The transaction ids would keep the diamonds at 120 even if the purchases were delivered
    // twice, so the log must also show that no repeat was refused.
    EXPECT_FALSE(log.Contains("already credited"));
    inbox().Post(Ad("30"));
    EXPECT_EQ(I("DB_boppoAd"), 30) << "once released, a report runs as it comes";
}

TEST_F(HostInboxTest, AReportPostedDuringTheReleaseGoesAfterTheWaitingOnes) {
    // This runs while Ad("20") is still waiting. If the nested report ran at once, 20 would be
    // written after it and the final value would be 20 instead of 30.
    HostReceivers::Get().NowBuyBubbleUIPanelAdReward = [this] { inbox().Post(Ad("30")); };
    inbox().Hold();
    inbox().Post({"NowBuyBubbleUIPanel.AdReward", {}});
    inbox().Post(Ad("20"));
    inbox().Release();
    EXPECT_EQ(I("DB_boppoAd"), 30);
    EXPECT_TRUE(inbox().Waiting().empty());
}

TEST_F(HostInboxTest, NotHeldWithoutABoot) {
    EXPECT_FALSE(inbox().Held());
    inbox().Post(Buy("tx-1"));
    EXPECT_EQ(I("DB_GOLD"), 60);
}

}  // namespace
}  // namespace hexpop
