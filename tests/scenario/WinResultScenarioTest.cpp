/*
 * Checks what follows a won level: what is written to the profile, which screen shows, which sale
 * is offered and how the player gets home. InitGame::bChinaVersion splits the cases, since one
 * edition ends in a WinPanel and the others in a window with its own counters in TestScript. Most
 * cases enter a prepared level, meet the goal by key and read the stored values back. OfferChoice
 * calls the choice directly without a win, and the last test runs the real program and opens the
 * profile it leaves.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Rng.h"
#include "engine/core/Text.h"
#include "game/board/BubbleSpawner.h"
#include "game/play/PassLevel.h"
#include "game/play/WinPanel.h"
#include "game/play/WinWindow.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "scenario/ResultHarness.h"

namespace hexpop::test {
namespace {

constexpr int kLevel = 7;

class WinResults : public ResultHarness {
protected:
    // Meets the goal and runs until the win screen of the edition shows.
    void Win() {
        MeetTheGoal();
        ASSERT_TRUE(RunUntil(
            [] {
                // The panel is on the UI's stack while the window hangs under the HUD's keeper, so
                // each needs its own test. The edition must be set before this wait begins.
                return InitGame::bChinaVersion ? TopIs(UIPanelType::WinPanel)
                                               : Window("winCanvas") != nullptr;
            },
            30))
            << "no win screen";
    }
    static int Task(const std::string& type) { return UserManager::Instance().GetTaskCount(type); }
};

// One profile before a win and what must remain after it. With ordinary lives the count goes from
// 3 to 2 at the start and back to 3 with the win; with infinite lives it stays 3 throughout.
struct BookCase {
    const char* name;
    bool infiniteLives;
    int passedBefore;  // "DB_iNowPassLevelID" before the win
    int livesAfter;    // 3 lives at the start, one spent by the start
    int passedAfter;
};

// GoogleTest finds PrintTo by the argument's namespace and uses it in its messages, so a failing
// case shows its name and not the raw bytes of the struct.
void PrintTo(const BookCase& c, std::ostream* os) {
    *os << c.name;
}

class WinBookkeeping : public WinResults, public ::testing::WithParamInterface<BookCase> {};

// The win is recorded once the fireworks are over, before the panel shows, and once only:
// asking for the result again, or the panel's own call, changes nothing more.
TEST_P(WinBookkeeping, IsRecordedOnceWithStarsScoreAndTheLifeBack) {
    const BookCase& c = GetParam();
    // The infinite-lives entry is an end time, on when it lies an hour past the fake clock and off
    // at 0. The loss count starts at 2 so that the later check for 0 proves it was cleared.
    Enter(kLevel, FewShotLevel(3),
          {{"168DB_LoveCount", int32_t{3}},
           // Two lives still to come back, so the start finds three.
           {"168DB_FullLoveTime", static_cast<int32_t>(kNow + 2 * 1800)},
           {"168DB_LoveInfinite", int32_t{c.infiniteLives ? static_cast<int32_t>(kNow + 3600) : 0}},
           {"168DB_iNowPassLevelID", int32_t{c.passedBefore}},
           {"168UserLevelGamelose" + std::to_string(kLevel), int32_t{2}}});
    EXPECT_EQ(Stored("DB_LoveCount"), c.infiniteLives ? 3 : 2) << "the start spends a life";
    MeetTheGoal();
    ASSERT_TRUE(RunUntil([] { return BubbleSpawner::Instance->bFireworksDone; }, 30));
    // Two frames let the record follow the flag, while the panel is awaited separately afterwards.
    Frames(2);
    EXPECT_TRUE(InitGame::WinRecorded()) << "recorded as soon as the fireworks are over";
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::WinPanel); }, 2));

    const LevelManager& lm = Level();
    EXPECT_GT(lm.iNowScore, 0);
    EXPECT_EQ(Stored("DB_LevelScore_" + std::to_string(kLevel)), lm.iNowScore);
    EXPECT_EQ(Stored("DB_LevelStar_" + std::to_string(kLevel)), lm.iNowStar);
    EXPECT_EQ(Stored("DB_iNowPassLevelID"), c.passedAfter);
    EXPECT_EQ(Stored("DB_LoveCount"), c.livesAfter);
    EXPECT_EQ(Stored("UserLevelGamelose" + std::to_string(kLevel)), 0) << "the loss streak ends";
    EXPECT_EQ(Task("PassLevel"), 1);
    // The task's name ends in the number of stars earned, so two stars would count under
    // "starCount2".
    EXPECT_EQ(Task("starCount" + std::to_string(lm.iNowStar)), 1);
    EXPECT_TRUE(lm.bLastWin);

    // Asks for the result twice more, once through the HUD and once directly. The three seconds
    // that follow give a delayed second record or panel time to appear before the counts are read
    // again.
    GameUI::instance->showWindow("WinWindow");
    EXPECT_FALSE(InitGame::WInData());
    Seconds(3);
    EXPECT_EQ(Task("PassLevel"), 1);
    EXPECT_EQ(Stored("DB_LoveCount"), c.livesAfter);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 1) << "one win panel";
}

// The level won is 7. With 6 passed before, the stored level rises to 7; with 12 it stays 12, so a
// replay can't take progress away.
INSTANTIATE_TEST_SUITE_P(Wins, WinBookkeeping,
                         ::testing::Values(BookCase{"FirstPass", false, 6, 3, kLevel},
                                           BookCase{"InfiniteLivesGiveNoLifeBack", true, 6, 3, kLevel},
                                           BookCase{"AReplayKeepsTheHigherLevelPassed", false, 12, 3, 12}),
                         [](const auto& i) { return std::string(i.param.name); });

struct StarCase {
    const char* name;
    std::array<int, 3> thresholds;
    int stars;
    double nextAt;  // seconds after the panel opened
};

void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.name;
}

class WinPanelStars : public WinResults, public ::testing::WithParamInterface<StarCase> {};

// The earned stars come in one after another and the next button only after the last of them.
TEST_P(WinPanelStars, TheNextButtonFollowsTheLastStar) {
    const StarCase& c = GetParam();
    Enter(kLevel, FewShotLevel(3, c.thresholds));
    Win();
    ASSERT_EQ(Level().iNowStar, c.stars);
    WinPanel* panel = WinPanel::panel;
    ASSERT_NE(panel, nullptr);
    // Counts from the frame in which Win() saw the panel, at 60 frames a second: 0.6 seconds is 36
    // frames and the tolerance of 0.05 is 3. The cap of 600 frames, ten seconds, ends the loop if
    // the button never comes.
    int frames = 0;
    while (!panel->nextShown() && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, c.nextAt, 0.05);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(panel->detail.stars[k]->FindChild("full")->activeSelf(), k < c.stars) << "star " << k + 1;
    Tap(panel->detail.btnNext.get());
    Seconds(0.5);
    EXPECT_TRUE(WentHome()) << "next goes to the map";
}

// The time one star takes, built from the panel's own constants so that the expected times move
// with them. "None" has thresholds too high to reach and waits 0.6 seconds; "Three" waits 0.6 +
// 0.5 + 0.5 + 0.3 = 1.9 seconds plus three times kStar.
constexpr double kStar = WinPanelBase::kStarSettleSeconds + WinPanelBase::kStarEndSeconds;
INSTANTIATE_TEST_SUITE_P(Stars, WinPanelStars,
                         ::testing::Values(StarCase{"None", {900000, 950000, 990000}, 0, 0.6},
                                           StarCase{
                                               "Three", {1, 2, 3}, 3, 0.6 + 3 * kStar + 0.5 + 0.5 + 0.3}),
                         [](const auto& i) { return std::string(i.param.name); });

// The cases fill these fields by position: in "true, 20, 100, 9, false" the numbers are lives,
// diamonds and boosters, between firstPass and infinite.
struct SaleCase {
    const char* name;
    bool domestic;
    int level;
    bool firstPass;
    int lives, diamonds, boosters;
    bool infinite;
    int r1, r2;  // the GetLb draw offered; 0: no offer
};

void PrintTo(const SaleCase& c, std::ostream* os) {
    *os << c.name;
}

class OfferChoice : public WinResults, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(OfferChoice, FollowsLivesDiamondsAndBoosters) {
    const SaleCase& c = GetParam();
    Enter(c.level, FewShotLevel(),
          {{"168DB_LoveCount", int32_t{c.lives}},
           {"168DB_GOLD", int32_t{c.diamonds}},
           {"168DB_Skill_Count_1", int32_t{c.boosters}},
           {"168DB_LoveInfinite", int32_t{c.infinite ? static_cast<int32_t>(kNow + 3600) : 0}}});
    // The start spent a life; the choice sees the lives the player has now.
    DataManager::Instance().SaveUserDate("DB_LoveCount", c.lives);
    // Switched only after the level was entered, so every case starts in the same edition and just
    // the choice sees the other one.
    InitGame::bChinaVersion = c.domestic;
    // GetLb draws from the game's random generator. The state is copied first and put back after
    // the expected draw, so openSale starts from the same state and must reach the same number;
    // without the restore it would draw from a later one.
    const eng::Rng before = eng::Random::Game();
    std::string expected;
    if (c.r1 > 0) expected = "Bubble_LB" + std::to_string(UserManager::Instance().GetLb(c.r1, c.r2));
    eng::Random::Game() = before;
    EXPECT_EQ(WinPanel::openSale(c.level, c.firstPass), c.r1 > 0);
    EXPECT_EQ(DataManager::Instance().sale_adKey, expected);
}

// Neighbouring cases fix the limits. With 100 diamonds, 9 boosters still bring an offer and 10
// bring none; 50 diamonds give the draw 5, 85 but 51 give 5, 45. Three lives with infinite lives
// on take the many-lives draw, not 90, 95. Level 31 offers and level 30 doesn't.
INSTANTIATE_TEST_SUITE_P(
    Sales, OfferChoice,
    ::testing::Values(SaleCase{"FewLivesLevel31", true, 31, true, 3, 0, 0, false, 90, 95},
                      SaleCase{"ManyLivesRichWithTenBoostersNone", true, 31, true, 20, 100, 10, false, 0, 0},
                      SaleCase{"ManyLivesRichWithNineBoosters", true, 31, true, 20, 100, 9, false, 5, 45},
                      SaleCase{"ManyLivesFiftyDiamonds", true, 31, true, 20, 50, 0, false, 5, 85},
                      SaleCase{"InfiniteLivesCountAsMany", true, 31, true, 3, 51, 0, true, 5, 45},
                      SaleCase{"Level30None", true, 30, true, 3, 0, 0, false, 0, 0},
                      SaleCase{"ReplayNone", true, 31, false, 3, 0, 0, false, 0, 0},
                      SaleCase{"OtherEditionsNone", false, 31, true, 3, 0, 0, false, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

struct WindowCase {
    const char* name;
    int level;
    int countCoins, countGems, coins, gems, best, reach;
    int coinsShown, gemsShown;            // the totals the window shows
    int countCoinsAfter, countGemsAfter;  // after next
    int reachAfter;
    bool newBest;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class WinWindowCounters : public WinResults, public ::testing::WithParamInterface<WindowCase> {};

// The other editions' win window: the bonuses of the window set, the best score, and next.
TEST_P(WinWindowCounters, SettleTheBonusesAndNextRaisesTheLevelReached) {
    const WindowCase& c = GetParam();
    InitGame::bChinaVersion = false;
    Enter(c.level, FewShotLevel(2));
    // The counters are written after the level is entered and before it is won, so the window
    // settles exactly these values.
    TestScript& p = TestScript::Instance();
    p.SetInt("LevelsCountingCoins", c.countCoins);
    p.SetInt("LevelsCountingGems", c.countGems);
    p.SetInt("Coins", c.coins);
    p.SetInt("Gems", c.gems);
    p.SetInt("BestScore", c.best);
    p.SetInt("ReachLevel", c.reach);
    Win();
    eng::Node* w = Window("winCanvas");
    auto* window = w->GetComponent<WinWindow>();
    // Texts, totals and the next button are used only once the window reports ready.
    ASSERT_TRUE(RunUntil([window] { return window->ready(); }, 10));
    EXPECT_FALSE(PassLevel::action->bGameStart) << "the window stops shooting";
    auto text = [w](const char* path) { return w->Find(path)->GetComponent<eng::Text>()->text(); };
    const int score = Level().iNowScore;
    EXPECT_EQ(text("popup/score"), "Your Score : " + std::to_string(score));
    EXPECT_EQ(text("popup/best"), "Best Score : " + std::to_string(c.newBest ? score : c.best));
    EXPECT_EQ(p.GetInt("BestScore", 0), c.newBest ? score : c.best);
    EXPECT_EQ(text("popup/coins/Text"), "Total Coins : " + std::to_string(c.coinsShown));
    EXPECT_EQ(text("popup/gems/Text"), "Total Gems : " + std::to_string(c.gemsShown));
    EXPECT_EQ(p.GetInt("Coins", 0), c.coinsShown);
    EXPECT_EQ(p.GetInt("Gems", 0), c.gemsShown);

    Tap(w->Find("popup/footer/NextLevelBtn"));
    EXPECT_EQ(p.GetInt("LevelsCountingCoins", -1), c.countCoinsAfter);
    EXPECT_EQ(p.GetInt("LevelsCountingGems", -1), c.countGemsAfter);
    EXPECT_EQ(p.GetInt("ReachLevel", -1), c.reachAfter);
    EXPECT_TRUE(window->Home);
    Seconds(1.2);
    EXPECT_TRUE(WentHome());
}

// A coin counter of 3 pays five coins (10 to 15) and stands at 1 after next, while 2 pays nothing
// and becomes 3. A gem counter of 5 pays one gem (2 to 3) and also ends at 1, while 4 becomes 5.
// The level reached rises only when the level won is the highest: winning 4 with 4 reached gives
// 5, but winning 2 with 4 reached, or 4 with 9, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Windows, WinWindowCounters,
    ::testing::Values(WindowCase{"FourthWinGivesFiveCoins", 4, 3, 0, 10, 0, 0, 4, 15, 0, 1, 1, 5, true},
                      WindowCase{"GemsNeedFiveWins", 2, 2, 4, 0, 2, 0, 4, 0, 2, 3, 5, 4, true},
                      WindowCase{"FifthWinGivesAGem", 2, 1, 5, 0, 2, 0, 4, 0, 3, 2, 1, 4, true},
                      WindowCase{"AHigherBestStays", 4, 0, 0, 0, 0, 99999999, 9, 0, 0, 1, 1, 9, false}),
    [](const auto& i) { return std::string(i.param.name); });

// The fireworks burst behind the popup (its title stays readable) and end as the window leaves,
// so they never fly on over the closing cover.
TEST_F(WinResults, TheBackKeyOnTheWinWindowGoesHome) {
    InitGame::bChinaVersion = false;
    Enter(kLevel, FewShotLevel());
    Win();
    eng::Node* w = Window("winCanvas");
    auto* window = w->GetComponent<WinWindow>();
    eng::Node* fireworks = w->FindChild("fireworks");
    ASSERT_TRUE(fireworks && w->FindChild("popup"));
    EXPECT_LT(fireworks->SiblingIndex(), w->FindChild("popup")->SiblingIndex()) << "drawn under the popup";
    // Escape waits for the window to be ready, as the tap on next does in the counter cases.
    ASSERT_TRUE(RunUntil([window] { return window->ready(); }, 10));
    EXPECT_TRUE(fireworks->activeInHierarchy());
    Press(eng::Key::Escape);
    EXPECT_TRUE(window->Home);
    EXPECT_FALSE(fireworks->activeInHierarchy()) << "the fireworks end as the window leaves";
    EXPECT_EQ(TestScript::Instance().GetInt("LevelsCountingCoins", 0), 0) << "only next counts the win";
    Seconds(1.2);
    EXPECT_TRUE(WentHome());
}

// A player who wins levels 1-3 with the bot keeps them: stars, scores and the level passed.
TEST(HeadlessWins, AutoplayStoresEveryWonLevelInTheProfile) {
    // Both variables must be set for this test, as a std::string can't be built from the null that
    // getenv returns for an unset one.
    const std::string bin = std::getenv("HEXPOP_BINARY");
    const std::string content = std::getenv("HEXPOP_CONTENT");
    // The process id in the name keeps test processes running side by side out of each other's
    // profile.
    const std::string profile = (std::filesystem::temp_directory_path() /
                                 ("hexpop-autoplay-wins-" + std::to_string(::getpid()) + ".db"))
                                    .string();
    // A leftover profile could already hold stars and scores that satisfy the checks below.
    std::filesystem::remove(profile);
    const std::string cmd =
        bin + " autoplay --levels 1-3 --content " + content + " --profile " + profile + " >/dev/null 2>&1";
    // std::system returns after the program has ended, so the profile is opened only when its
    // writer is gone.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // Read without DataManager, so the keys carry the stored "168" prefix.
    eng::Prefs prefs(profile);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_GE(prefs.GetInt("168DB_LevelStar_" + std::to_string(level), 0), 1) << "level " << level;
        EXPECT_GT(prefs.GetInt("168DB_LevelScore_" + std::to_string(level), 0), 0) << "level " << level;
    }
    EXPECT_EQ(prefs.GetInt("168DB_iNowPassLevelID", 0), 3);
    // Removing a path that doesn't exist is no error, so the side files may be absent.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(profile + suffix);
}

}  // namespace
}  // namespace hexpop::test
