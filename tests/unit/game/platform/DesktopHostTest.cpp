/*
 * Checks how DesktopHost plays the platform's part on a desktop: it replays scripted reports,
 * sends the clock's date, and answers purchases and rewarded videos, by itself in Auto mode or
 * through screen callbacks in Dialog mode. Payment requests enter through PayManager and video
 * requests through the host; the answers take effect on a later Update. The tests therefore pass
 * frame numbers by hand and then read saved values such as DB_GOLD. The installed host, the
 * screens and the network date are static, so the fixture resets them around a test. The
 * parameterized suite at the end hands reports straight to HostDispatch.
 */
#include "game/platform/DesktopHost.h"

#include <fstream>

#include "game/platform/HostDispatch.h"
#include "game/platform/HostInbox.h"
#include "game/platform/HostReceivers.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/PayManager.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

class DesktopHostTest : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The date is static and outlives a test, so a leftover one could pass for the date this
        // test expects.
        InitGame::netTime.clear();
        // Row 1 pays 3|20, which arrives as 20 in DB_GOLD, and starts a 60 s wait; row 2 pays
        // 2|300, 300 in DB_GB, and starts a 120 s wait. The video tests below take their numbers
        // from here.
        UseTable("videoReward", "h,\nid,sReward,itime,\n1,3|20,60,\n2,2|300,120,\n");
        UseTable("playvideo", "h,\nid,reward,\n1,17|1,\n");
    }
    void TearDown() override {
        // A test's host is a local that is already destroyed when TearDown runs, so the installed
        // pointer must not be used again. The screen callbacks capture locals by reference and
        // have to go for the same reason.
        Host::Install(nullptr);
        DesktopHost::screens = {};
        ProfileFixture::TearDown();
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before
    // AddScript opens the file. A second call in the same test overwrites the first script.
    std::string Script(const std::string& text) {
        const std::string file = (dir_ / "host.jsonl").string();
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(DesktopHostTest, ScriptDrivesDatesPricesPurchasesAndLevelValues) {
    DesktopHost host(DesktopHost::Mode::Auto);
    ASSERT_TRUE(
        host.AddScript(Script(R"({"op": "InitTimeChina", "args": ["1772668800"]})"
                              "\n"  // 2026-03-05 00:00 UTC
                              R"({"op": "CommodityPricesSave", "args": ["hexpop_bubble_gold1#¥6.00"]})"
                              "\n"
                              R"({"op": "SetLevelBubble", "args": ["12,30|13,x"]})"
                              "\n"
                              R"({"op": "SetLevelBubble", "args": ["12,30|13,28"]})"
                              "\n"
                              R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-9"], "frame": 2})"
                              "\n"
                              R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-9"], "frame": 2})"
                              "\n"
                              R"({"op": "Teleport", "args": []})"
                              "\n")));
    eng::Log::Capture log;
    // Muting silences stderr alone; the capture still records the lines counted at the end.
    eng::Log::MuteStderr(true);
    // Lines without a "frame" are due at once, so the date, price and level lines run here, while
    // both purchases name frame 2 and stay pending.
    host.Update(0);
    EXPECT_EQ(InitGame::netTime, "20260305") << "the script's date replaces the clock's";
    EXPECT_EQ(InitGame::resultTime, 1);
    EXPECT_EQ(dm().CommodityPricesDic.at("hexpop_bubble_gold1"), "¥6.00");
    EXPECT_EQ(I("DB_Level12"), 30);
    // This value comes from the second SetLevelBubble line: "13,x" in the first has no number and
    // is logged as item 2.
    EXPECT_EQ(I("DB_Level13"), 28);
    EXPECT_EQ(I("DB_GOLD"), 0);
    host.Update(1);
    EXPECT_EQ(I("DB_GOLD"), 0);
    host.Update(2);
    eng::Log::MuteStderr(false);
    EXPECT_EQ(I("DB_GOLD"), 60);
    EXPECT_EQ(log.Count("SetLevelBubble: item 2 \"13,x\""), 1);
    EXPECT_EQ(log.Count("tx-9"), 1) << "the repeated report is logged once";
    EXPECT_EQ(log.Count("Teleport"), 1);
}

TEST_F(DesktopHostTest, TheFirstUpdateReportsTheClocksDate) {
    DesktopHost host(DesktopHost::Mode::Auto);
    // kNow falls on 2026-01-01, so three days and five seconds later the date is 20260104.
    clock_->SetSeconds(kNow + 86400 * 3 + 5);
    host.Update(0);
    EXPECT_EQ(InitGame::netTime, "20260104");
    EXPECT_EQ(InitGame::resultTime, 1);
}

// While the boot holds the inbox the script is still read at its frames; what is due waits in
// the inbox, and a report for a later frame still waits for that frame.
TEST_F(DesktopHostTest, HeldReportsWaitForTheBootAndLaterOnesForTheirFrames) {
    DesktopHost host(DesktopHost::Mode::Auto);
    ASSERT_TRUE(
        host.AddScript(Script(R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-1"]})"
                              "\n"
                              R"({"op": "SetLevelBubble", "args": ["12,30"], "frame": 1})"
                              "\n"
                              R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-2"], "frame": 5})"
                              "\n")));
    HostInbox& inbox = HostInbox::Instance();
    inbox.Hold();
    // Frames 0 to 3 pass the level line's frame 1, so it joins the inbox behind the date and tx-1.
    // Nothing has reached frame 5, so tx-2 is still with the host and not among the three waiting
    // reports.
    for (int frame = 0; frame <= 3; ++frame) host.Update(frame);
    EXPECT_EQ(I("DB_GOLD"), 0);
    EXPECT_EQ(InitGame::resultTime, 0);
    ASSERT_EQ(inbox.Waiting().size(), 3u) << "the clock's date, tx-1 and the level values";
    EXPECT_EQ(inbox.Waiting()[0].source, "host clock");

    inbox.Release();
    EXPECT_EQ(InitGame::resultTime, 1);
    EXPECT_EQ(I("DB_GOLD"), 60);
    EXPECT_EQ(I("DB_Level12"), 30);
    host.Update(4);
    EXPECT_EQ(I("DB_GOLD"), 60);
    host.Update(5);
    EXPECT_EQ(I("DB_GOLD"), 120);
}

TEST_F(DesktopHostTest, AutoApprovesPurchasesAndVideos) {
    DesktopHost host(DesktopHost::Mode::Auto);
    Host::Install(&host);
    host.Update(0);
    PayManager::Pay("Bubble_GOLD1");
    EXPECT_TRUE(PayManager::Paying);
    EXPECT_EQ(I("DB_GOLD"), 0) << "the host answers on its next update";
    host.Update(1);
    EXPECT_EQ(I("DB_GOLD"), 60);
    EXPECT_FALSE(PayManager::Paying);
    // The first request was made at kNow. One at +4 s is ignored and one at +5 s is accepted, so
    // the limit itself is allowed and an ignored request does not restart the wait.
    clock_->AdvanceSeconds(4);
    PayManager::Pay("Bubble_GOLD1");
    host.Update(2);
    EXPECT_EQ(I("DB_GOLD"), 60) << "a second request within 5 s is ignored";
    clock_->AdvanceSeconds(1);
    PayManager::Pay("Bubble_GOLD1");
    host.Update(3);
    EXPECT_EQ(I("DB_GOLD"), 120);

    host.ShowRewardedVideo(VideoPlacement::Shop);
    host.ShowRewardedVideo(VideoPlacement::Shop);
    // Both videos are reported at the same clock time, kNow + 5. The first pays row 1 and starts
    // its 60 s wait; the second falls inside that wait and leaves the index at 2.
    host.Update(4);
    EXPECT_EQ(I("DB_GOLD"), 140);
    EXPECT_EQ(I("DB_GB"), 0) << "the second report came during the first reward's wait";
    EXPECT_EQ(I("DB_VideoIndex"), 2);
    clock_->AdvanceSeconds(60);
    host.ShowRewardedVideo(VideoPlacement::Shop);
    host.Update(5);
    EXPECT_EQ(I("DB_GB"), 300);
    EXPECT_EQ(I("DB_VideoIndex"), 3);
    // Row 2 was paid at kNow + 65 and adds its own 120 s, which gives kNow + 185.
    EXPECT_EQ(I("DB_VideoNextTime"), kNow + 5 + 60 + 120);

    int shots = 0;
    // An out-of-shots video is rewarded through this receiver instead of the videoReward table.
    // The pre-level one uses the playvideo row 17|1, which ends as one piece of skill 0, already
    // selected.
    HostReceivers::Get().NowBuyBubbleUIPanelAdReward = [&] { shots += 5; };
    host.ShowRewardedVideo(VideoPlacement::OutOfShots);
    host.ShowRewardedVideo(VideoPlacement::PreLevel);
    host.Update(6);
    EXPECT_EQ(shots, 5);
    EXPECT_EQ(I("DB_Skill_Count_0"), 1);
    EXPECT_EQ(I("DB_Skill_Select_0"), 1);
}

TEST_F(DesktopHostTest, AClockSetBackDoesNotLockTheStore) {
    DesktopHost host(DesktopHost::Mode::Auto);
    Host::Install(&host);
    PayManager::Pay("Bubble_GOLD1");
    host.Update(0);
    // The time since the last request is now -3600 s. A plain "less than 5 s ago" check would hold
    // for such a value and refuse purchases until the clock caught up.
    clock_->SetSeconds(kNow - 3600);
    PayManager::Pay("Bubble_GOLD1");
    host.Update(1);
    EXPECT_EQ(I("DB_GOLD"), 120);
}

TEST_F(DesktopHostTest, DialogAsksAndAnswersAsThePlayerChooses) {
    DesktopHost host(DesktopHost::Mode::Dialog);
    Host::Install(&host);
    std::vector<std::string> asked;
    bool buy = false;
    // The answer is given inside the call, and buy is captured by reference, so changing it later
    // changes the next answer.
    DesktopHost::screens.Confirm = [&](const std::string& q, std::function<void(bool)> answer) {
        asked.push_back(q);
        answer(buy);
    };
    std::function<void(bool)> videoDone;
    // Keeping the callback lets the test decide when the video ends and whether it was watched to
    // the end.
    DesktopHost::screens.Video = [&](std::function<void(bool)> done) { videoDone = std::move(done); };
    host.Update(0);

    PayManager::Pay("Bubble_GOLD1");
    host.Update(1);
    EXPECT_EQ(I("DB_GOLD"), 0) << "Cancel credits nothing";
    EXPECT_FALSE(PayManager::Paying);
    // Moves past the 5 s wait between requests; otherwise the second Pay would be ignored and no
    // question asked.
    clock_->AdvanceSeconds(10);
    PayManager::CommodityPricesSave("hexpop_bubble_gold1#US$1.09");
    buy = true;
    PayManager::Pay("Bubble_GOLD1");
    host.Update(2);
    EXPECT_EQ(I("DB_GOLD"), 60);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Buy Bubble_GOLD1 for 0.99?") << "the shop's price (no language table here)";
    EXPECT_EQ(asked[1], "Buy Bubble_GOLD1 for US$1.09?") << "the store's displayed price when it sent one";

    host.ShowRewardedVideo(VideoPlacement::Shop);
    ASSERT_TRUE(videoDone);
    host.Update(3);
    EXPECT_EQ(I("DB_VideoIndex"), 0) << "nothing until the countdown ends";
    videoDone(true);
    host.Update(4);
    EXPECT_EQ(I("DB_VideoIndex"), 2);
    host.ShowRewardedVideo(VideoPlacement::Shop);
    videoDone(false);
    host.Update(5);
    EXPECT_EQ(I("DB_VideoIndex"), 2) << "a video closed early rewards nothing";
}

// With no Confirm screen the question goes to the log and the purchase ends as failed. Paying must
// be cleared here too, since no answer will come later to do it.
TEST_F(DesktopHostTest, DialogWithoutScreensFailsThePurchaseAndSaysSo) {
    DesktopHost host(DesktopHost::Mode::Dialog);
    Host::Install(&host);
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    host.Update(0);
    PayManager::Pay("Bubble_GOLD1");
    host.Update(1);
    eng::Log::MuteStderr(false);
    EXPECT_TRUE(log.Contains("Buy Bubble_GOLD1 for 0.99?"));
    EXPECT_FALSE(PayManager::Paying);
    EXPECT_EQ(I("DB_GOLD"), 0);
}

struct DispatchCase {
    const char* name;
    HostReport report;
    // What Deliver returns: false when the dispatcher refuses the report, true when the operation
    // was run. True does not mean the argument was accepted: SetOppoAdState with "35%" runs and
    // logs an error itself.
    bool ran;
    const char* logged;  // "" for nothing
};

class Dispatch : public DesktopHostTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, RoutesByNameAndChecksArguments) {
    const DispatchCase& c = GetParam();
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    EXPECT_EQ(HostDispatch::Deliver(c.report), c.ran);
    eng::Log::MuteStderr(false);
    // Looks at the first character, so "" selects the branch that expects no error.
    if (*c.logged) {
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains(c.logged)) << (log.lines().empty() ? "" : log.lines()[0].text);
    } else {
        EXPECT_EQ(log.Errors(), 0);
    }
}

// A bare AdReward takes one true/false flag, while NowBuyBubbleUIPanel.AdReward takes no argument
// and needs its offer open, so that class name cannot be left out. The case names become part of
// the test names, so they must be unique and hold letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Reports, Dispatch,
    ::testing::Values(
        DispatchCase{"Bare", {"PayError", {"Bubble_GOLD1"}}, true, ""},
        DispatchCase{"Qualified", {"InitAndroid.PayError", {"Bubble_GOLD1"}}, true, ""},
        DispatchCase{"WrongClass", {"PayManager.PayError", {"k"}}, false, "unknown operation"},
        DispatchCase{"Unknown",
                     {"Teleport", {}, 0, "s.jsonl:4"},
                     false,
                     "Teleport() from s.jsonl:4: unknown operation"},
        DispatchCase{"PurchaseWithoutTransaction",
                     {"onPaySuccessChina", {"Bubble_GOLD1"}},
                     false,
                     "takes 2 argument(s)"},
        DispatchCase{"VideoFlagNotABool", {"AdReward", {"maybe"}}, false, "\"maybe\" is not true or false"},
        DispatchCase{"VideoNotWatched", {"AdReward", {"false"}}, true, ""},
        DispatchCase{"OutOfShotsNeedsItsClass", {"AdReward", {}}, false, "takes 1 argument(s)"},
        DispatchCase{"OutOfShotsOfferNotOpen", {"NowBuyBubbleUIPanel.AdReward", {}}, false, "not open"},
        DispatchCase{"AdPercentage", {"SetOppoAdState", {"35"}}, true, ""},
        DispatchCase{"AdPercentageNotANumber", {"SetOppoAdState", {"35%"}}, true, "SetOppoAdState"},
        DispatchCase{"ServerTimeNotDigits", {"InitTimeChina", {"2026-03-05 10:00"}}, true, "InitTimeChina"},
        DispatchCase{"QuitWithoutPanel", {"OpenQuit", {}}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop
