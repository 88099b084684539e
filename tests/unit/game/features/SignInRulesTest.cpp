#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/features/Sign7Gift.h"
#include "game/features/SignBoard31.h"
#include "game/features/SignInMap.h"
#include "game/features/WeeklySignIn.h"
#include "game/profile/UserManager.h"
#include "game/rules/Qiandao7.h"
#include "unit/game/features/SignInHarness.h"

namespace hexpop::test {
namespace {

int GoldOf(const RewardList& rewards) {
    int sum = 0;
    for (const auto& [code, amount] : rewards)
        if (code == 2) sum += amount;
    return sum;
}

class SignInRules : public SignInHarness {};

// Seven claims on seven days: each pays its row once, a second claim the same day pays nothing,
// the button stays through day 7 (a count of 7 still has day 7 open) and goes at 8.
TEST_F(SignInRules, TheSevenDaySignInPaysEachDayOnceAndEndsAtEight) {
    int gold = 0;
    for (int d = 1; d <= Qiandao7::kDays; ++d) {
        OnDay(d - 1);
        SCOPED_TRACE("day " + std::to_string(d));
        EXPECT_EQ(Qiandao7::Count(), d);
        EXPECT_TRUE(SignInMap::QiandaoButtonShown());
        EXPECT_TRUE(SignInMap::QiandaoDot());
        const RewardList paid = Qiandao7::Claim();
        ASSERT_EQ(paid, *SignTables::Instance().Qiandao7Day(d));
        gold += GoldOf(paid);
        EXPECT_TRUE(Qiandao7::DayClaimed(d));
        EXPECT_FALSE(SignInMap::QiandaoDot());
        EXPECT_TRUE(Qiandao7::Claim().empty()) << "one claim a day";
    }
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Qiandao7::Count(), Qiandao7::kOver);
    OnDay(Qiandao7::kDays);
    EXPECT_FALSE(SignInMap::QiandaoButtonShown());
    EXPECT_FALSE(SignInMap::QiandaoDot());
    EXPECT_TRUE(Qiandao7::Claim().empty());
    Set("DB_iNowPassLevelID", 20);
    EXPECT_FALSE(Qiandao7::OpensByItselfToday()) << "the program is over";
}

// The 7-day sign-in and the 7-day gift share one claim a calendar day, whichever comes first.
TEST_F(SignInRules, OneSevenDayClaimADayAcrossBothPrograms) {
    Set("DB_Sign7", 1);
    Set("DB_iNowPassLevelID", 11);
    ASSERT_FALSE(Sign7Gift::Claim().empty());
    EXPECT_TRUE(Qiandao7::Claim().empty());
    EXPECT_FALSE(SignInMap::QiandaoDot());
    EXPECT_FALSE(Qiandao7::OpensByItselfToday());
    EXPECT_FALSE(SignInMap::Sev7LoginDot());
    OnDay(1);
    EXPECT_TRUE(SignInMap::Sev7LoginDot());
    ASSERT_FALSE(Qiandao7::Claim().empty());
    EXPECT_TRUE(Sign7Gift::Claim().empty());
    EXPECT_FALSE(SignInMap::Sev7LoginDot());
    EXPECT_EQ(Sign7Gift::Day(), 2);
}

TEST_F(SignInRules, TheGiftFinishesWithItsSeventhBox) {
    Set("DB_Sign7", 1);
    for (int d = 1; d <= Sign7Gift::kDays; ++d) {
        OnDay(d);
        EXPECT_TRUE(SignInMap::Sev7LoginButtonShown());
        ASSERT_EQ(Sign7Gift::Claim(), *SignTables::Instance().Gift7Day(d)) << "day " << d;
    }
    EXPECT_EQ(I("DB_Sign7"), 8);
    EXPECT_EQ(I("DB_Sign7State"), 1);
    EXPECT_FALSE(SignInMap::Sev7LoginButtonShown());
    OnDay(Sign7Gift::kDays + 1);
    EXPECT_FALSE(SignInMap::Sev7LoginDot());
    EXPECT_TRUE(Sign7Gift::Claim().empty());
}

struct OpenCase {
    const char* name;
    int passed;
    int count;
    bool claimedToday, openedToday;
    bool opens;
};
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}
class AutomaticOpening : public SignInHarness, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(AutomaticOpening, FollowsLevelElevenTheCountAndToday) {
    const OpenCase& c = GetParam();
    Set("DB_iNowPassLevelID", c.passed);
    Set("DB_iqiandao7Count", c.count);
    if (c.claimedToday) Set("DB_SignOK7" + Today(), 1);
    if (c.openedToday) Set("DB_SignOKDay1" + Today(), 1);
    EXPECT_EQ(Qiandao7::OpensByItselfToday(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutomaticOpening,
                         ::testing::Values(OpenCase{"LevelTenPassed", 10, 1, false, false, false},
                                           OpenCase{"LevelElevenPassed", 11, 1, false, false, true},
                                           OpenCase{"DaySevenLeft", 40, 7, false, false, true},
                                           OpenCase{"AllClaimed", 40, 8, false, false, false},
                                           OpenCase{"ClaimedToday", 40, 3, true, false, false},
                                           OpenCase{"OpenedToday", 40, 3, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoardDay {
    const char* name;
    int n;  // calendar days from the first day
    int iNowDay, iAllDay, i31;
};
void PrintTo(const BoardDay& c, std::ostream* os) {
    *os << c.name;
}
class BoardDays : public SignInHarness, public ::testing::WithParamInterface<BoardDay> {};

// Today's square, day of the cycle and lap, counted on calendar dates from the first day.
TEST_P(BoardDays, SquareCycleDayAndLap) {
    const BoardDay& c = GetParam();
    Set("DB_FistLoginSignRewardDay", std::string("2026-01-01"));
    OnDay(c.n);
    const SignBoard31::Day d = SignBoard31::Today();
    EXPECT_EQ(d.n, c.n);
    EXPECT_EQ(d.iNowDay, c.iNowDay);
    EXPECT_EQ(d.iAllDay, c.iAllDay);
    EXPECT_EQ(d.i31, c.i31);
    EXPECT_EQ(SignBoard31::Row(d.iNowDay, d), d.iAllDay) << "the preview reads the row the claim pays";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardDays,
    ::testing::Values(BoardDay{"FirstDay", 0, 1, 1, 0}, BoardDay{"LastSquare", 30, 31, 31, 0},
                      BoardDay{"SecondLap", 31, 1, 32, 1}, BoardDay{"ThirdLap", 62, 1, 63, 2},
                      BoardDay{"NewCycle", 93, 1, 1, 0}, BoardDay{"Day125", 124, 1, 32, 1},
                      BoardDay{"Day200", 199, 14, 14, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every day of several cycles: the lap a square's preview reads holds today's cycle day.
TEST_F(SignInRules, PreviewAndClaimReadTheSameLapEveryDay) {
    for (int n = 0; n < 4 * SignBoard31::kCycleDays; ++n) {
        const SignBoard31::Day d = SignBoard31::ForDays(n);
        ASSERT_EQ(SignBoard31::Row(d.iNowDay, d), d.iAllDay) << "day " << n;
        ASSERT_EQ(d.iAllDay, n % SignBoard31::kCycleDays + 1);
    }
}

struct CalendarCase {
    const char* name;
    const char* first;  // "DB_FistLoginSignRewardDay"
    int year, month, day, hour;
    int n;
};
void PrintTo(const CalendarCase& c, std::ostream* os) {
    *os << c.name;
}
class BoardCalendar : public SignInHarness, public ::testing::WithParamInterface<CalendarCase> {};

// Days are calendar dates: across months and a leap day, just after midnight, and with the
// clock set back before the first day (day 0, not a negative day).
TEST_P(BoardCalendar, CountsCalendarDays) {
    const CalendarCase& c = GetParam();
    Set("DB_FistLoginSignRewardDay", std::string(c.first));
    clock_->SetLocal(c.year, c.month, c.day, c.hour);
    EXPECT_EQ(SignBoard31::Today().n, c.n);
    EXPECT_EQ(SignBoard31::Today().iNowDay, c.n % 31 + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardCalendar,
                         ::testing::Values(CalendarCase{"MonthChange", "2026-01-31", 2026, 2, 1, 9, 1},
                                           CalendarCase{"FebruaryToMarch", "2026-02-28", 2026, 3, 1, 12, 1},
                                           CalendarCase{"LeapYear", "2028-02-28", 2028, 3, 1, 12, 2},
                                           CalendarCase{"JustAfterMidnight", "2026-05-10", 2026, 5, 11, 0, 1},
                                           CalendarCase{"ClockSetBack", "2026-05-10", 2026, 5, 2, 12, 0},
                                           CalendarCase{"YearChange", "2026-12-20", 2027, 1, 10, 12, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

// One "today" for every daily program: the host's date when it sent one (here a day ahead of the
// device), else the device's; the task counters turn over with it.
TEST_F(SignInRules, EveryDailyProgramCountsTheSameToday) {
    Set("DB_FistLoginSignRewardDay", std::string("2026-01-01"));
    OnDay(4);
    EXPECT_EQ(SignBoard31::Today().n, 4);
    UserManager::Instance().SetPassTask("PassLevel", 1);
    EXPECT_EQ(I("DB_TaskCountPassLevel20260105"), 1);
    HostReportsDay(5);
    EXPECT_EQ(Today(), "20260106");
    EXPECT_EQ(SignBoard31::Today().n, 5);
    UserManager::Instance().SetPassTask("PassLevel", 1);
    EXPECT_EQ(I("DB_TaskCountPassLevel20260106"), 1);
    ASSERT_FALSE(SignBoard31::Claim().empty());
    EXPECT_EQ(I("DB_SignRewardDay3120260106"), 1);
}

TEST_F(SignInRules, AFirstDayThatIsNoDateIsReportedAndKept) {
    Set("DB_FistLoginSignRewardDay", std::string("31/01/2026"));
    OnDay(10);
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    const SignBoard31::Day d = SignBoard31::Today();
    eng::Log::MuteStderr(false);
    EXPECT_EQ(d.n, 0);
    EXPECT_TRUE(log.Contains("DB_FistLoginSignRewardDay"));
    EXPECT_EQ(S("DB_FistLoginSignRewardDay"), "31/01/2026") << "the stored value is not overwritten";
}

// Day by day on the board: a claim a day, a missed day stays blank, the box day of the second lap
// pays its four rewards and the day after it one.
TEST_F(SignInRules, TheBoardPaysOnceADayAndForgetsMissedDays) {
    Set("DB_FistLoginSignRewardDay", std::string("2026-01-01"));
    const RewardList first = SignBoard31::Claim();
    EXPECT_EQ(first, *SignTables::Instance().CycleDay(1));
    EXPECT_TRUE(SignBoard31::ClaimedToday());
    EXPECT_TRUE(SignBoard31::Claim().empty());
    OnDay(2);  // day 1 missed
    EXPECT_EQ(SignBoard31::Claim(), *SignTables::Instance().CycleDay(3));
    OnDay(3);
    const SignBoard31::Day d = SignBoard31::Today();
    EXPECT_TRUE(SignBoard31::SquareClaimed(1, d));
    EXPECT_FALSE(SignBoard31::SquareClaimed(2, d));
    EXPECT_TRUE(SignBoard31::SquareClaimed(3, d));
    EXPECT_FALSE(SignBoard31::SquareClaimed(4, d)) << "today is not a past square";
    EXPECT_EQ(Gold(), GoldOf(first) + GoldOf(*SignTables::Instance().CycleDay(3)));

    OnDay(36);
    ASSERT_TRUE(SignTables::IsBoxDay(37));
    EXPECT_EQ(SignBoard31::Claim().size(), 4u);
    OnDay(37);
    EXPECT_EQ(SignBoard31::Claim().size(), 1u);
}

// The weekly sign-in: only with the host's date, in order, one day a calendar day (a day without
// a claim does not reset the week); a week finished today is only shown, so day 7 cannot be
// claimed again the same day, and the next set starts the next day.
TEST_F(SignInRules, TheWeekRunsInOrderAndAFinishedWeekIsOnlyShown) {
    EXPECT_TRUE(WeeklySignIn::Claim(1).empty()) << "no network date yet";
    EXPECT_EQ(Keys(), 0u);
    int day = 0;
    for (int w = 1; w <= WeeklySignIn::kDays; ++w) {
        HostReportsDay(day);
        if (w == 3) {
            EXPECT_TRUE(WeeklySignIn::Claim(5).empty()) << "only the next day";
        }
        EXPECT_TRUE(WeeklySignIn::Claim(w + 1).empty());
        const RewardList paid = WeeklySignIn::Claim(w);
        ASSERT_EQ(paid, *SignTables::Instance().WeekRow(w)) << "day " << w;
        EXPECT_EQ(paid.size(), w == WeeklySignIn::kDays ? 2u : 1u);
        EXPECT_TRUE(WeeklySignIn::Claim(w).empty());
        day += w == 4 ? 2 : 1;  // a calendar day without a claim after day 4
    }
    EXPECT_EQ(I("DB_GGQianDao"), 2);
    EXPECT_EQ(I("DB_GGQianDaoCount"), 0);

    // The same day again: the finished week shows with day 7 claimed.
    HostReportsDay(day - 1);
    const int gold = Gold();
    const WeeklySignIn::View v = WeeklySignIn::Show();
    EXPECT_EQ(v.iType, 1);
    EXPECT_EQ(v.iNowQiandaoCount, 6);
    EXPECT_EQ(v.iNowQiandao, 1);
    EXPECT_EQ(I("DB_GGQianDaoBooL" + Today()), 1) << "showing the week never clears today's claim";
    EXPECT_TRUE(WeeklySignIn::Claim(7).empty());
    EXPECT_TRUE(WeeklySignIn::Claim(1).empty());
    EXPECT_EQ(Gold(), gold);

    HostReportsDay(day);
    EXPECT_EQ(WeeklySignIn::Show().iType, 2);
    EXPECT_EQ(WeeklySignIn::Claim(1), *SignTables::Instance().WeekRow(WeeklySignIn::Row(2, 1)));
}

TEST_F(SignInRules, TheThirdSetLeadsBackToTheFirst) {
    Set("DB_GGQianDao", 3);
    Set("DB_GGQianDaoCount", 6);
    HostReportsDay(0);
    EXPECT_EQ(WeeklySignIn::Claim(7), *SignTables::Instance().WeekRow(21));
    EXPECT_EQ(I("DB_GGQianDao"), 1);
    const WeeklySignIn::View v = WeeklySignIn::Show();
    EXPECT_EQ(v.iType, 3) << "the finished week is the third set's";
}

// The weekly marks of the map and the reward chooser's dot.
TEST_F(SignInRules, TheWeeklyMarksFollowTheEdition) {
    dm().bGooglePay = true;
    SignInMap::InitShowGuan();
    EXPECT_TRUE(SignInMap::isCanQiandao);
    EXPECT_TRUE(SignInMap::WeeklyMarksShown());
    HostReportsDay(0);
    ASSERT_FALSE(WeeklySignIn::Claim(1).empty());
    EXPECT_FALSE(SignInMap::WeeklyMarksShown());
    SignInMap::InitShowGuan();
    EXPECT_FALSE(SignInMap::isCanQiandao);
    dm().bGooglePay = false;
    SignInMap::InitShowGuan();
    EXPECT_TRUE(SignInMap::isCanQiandao);
    EXPECT_TRUE(SignInMap::WeeklyMarksShown());
}

TEST_F(SignInRules, TheShippedTablesHaveNoFaults) {
    EXPECT_EQ(SignTables::Instance().Faults(), std::vector<std::string>{});
    for (int d = 1; d <= SignTables::kCycleDays; ++d)
        EXPECT_EQ(SignTables::Instance().CycleDay(d)->size(), SignTables::IsBoxDay(d) ? 4u : 1u) << d;
}

struct FaultCase {
    const char* name;
    const char* table;
    const char* row;    // the row replaced ("" to leave it out)
    const char* cells;  // its cells after the key (the row's line without the key)
    const char* fault;  // in the message
    int day;            // the day whose rewards are gone
};
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}
class BrokenTables : public SignInHarness, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The shipped table with row `row` replaced by `cells` (or left out).
    std::string Edited(const FaultCase& c) {
        const std::string text = eng::Resources::LoadText(std::string("Data/") + c.table);
        std::string out;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (line.rfind(std::string(c.row) + ",", 0) == 0) {
                if (*c.cells) out += std::string(c.row) + "," + c.cells + "\n";
            } else {
                out += line + "\n";
            }
            start = end + 1;
        }
        return out;
    }
};

// A broken cell is a fault naming table, row and column; its day pays nothing and its claim
// stores nothing, while the other days still pay.
TEST_P(BrokenTables, AFaultNamesItsCellAndItsDayClaimsNothing) {
    const FaultCase& c = GetParam();
    UseTable(c.table, Edited(c));
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    const std::vector<std::string> faults = SignTables::Instance().Faults();
    eng::Log::MuteStderr(false);
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
    EXPECT_NE(faults[0].find(std::string("Data/") + c.table + ": row \"" + c.row + "\""), std::string::npos)
        << faults[0];
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    EXPECT_TRUE(log.Contains(faults[0]));

    const std::string table = c.table;
    eng::Log::MuteStderr(true);
    if (table == "Signmap7") {
        Set("DB_iqiandao7Count", c.day);
        Set("DB_Sign7", c.day);
        const size_t keys = Keys();
        const int gold = Gold();
        const bool sevenDay = SignTables::Instance().Qiandao7Day(c.day) == nullptr;
        EXPECT_TRUE((sevenDay ? Qiandao7::Claim() : Sign7Gift::Claim()).empty());
        EXPECT_EQ(Keys(), keys) << "nothing stored";
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Qiandao7::Count(), c.day);
        EXPECT_EQ(Sign7Gift::Day(), c.day);
    } else if (table == "Signmap31Reward") {
        Set("DB_FistLoginSignRewardDay", std::string("2026-01-01"));
        OnDay(c.day - 1);
        const size_t keys = Keys();
        EXPECT_TRUE(SignBoard31::Claim().empty());
        EXPECT_EQ(Keys(), keys);
        EXPECT_EQ(Gold(), 0);
        OnDay(c.day);
        EXPECT_FALSE(SignBoard31::Claim().empty()) << "the next day pays";
    } else if (table == "signinGG") {
        Set("DB_GGQianDaoCount", c.day - 1);
        HostReportsDay(0);
        const size_t keys = Keys();
        EXPECT_TRUE(WeeklySignIn::Claim(c.day).empty());
        EXPECT_EQ(Keys(), keys);
        EXPECT_EQ(Gold(), 0);
    } else {
        EXPECT_EQ(SignTables::Instance().Square(c.day), nullptr);
    }
    eng::Log::MuteStderr(false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTables,
    ::testing::Values(
        FaultCase{"TwoSignInRewards", "Signmap7", "3", "3|10F5|1,3,10,6,1,7,1,0,0,", "fewer than 3", 3},
        FaultCase{"SignInRewardNoPair", "Signmap7", "2", "2|300F4-1F11|1,2,500,17,1,5,1,0,0,", "\"4-1\"", 2},
        FaultCase{"GiftCountNotANumber", "Signmap7", "4", "2|500F7|1F10|1,2,800,8,abc,11,2,0,0,",
                  "column \"count2\": \"abc\" is not a whole number", 4},
        FaultCase{"GiftWithoutRewards", "Signmap7", "5", "3|15F8|1F17|2,0,0,0,0,0,0,0,0,", "no reward", 5},
        FaultCase{"SquareOffTheBoard", "Signmap31", "5", "900,950,", "outside the board", 5},
        FaultCase{"SquareMissing", "Signmap31", "9", "", "is missing", 9},
        FaultCase{"BoxDayUnknownCode", "Signmap31Reward", "14", "2,800,3,20,99,1,10,1,",
                  "99 is no reward code", 14},
        FaultCase{"DayAmountZero", "Signmap31Reward", "2", "1,0,0,0,0,0,0,0,", "the amount 0 is not above 0",
                  2},
        FaultCase{"WeekSecondRewardMissing", "signinGG", "7", "2,500,7,,", "column \"inumber2\"", 7}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
