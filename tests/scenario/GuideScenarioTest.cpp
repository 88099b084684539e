// The tutorial levels played headless through the game's own loop, with a player's taps: each
// lesson holds shooting back until the player has done what it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/MuTong2.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/features/GuideMinUIPanel.h"
#include "game/play/BuyGangUIPanel.h"
#include "game/play/LevelEntry.h"
#include "game/play/PassLevel.h"
#include "game/ui/GameScenes.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"
#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

// The same seed goes to the level session and to the script runner, so a lesson plays out alike on
// each run.
constexpr uint64_t kSeed = 3;
// Frames a refused release is given to show that nothing left the launcher.
constexpr int kFireFrames = 8;

// Without the environment variable the path is relative, so the tests then have to run from the
// directory that holds build/.
std::string Content() {
    const char* env = std::getenv("HEXPOP_CONTENT");
    return env ? env : "build/content";
}

// True only when the node exists and none of its parents hides it. A missing node therefore counts
// as not shown, which is why the tests check that a pointer is visible before they check that it
// has gone.
bool Shown(const eng::Ref<eng::Node>& n) {
    return n && n->activeInHierarchy();
}

class GuideScenario : public ::testing::Test {
protected:
    // Users go before what they use: the runner's callbacks reach into loop_, and loop_ was built
    // on a reference to world_. The session that filled the world is released last.
    void TearDown() override {
        runner_.reset();
        loop_.reset();
        world_.reset();
        session_.reset();
    }

    // Level `level` (or the document `file` played as that level) from its start until play
    // begins, on a profile with gold coins for a barrel's purchase.
    void Start(int level, const std::string& file = {}) {
        session_ = std::make_unique<LevelSession>();
        LevelSession::Options o;
        o.content = Content();
        o.seed = kSeed;
        o.level = level;
        // With no file given, levelFile stays unset and the level is taken by its number from the
        // content directory.
        if (!file.empty()) o.levelFile = Fixture(file);
        o.profileEntries = {{"Coins", 500}};
        std::string error;
        ASSERT_EQ(session_->Open(o, error), LevelSession::Result::Ok) << error;
        world_ = std::make_unique<eng::World>();
        loop_ = std::make_unique<eng::App>(*world_, platform_);
        GameScenes::Register();
        SceneManagers::Instance().InitSceneInfo();
        session_->Enter(*world_);
        // The runner touches the game only through these two callbacks, one that advances a frame
        // and one that injects an event. Both capture the fixture and read loop_ when called, so
        // loop_ has to be there for as long as the runner is used.
        runner_ = std::make_unique<ScriptRunner>(
            ScriptRunner::Loop{[this] { return loop_->RunFrame(); },
                               [this](const eng::InputEvent& e) { loop_->Inject(e); }},
            kSeed);
        std::string why;
        ASSERT_TRUE(runner_->WaitForPlay(why)) << why;
        // Guide() and Target() dereference the instance without a check, so its presence is
        // established here, once play has begun.
        ASSERT_NE(GameGuide::Instance, nullptr);
    }

    // Script lines, tapped as a player taps.
    void Do(const std::string& script) {
        // Each command gets a fresh note, and any text the runner leaves in it fails the test with
        // the script line it came from. The check is an EXPECT, so the remaining commands still
        // run.
        for (const PlayScript::Command& c : PlayScript::Parse(script, "test")) {
            std::string note;
            runner_->Run(c, note);
            EXPECT_EQ(note, "") << "line " << c.line << " of:\n" << script;
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop_->RunFrame();
    }

    // Press and release are injected in separate frames, so the game sees the pointer held for one
    // frame, not both changes at once.
    void TapScreen(eng::Vec2 p) {
        loop_->Inject({eng::InputEvent::Type::PointerDown, p.x, p.y});
        loop_->RunFrame();
        loop_->Inject({eng::InputEvent::Type::PointerUp, p.x, p.y});
        loop_->RunFrame();
    }

    // A player's release straight up from the launcher, once the launcher is at rest: true when
    // the shot left (the board has then settled again).
    bool ShotFires() {
        // The wait is capped at 600 frames. A launcher that never comes to rest does not hang the
        // test; the tap is then tried anyway and judged by the shot count below.
        for (int i = 0; i < 600 && !runner_->LauncherReady(); ++i) Frames(1);
        // No spawner or an empty launcher gives null, which is reported as a shot that did not
        // leave.
        const BubbleObj* front = BubbleSpawner::Instance ? BubbleSpawner::Instance->ready_1.get() : nullptr;
        if (!front) return false;
        const int before = LevelManager::Instance().iBubbleCount;
        const eng::Vec2 from = eng::Camera::main()->WorldToScreenPoint(front->node()->position());
        // The release point is worked out from where the front bubble appears on screen and the
        // direction (0, 1), so it holds wherever the level puts its launcher.
        TapScreen(ScriptRunner::ReleasePoint(from, {0, 1}));
        Frames(kFireFrames);
        // The shot count decides the result: with 20 shots before the tap, 20 afterwards means
        // refused and 19 means fired. A refusal returns here without waiting for the board, but
        // its tap has still been delivered to whatever is on screen.
        if (LevelManager::Instance().iBubbleCount >= before) return false;
        // After a real shot the board must come to rest before the caller looks at panels or
        // shoots again. The cap of 3600 frames keeps a board that never settles from blocking the
        // run.
        for (int i = 0; i < 60 * 60 && !runner_->Settled(); ++i) Frames(1);
        Frames(30);
        return true;
    }

    // The barrel (1..5) tapped while not full, and its purchase panel's gold-coin button.
    void BuyBarrel(int barrel) {
        Do("barrel " + std::to_string(barrel));
        ASSERT_NE(BuyGangUIPanel::panel, nullptr) << "the barrel's purchase panel";
        // The button's position is read after these frames, because the tap goes to where the
        // button stands at that moment.
        Frames(30);
        eng::Node* coins = BuyGangUIPanel::panel->node()->Find("bg/btnCoins");
        ASSERT_NE(coins, nullptr);
        // The button's position is in canvas units while TapScreen expects screen points, so the
        // outermost canvas converts it.
        const eng::Canvas* canvas = eng::Canvas::Outermost(coins);
        TapScreen(canvas->ToScreen(coins->position().xy()));
        Frames(60);
    }

    GameGuide& Guide() { return *GameGuide::Instance; }
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }
    // The index counts from 0 while script lines count barrels from 1: Target(1) belongs to
    // "barrel 2".
    MuTong2& Target(int k) { return *Guide().PowerUp[static_cast<size_t>(k)]; }

    std::unique_ptr<LevelSession> session_;
    eng::NullPlatform platform_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::App> loop_;
    std::unique_ptr<ScriptRunner> runner_;
};

// A lesson that holds shooting back from the start: refused until the player has followed each
// of its taps (still refused between them), then allowed.
struct GateCase {
    const char* name;
    int level;
    const char* file;  // a document played as the level, for levels not shipped yet
    std::vector<std::string> taps;
};

// Joins the fixture's helpers with gtest's parameter, so one test body serves each row of the
// table below.
class GuideGates : public GuideScenario, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GuideGates, ShootingIsRefusedUntilThePlayerFollowsTheGuide) {
    const GateCase& c = GetParam();
    // A std::string must not be built from a null pointer, so a case without a file passes an
    // empty string, which Start takes as no file.
    Start(c.level, c.file ? c.file : "");
    // A refusal is checked before each tap, not just at the start. For level 14 the order is
    // refused, barrel 2, refused, barrel 4, fired, which shows that one barrel alone does not open
    // the gate.
    for (size_t i = 0; i < c.taps.size(); ++i) {
        EXPECT_FALSE(ShotFires()) << "refused before \"" << c.taps[i] << "\"";
        Do(c.taps[i]);
    }
    EXPECT_TRUE(ShotFires()) << "allowed once the guide was followed";
}

// The last argument names each case after its name field. Test names have to be unique and free of
// spaces and punctuation, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Levels, GuideGates,
    ::testing::Values(GateCase{"Level1TheLargeGuideIsRead", 1, nullptr, {"guide"}},
                      GateCase{"Level3TheShotIsSwapped", 3, nullptr, {"swap"}},
                      GateCase{"Level14BothFilledBarrelsAreUsed", 14, nullptr, {"barrel 2", "barrel 4"}},
                      GateCase{"Level21TheLargeGuideIsRead", 21, nullptr, {"guide"}},
                      GateCase{"Level27ThreeFilledBarrelsThenItsLesson",
                               27,
                               nullptr,
                               {"barrel 1", "barrel 2", "barrel 4", "guide"}},
                      GateCase{"Level44FourFilledBarrelsThenItsLesson",
                               44,
                               "play/small_level.json",
                               {"barrel 1", "barrel 2", "barrel 4", "barrel 5", "guide"}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(GuideScenario, Level3TheSwapClosesTheHintAndHidesTheFinger) {
    Start(3);
    EXPECT_EQ(Top(), UIPanelType::GuideMinPanel);
    EXPECT_TRUE(Shown(Guide().shouzhi));
    Do("swap");
    EXPECT_EQ(Top(), UIPanelType::NONE);
    EXPECT_FALSE(Shown(Guide().shouzhi));
    EXPECT_EQ(Guide().iGuideStep, 2);
}

// A won level takes the lesson's pointers away: they would show through the result screens.
TEST_F(GuideScenario, AWonLevelHidesTheLessonsPointers) {
    Start(3);
    ASSERT_TRUE(Shown(Guide().shouzhi));
    // The flag is static and would outlive this world, so the test clears it at the end. The
    // checks in between are EXPECTs, so a failed one still reaches that line.
    PassLevel::bWin = true;
    Frames(1);
    EXPECT_FALSE(Shown(Guide().shouzhi));
    EXPECT_FALSE(Shown(Guide().jiantou));
    PassLevel::bWin = false;
}

// Step 1 leaves shooting free. The purchase moves the guide to step 2, which refuses shots until
// barrel 2 is used; that opens the large lesson, which refuses them until it is closed.
TEST_F(GuideScenario, Level5TheReadyBarrelMustBeUsedThenItsLessonOpens) {
    Start(5);
    EXPECT_TRUE(Shown(Guide().jiantou));
    ASSERT_TRUE(ShotFires()) << "step 1 lets the player shoot";
    EXPECT_FALSE(Shown(Guide().jiantou)) << "the first shot takes the arrow away";
    BuyBarrel(2);
    EXPECT_EQ(Guide().iGuideStep, 2);
    EXPECT_EQ(Top(), UIPanelType::GuideMinPanel) << "\"Tap on the skill bubble to use it .\"";
    EXPECT_EQ(Guide().MiniMessage, "GuideTip5");
    EXPECT_TRUE(Shown(Target(1).BoxShouzhi));
    EXPECT_FALSE(ShotFires());
    Do("barrel 2");
    EXPECT_EQ(Top(), UIPanelType::GuideMaxPanel);
    // The picture is compared by array entry, so this checks which lesson is open and not merely
    // that one is.
    EXPECT_EQ(Guide().TutImg, Guide().TutImgArray[1]);
    EXPECT_FALSE(ShotFires()) << "the lesson is on screen";
    Do("guide");
    EXPECT_TRUE(ShotFires());
}

TEST_F(GuideScenario, Level21TheArrowPointsAtTheBombButtonOnceTheLessonIsClosed) {
    Start(21);
    EXPECT_EQ(Top(), UIPanelType::GuideMaxPanel);
    EXPECT_FALSE(Shown(Guide().jiantou));
    Do("guide");
    EXPECT_TRUE(Shown(Guide().jiantou));
    EXPECT_EQ(Guide().iGuideStep, 2);
    Do("booster 1");
    EXPECT_FALSE(Shown(Guide().jiantou)) << "a tap on a bottom booster hides it";
}

// However the lesson is closed, the script goes on: the back key too.
TEST_F(GuideScenario, Level21TheBackKeyClosesTheLessonAndTheScriptGoesOn) {
    Start(21);
    ASSERT_EQ(Top(), UIPanelType::GuideMaxPanel);
    // Key down and key up fall in different frames; the release is taken up by the first of the 30
    // frames that follow. The two zeros fill the pointer position.
    loop_->Inject({eng::InputEvent::Type::KeyDown, 0, 0, eng::Key::Escape});
    loop_->RunFrame();
    loop_->Inject({eng::InputEvent::Type::KeyUp, 0, 0, eng::Key::Escape});
    Frames(30);
    EXPECT_EQ(Top(), UIPanelType::NONE);
    EXPECT_TRUE(Shown(Guide().jiantou));
    EXPECT_TRUE(ShotFires());
}

TEST_F(GuideScenario, Level24TheFirstReadyBarrelOpensTheLessonAndShowsTheFingerTogether) {
    Start(24);
    ASSERT_TRUE(ShotFires());
    BuyBarrel(1);
    // On level 5 a purchase ends at step 2, whereas here a single purchase carries the guide to
    // step 3, with the lesson open and the finger already showing.
    EXPECT_EQ(Guide().iGuideStep, 3) << "steps 2 and 3 at once";
    EXPECT_EQ(Top(), UIPanelType::GuideMaxPanel);
    EXPECT_TRUE(Shown(Target(0).BoxShouzhi));
    Do("guide");
    EXPECT_TRUE(Shown(Target(0).BoxShouzhi)) << "closing the lesson runs step 3 again";
    EXPECT_TRUE(ShotFires());
}

TEST_F(GuideScenario, ARestartRunsTheGuideAgain) {
    Start(3);
    Do("swap");
    ASSERT_TRUE(ShotFires());
    // Holds on to the old guide so that the wait below can tell it from its successor. Testing
    // Instance alone would succeed at once on the guide that is about to go.
    const eng::Ref<GameGuide> first(GameGuide::Instance);
    ASSERT_TRUE(LevelEntry::Restart());
    for (int i = 0; i < 60 * 10 && (first || !GameGuide::Instance); ++i) Frames(1);
    ASSERT_NE(GameGuide::Instance, nullptr) << "the restart builds a new scene";
    std::string why;
    ASSERT_TRUE(runner_->WaitForPlay(why)) << why;
    // A count of 1 shows that the new guide has started once and carried nothing over from the
    // first attempt.
    EXPECT_EQ(Guide().starts(), 1);
    EXPECT_EQ(Top(), UIPanelType::GuideMinPanel);
    EXPECT_FALSE(ShotFires()) << "the new attempt waits for its swap again";
    Do("swap");
    EXPECT_TRUE(ShotFires());
}

TEST_F(GuideScenario, TheBossHintShowsOnTheFirstBossLevelOfAProfileOnly) {
    Start(80001);
    EXPECT_EQ(Top(), UIPanelType::GuideMinPanel);
    EXPECT_EQ(Guide().MiniMessage, GameGuide::kBossText);
    // Showing the hint writes this key to the profile, and the second half of the test relies on
    // it.
    EXPECT_EQ(DataManager::Instance().GetUserDataI(GameGuide::kBossKey), 1);
    EXPECT_TRUE(Guide().isCanShoot);
    ASSERT_TRUE(ShotFires()) << "the hint lets the shot through";
    EXPECT_EQ(Top(), UIPanelType::NONE) << "a press closes it";

    const eng::Ref<GameGuide> first(GameGuide::Instance);
    // The second boss level starts within the same session, so it sees the key stored by the
    // first.
    ASSERT_TRUE(LevelEntry::Start(80002));
    for (int i = 0; i < 60 * 10 && (first || !GameGuide::Instance); ++i) Frames(1);
    ASSERT_NE(GameGuide::Instance, nullptr);
    // Were this not a boss level, the missing hint below would prove nothing.
    ASSERT_TRUE(LevelManager::IsBossLevel(LevelManager::Instance().iNowSelectLevelIndex));
    std::string why;
    ASSERT_TRUE(runner_->WaitForPlay(why)) << why;
    // Gives a hint that opens late the time to appear before its absence is checked.
    Frames(60);
    EXPECT_EQ(Top(), UIPanelType::NONE) << "a later boss level says nothing";
    EXPECT_TRUE(Guide().isCanShoot);
}

// A level that has no script shoots at once and opens nothing.
TEST_F(GuideScenario, Level2HasNoGuide) {
    Start(2);
    EXPECT_EQ(Top(), UIPanelType::NONE);
    EXPECT_TRUE(ShotFires());
}

}  // namespace
}  // namespace hexpop::test
