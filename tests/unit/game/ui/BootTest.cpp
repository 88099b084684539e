/*
 * Boots the game in a test world and checks what the start leaves in the saved profile, the day
 * stamp and the play-time total. A test sets the clock, and where it matters the edition flag or
 * saved values, then creates the manager components and calls Start, which steps the world until
 * the boot raises InitGame::bStartFlag. The checks read the DB_ keys through DataManager and the
 * static fields of InitGame and InitAndroid. Those statics outlive a test, so the shared fixture
 * resets them before and after it. The later suites hand host time reports straight to InitGame,
 * or send focus, minimise and quit events to the booted world.
 */
#include <gtest/gtest.h>

#include "engine/core/Audio.h"
#include "engine/null/NullAudioDevice.h"
#include "game/audio/SoundController.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/PayManager.h"
#include "game/ui/InitGameBoot.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// The boot component with its managers on a fresh or a prepared profile, under a set clock
// (15 July 2026, 10:05 local, UTC+8).
class Boot : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The reset here covers state left by tests of other fixtures; the one in TearDown keeps
        // this test's state from the next.
        ResetBoot();
        clock_->SetUtcOffset(8 * 3600);
        clock_->SetLocal(2026, 7, 15, 10, 5, 0);
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
    }
    void TearDown() override {
        // The world goes first, so its nodes and components are destroyed while the audio device
        // is still installed.
        world_.reset();
        eng::Audio::Uninstall();
        ResetBoot();
        // The edition flag is static and BootEdition sets it to false for the global case, so it
        // has to be put back for later tests.
        InitGame::bChinaVersion = true;
        UiFixture::TearDown();
    }
    static void ResetBoot() {
        InitGame::bStartFlag = false;
        InitGame::IsBackground = false;
        // The spelling is part of the expected value: the first-start test compares the trace from
        // its first character, so the two texts must agree.
        InitGame::Logstrwww = "InitGmae - ";
        InitGame::netTime.clear();
        InitGame::sNetTime.clear();
        InitGame::resultTime = 0;
        InitAndroid::InitOver = false;
        InitAndroid::IsHouTai = false;
    }
    // The first scene's managers and the boot component.
    void Managers(bool sound = true) {
        eng::Node::Create("PayManager")->AddComponent<PayManager>();
        if (sound) eng::Node::Create("SoundController")->AddComponent<SoundController>();
        eng::Node::Create("InitAndroid")->AddComponent<InitAndroid>();
    }
    // Steps the world until the boot raises its start flag, for at most 60 steps, and returns the
    // component either way. A caller that needs a finished boot must check bStartFlag itself. The
    // managers have to exist beforehand, or the flag stays down and all 60 steps are spent
    // waiting.
    InitGameBoot* Start() {
        auto* g = eng::Node::Create("InitGame")->AddComponent<InitGameBoot>();
        for (int i = 0; i < 60 && !InitGame::bStartFlag; ++i) world_->Step();
        return g;
    }
    DataManager& dm() { return DataManager::Instance(); }
    int64_t Now() { return Util::GetNowTime(); }
};

// The parameter is the value of bChinaVersion: true for the domestic edition, false for the global
// one.
class BootEdition : public Boot, public ::testing::WithParamInterface<bool> {};

TEST_P(BootEdition, FreshProfileGetsItsFirstStartValues) {
    // Must be set before the boot runs, because the first-start values depend on it: diamonds
    // start at 0 with true and at 5 with false.
    InitGame::bChinaVersion = GetParam();
    Managers();
    Start();
    ASSERT_TRUE(InitGame::bStartFlag) << InitGame::Logstrwww;
    // A search with rfind from position 0 can match only at the start, so this is a prefix test:
    // the four markers must come first and in this order, while later text is free.
    EXPECT_EQ(InitGame::Logstrwww.rfind("InitGmae - -1--2--3--4-", 0), 0u) << InitGame::Logstrwww;
    EXPECT_EQ(dm().GetUserDataI("DB_LoveCount"), 5);
    EXPECT_EQ(dm().GetUserDataS("DB_MACCODE").size(), 16u);
    EXPECT_EQ(dm().GetUserDataI("DB_NewUser50"), 1);
    EXPECT_EQ(dm().GetUserDataI("DB_GOLD"), GetParam() ? 0 : 5);
    EXPECT_EQ(dm().GetUserDataI("DB_HideSettingBtnUI"), 0);
    EXPECT_EQ(BaseUIAnimation::Language, BaseUIAnimation::kEnglish) << "no system locale: English";
    EXPECT_EQ(dm().GetUserDataS("DB_Language"), BaseUIAnimation::kEnglish) << "the first start stores it";
    EXPECT_EQ(InitGame::netTime, "20260715") << "no host date: the device date";
    EXPECT_FALSE(dm().dDataLanguage.Empty()) << "the tables are loaded";
    EXPECT_TRUE(dm().bInGameOk);
    EXPECT_EQ(dm().bLogo, !GetParam());
    // The two skill flags are added up, so the domestic start must give 2 and the global one 0.
    const int skills = dm().GetUserDataI("DB_SkillOpen_0") + dm().GetUserDataI("DB_SkillOpen_6");
    EXPECT_EQ(skills, GetParam() ? 2 : 0);
    if (GetParam()) {
        EXPECT_EQ(dm().GetUserDataI("DB_InitFistLoginGameDay"), Now());
        EXPECT_EQ(dm().GetUserDataS("DB_InitFistLoginGameDayT"), "20260715");
        EXPECT_EQ(dm().GetUserDataS("DB_FistLoginSignRewardDay"), "2026-07-15");
        EXPECT_EQ(dm().GetUserDataI("DB_Sign7"), 1);
        EXPECT_EQ(dm().GetUserDataI("DB_newUser1218"), 1);
        EXPECT_EQ(dm().GetUserDataI("DB_24hRewardTime"), Now());
        EXPECT_EQ(dm().GetUserDataI("DB_ToDayGetBubble20260715"), 1);
        EXPECT_EQ(dm().GetUserDataI("DB_NewTask1UIObjState"), 0);
    } else {
        EXPECT_EQ(dm().GetUserDataI("DB_InitFistLoginGameDay"), 0);
        EXPECT_EQ(dm().GetUserDataI("DB_Sign7"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, BootEdition, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Domestic" : "Global"; });

TEST_F(Boot, ExistingProfileIsRepairedAndKeepsWhatItHad) {
    // Levels 1 to 3 lie below the highest passed level, 4, and differ in what is stored: level 1
    // has stars and a score, level 2 has neither, level 3 has a score alone. Level 2 is the one
    // that counts as lost, and it gets 3 stars and 88888 points.
    dm().SaveUserDate("DB_iNowPassLevelID", 4);
    dm().SaveUserDate("DB_LevelStar_1", 2);
    dm().SaveUserDate("DB_LevelScore_1", 1500);
    dm().SaveUserDate("DB_LevelScore_3", 24430);  // won below the first star: 0 stars, a score
    dm().SaveUserDate("DB_LoveCount", 2);
    dm().SaveUserDate("DB_NewUser50", 1);
    dm().SaveUserDate("DB_GOLD", -7);
    dm().SaveUserDate("DB_Sign7", 9);
    dm().SaveUserDate("DB_InitFistLoginGameDay", static_cast<int>(Now() - 11 * 86400));
    // Nine hours is 32400 s, past the 28800 s (8 hours) after which the list is dropped and its
    // time is set to now.
    dm().SaveUserDate("DB_RDaojuList_Time", static_cast<int>(Now() - 9 * 3600));
    dm().SaveUserDate("DB_RDaojuList", std::string("1,2,3"));
    dm().SaveUserDate("DB_MACCODE", std::string("kept"));
    dm().SaveUserDate("DB_HideSettingBtnUI", 1);
    Managers();
    Start();
    ASSERT_TRUE(InitGame::bStartFlag);
    EXPECT_EQ(dm().GetUserDataI("DB_LevelStar_2"), 3) << "a passed level with no record is repaired";
    EXPECT_EQ(dm().GetUserDataI("DB_LevelScore_2"), 88888);
    EXPECT_EQ(dm().GetUserDataI("DB_LevelStar_3"), 0) << "a 0-star win is a result, not lost data";
    EXPECT_EQ(dm().GetUserDataI("DB_LevelScore_3"), 24430);
    EXPECT_EQ(dm().GetUserDataI("DB_LevelStar_1"), 2);
    EXPECT_EQ(dm().GetUserDataI("DB_LevelScore_1"), 1500);
    EXPECT_EQ(dm().GetUserDataI("DB_LevelStar_4"), 0) << "the highest passed level itself is not touched";
    EXPECT_EQ(dm().GetUserDataI("DB_LoveCount"), 2);
    EXPECT_EQ(dm().GetUserDataI("DB_GOLD"), 0) << "a negative balance is reset";
    EXPECT_EQ(dm().GetUserDataI("DB_Sign7State"), 1);
    EXPECT_EQ(dm().GetUserDataI("DB_NewTask1UIObjState"), 1);
    EXPECT_EQ(dm().GetUserDataS("DB_RDaojuList"), "") << "the shop draws a new list after 8 hours";
    EXPECT_EQ(dm().GetUserDataI("DB_RDaojuList_Time"), Now());
    EXPECT_EQ(dm().GetUserDataS("DB_MACCODE"), "kept");
    EXPECT_EQ(dm().GetUserDataI("DB_HideSettingBtnUI"), 0) << "reset on every start";
}

TEST_F(Boot, StartWaitsForItsManagersAndTracesWhatIsMissing) {
    eng::Node::Create("PayManager")->AddComponent<PayManager>();
    eng::Node::Create("InitAndroid")->AddComponent<InitAndroid>();
    // The sound manager is missing, so Start uses up its 60 steps and comes back with the flag
    // still down.
    Start();
    EXPECT_FALSE(InitGame::bStartFlag);
    const std::string trace = InitGame::Logstrwww;
    EXPECT_NE(trace.find("-2:4:9:10-"), std::string::npos) << trace;
    // The boot has looked for its managers many times by now. Had it written the marker on each
    // try, two copies would stand back to back, which is the text searched for here.
    EXPECT_EQ(trace.find("-2:4:9:10--2:4:9:10-"), std::string::npos) << "a waiting marker is written once";
    eng::Node::Create("SoundController")->AddComponent<SoundController>();
    // No new boot component is made: the waiting one must notice the late manager by itself and
    // finish within ten steps.
    for (int i = 0; i < 10 && !InitGame::bStartFlag; ++i) world_->Step();
    EXPECT_TRUE(InitGame::bStartFlag);
}

TEST_F(Boot, SecondCopyDestroysItself) {
    Managers();
    InitGameBoot* first = Start();
    // Held through a Ref, which turns false once its object is destroyed; a raw pointer would
    // dangle after the step below.
    eng::Ref<InitGameBoot> second = eng::Node::Create("InitGame")->AddComponent<InitGameBoot>();
    world_->Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(InitGame::Action, first);
}

// One host report with the day stamp and the online answer it must lead to. The device clock stays
// at 15 July, so a host day of the 14th is a mismatch.
struct DayCase {
    const char* name;
    const char* host;  // the host's report ("" none)
    bool testPack, remoteConfig;
    const char* day;
    bool online;
};

class DayStamps : public Boot, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayStamps, HostDateRulesTheDayAndTheOnlineCheck) {
    const DayCase& c = GetParam();
    dm().bisTestPack = c.testPack;
    dm().bRemoteConfigDate = c.remoteConfig;
    // An empty text means that no report is made at all, which differs from the short report that
    // is made and ignored.
    if (*c.host) InitGame::InitTimeChina(c.host);
    // The day follows the host, while the online check also wants that day to match the device.
    // The report 1784080000 is 09:46:40 on the 15th at UTC+8, so it gives 20260715 and online;
    // 1784000000 gives 20260714 and offline.
    EXPECT_EQ(Util::GetNowTime_Day(), c.day);
    EXPECT_EQ(Util::CheckOnline(), c.online);
}

// 1784000000 is 2026-07-14 03:33:20 UTC, 11:33 on the 14th at UTC+8; the device says the 15th.
INSTANTIATE_TEST_SUITE_P(
    Reports, DayStamps,
    ::testing::Values(DayCase{"NoHostDate", "", false, false, "20260715", false},
                      DayCase{"HostDateOfToday", "1784080000", false, false, "20260715", true},
                      DayCase{"HostDateOfYesterday", "1784000000", false, false, "20260714", false},
                      DayCase{"ShortReportIsNone", "17840800", false, false, "20260715", false},
                      DayCase{"TestPackIsAlwaysOnline", "", true, false, "20260715", true},
                      DayCase{"RemoteConfigUsesTheDevice", "1784000000", false, true, "20260715", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayStamps, ShortHostReportLeavesTheDeviceDate) {
    // A plain TEST_F on a parameterised fixture, so GetParam must not be called here. ResetBoot
    // emptied netTime, so the device date checked below was filled in by this call.
    InitGame::InitTimeChina("12345678");
    EXPECT_EQ(InitGame::resultTime, 0);
    EXPECT_EQ(InitGame::netTime, "20260715");
}

// The clock at the start of play and at the pause, with the whole minutes that must be added
// between them.
struct PlayCase {
    const char* name;
    int resumeH, resumeM, resumeS, pauseH, pauseM, pauseS;
    int minutes;
};

class OnlineTime : public Boot, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(OnlineTime, PauseAddsTheMinutesSinceTheResume) {
    const PlayCase& c = GetParam();
    Managers();
    clock_->SetLocal(2026, 7, 15, c.resumeH, c.resumeM, c.resumeS);
    Start();
    // Saved after the boot and above zero, so the check shows that the pause adds to the day's
    // total and does not replace it. The key holds month and day without leading zeros.
    dm().SaveUserDate("DB_zaixian_7_15", 30);
    clock_->SetLocal(2026, 7, 15, c.pauseH, c.pauseM, c.pauseS);
    world_->Step({{eng::InputEvent::Type::FocusLost}});
    EXPECT_TRUE(InitGame::IsBackground);
    EXPECT_TRUE(InitAndroid::IsHouTai);
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_7_15"), 30 + c.minutes);
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_start_hour7_15"), c.resumeH);
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_start_minute7_15"), c.resumeM);
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_start_Second7_15"), c.resumeS);
}

// Minutes are the difference of the clock's hour and minute readings, and seconds are left out.
// From 9:50:30 to 11:05:10 that is 665 - 590 = 75, though only 74 min 40 s passed; 10:05:59 to
// 10:06:01 counts 1, and 10:05:01 to 10:05:58 counts 0.
INSTANTIATE_TEST_SUITE_P(Spans, OnlineTime,
                         ::testing::Values(PlayCase{"QuarterHour", 10, 5, 0, 10, 20, 0, 15},
                                           PlayCase{"AcrossAnHour", 9, 50, 30, 11, 5, 10, 75},
                                           PlayCase{"AcrossAMinute", 10, 5, 59, 10, 6, 1, 1},
                                           PlayCase{"WithinAMinute", 10, 5, 1, 10, 5, 58, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineTime, ResumePauseAndQuitCountEachPlayedSpanOnce) {
    Managers();
    clock_->SetLocal(2026, 7, 15, 10, 0, 0);
    Start();
    clock_->SetLocal(2026, 7, 15, 10, 10, 0);
    world_->Step({{eng::InputEvent::Type::Minimized}});
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_7_15"), 10);
    // The 30 minutes in the background must not count: the resume moves the start to 10:40, so the
    // next pause adds 5 and the total becomes 15, not 45.
    clock_->SetLocal(2026, 7, 15, 10, 40, 0);
    world_->Step({{eng::InputEvent::Type::Restored}});
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_start_minute7_15"), 40);
    EXPECT_EQ(dm().GetUserDataI("DB_CFTC"), 0);
    clock_->SetLocal(2026, 7, 15, 10, 45, 0);
    world_->Step({{eng::InputEvent::Type::FocusLost}});
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_7_15"), 15);
    clock_->SetLocal(2026, 7, 15, 10, 50, 0);
    world_->Step({{eng::InputEvent::Type::Quit}});
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_7_15"), 15) << "the pause already counted this span";
    EXPECT_TRUE(world_->quitRequested());
}

TEST_F(OnlineTime, QuitWhilePlayingCountsTheMinutes) {
    Managers();
    clock_->SetLocal(2026, 7, 15, 10, 0, 0);
    Start();
    // No pause came before this quit, so the quit itself has to add the 7 minutes and mark the
    // game as in the background.
    clock_->SetLocal(2026, 7, 15, 10, 7, 0);
    world_->Step({{eng::InputEvent::Type::Quit}});
    EXPECT_EQ(dm().GetUserDataI("DB_zaixian_7_15"), 7);
    EXPECT_TRUE(InitGame::IsBackground);
}

}  // namespace
}  // namespace hexpop::test
