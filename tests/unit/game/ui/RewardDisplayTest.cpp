/*
 * Exercises the reward display from the call that shows a claim to the tap or back key that closes
 * it. Each test runs on the loaded map scene, because the map puts the display into the profile's
 * hook; crediting a list of rewards then reaches it through that hook, while other tests call Show
 * directly. Results are read back from the display's nodes, its shown and waiting lists, the log
 * and the stored balances. Time moves only when a test steps frames, so a check placed straight
 * after a tap sees the display before its closing time has run.
 */
#include "game/ui/RewardDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Audio.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/Text.h"
#include "engine/null/NullAudioDevice.h"
#include "game/audio/SoundController.h"
#include "game/map/MapUI.h"
#include "game/profile/ChinaPay.h"
#include "game/ui/BackKey.h"
#include "game/ui/UIStacking.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// The reward display on the map scene (the level list), which installs it as the profile's
// reward display, with the sound player on a silent device.
class RewardDisplayTest : public UiFixture {
protected:
    // The silent device goes in before any scene or sound player exists. UseGameScenes removes the
    // fixture's bare canvas and registers the scenes, so it has to come before LoadScene; the
    // frames after the load let the map come up, which the assertion confirms.
    void SetUp() override {
        UiFixture::SetUp();
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
        UseGameScenes();
        world_->LoadScene("MapScene");
        Frames(2);
        ASSERT_NE(MapUI::instance, nullptr);
        sound_ = eng::Node::Create("SoundController")->AddComponent<SoundController>();
        Frames(2);
    }
    // Counts the one-shots still playing on the first effects source, not those ever started, so
    // tests read it right after showing a claim, before any time has passed.
    int Sounds() const { return sound_->SfxAudioSource[0]->OneShotsPlaying(); }
    // The tiles on show, in order, as (icon path, amount text).
    static std::vector<std::pair<std::string, std::string>> Tiles(RewardDisplay* d) {
        // A missing grid gives an empty list rather than a crash, so callers assert the size
        // before they index into it. Every child of the grid must carry an Icon with an Image and
        // a Count with a Text, as these are used without a check.
        std::vector<std::pair<std::string, std::string>> out;
        eng::Node* grid = d->node()->Find("bg/grid");
        for (size_t i = 0; grid && i < grid->ChildCount(); ++i) {
            eng::Node* t = grid->Child(i);
            const eng::SpritePtr s = t->Find("Icon")->GetComponent<eng::Image>()->sprite();
            out.emplace_back(s ? s->path() : "(none)", t->Find("Count")->GetComponent<eng::Text>()->text());
        }
        return out;
    }
    // A settle time of 0 runs no further frames, so the tap costs just the press step and the
    // release step and closing() can be read while the display is still there.
    void TapCentre() { TapAt({eng::Screen::width() / 2.0f, eng::Screen::height() / 2.0f}, 0); }

    SoundController* sound_ = nullptr;
};

// The parameter is a reward code, one test for each.
class RewardIcons : public RewardDisplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardIcons, EveryCodeShowsItsOwnPictureAndAmount) {
    const int code = GetParam();
    // Capturing starts before the pictures are loaded, so an error logged by a missing one also
    // counts in the check at the end.
    eng::Log::Capture log;
    const eng::SpritePtr icon = eng::Sprite::Load(RewardDisplay::IconPath(code));
    EXPECT_EQ(icon->width(), 138);
    EXPECT_EQ(icon->height(), 114);
    const eng::SpritePtr large = eng::Sprite::Load("Img/SigninUI/Max_signin_icon_" + std::to_string(code));
    EXPECT_EQ(large->width(), 208);
    EXPECT_EQ(large->height(), 184);

    RewardDisplay* d = RewardDisplay::Show({{code, 7}});
    ASSERT_NE(d, nullptr);
    const auto tiles = Tiles(d);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].first, "Img/SigninUI/signin_icon_" + std::to_string(code));
    EXPECT_EQ(tiles[0].second, "x7");
    EXPECT_EQ(log.Errors(), 0);
}

// Range leaves out its end value, so the + 1 is what brings the last code into the suite.
INSTANTIATE_TEST_SUITE_P(Codes, RewardIcons, ::testing::Range(ChinaPay::kFirstCode, ChinaPay::kLastCode + 1),
                         [](const auto& info) { return "code" + std::to_string(info.param); });

// A claim's pairs show together, in order, in rows on one board inside the screen, with one
// sound: here a bundle credited through the profile's crediting of a list.
TEST_F(RewardDisplayTest, EveryPairOfAClaimShowsTogetherWithOneSound) {
    // Eight pairs, enough to fill more than one row, with codes out of numeric order (7 after 9)
    // so that a display sorting them would fail.
    const RewardList claim = {{3, 400}, {4, 5}, {5, 5}, {6, 5}, {8, 3}, {9, 3}, {7, 3}, {10, 2}};
    ChinaPay::addRewardAll(claim);
    RewardDisplay* d = RewardDisplay::Current();
    ASSERT_NE(d, nullptr) << "the map installs the display";
    EXPECT_EQ(d->shown(), claim);
    EXPECT_EQ(Sounds(), 1);
    const auto tiles = Tiles(d);
    ASSERT_EQ(tiles.size(), claim.size());
    for (size_t i = 0; i < claim.size(); ++i) {
        EXPECT_EQ(tiles[i].first, RewardDisplay::IconPath(claim[i].first)) << i;
        EXPECT_EQ(tiles[i].second, "x" + std::to_string(claim[i].second)) << i;
    }
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_GOLD"), 400) << "credited before it shows";

    Seconds(1);  // every tile has grown in
    eng::Node* bg = d->node()->Find("bg");
    // Tile positions are taken relative to the board's centre. Adding half the tile's size gives
    // its outer edge, which must stay short of half the board's size on both axes.
    const eng::Vec2 half = bg->size() * 0.5f;
    eng::Node* grid = d->node()->Find("bg/grid");
    // Starts above any real position so that the first tile opens the first row. After that, a
    // drop of more than 1 unit counts as a new row, which keeps rounding within a row from adding
    // one. Eight tiles give three rows when a full row holds three: 3 + 3 + 2.
    float lastY = 1e9f;
    int rows = 0;
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
        eng::Node* t = grid->Child(i);
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(t->localScale().x, 1);
        const eng::Vec2 at = t->position().xy() - bg->position().xy();
        EXPECT_LT(std::abs(at.x) + t->size().x / 2, half.x);
        EXPECT_LT(std::abs(at.y) + t->size().y / 2, half.y);
        if (at.y < lastY - 1) ++rows, lastY = at.y;
    }
    EXPECT_EQ(rows, 3) << "rows of " << RewardDisplay::kPerRow;
    EXPECT_LT(bg->size().x, eng::Canvas::kReferenceWidth);
    EXPECT_LT(bg->size().y, eng::Canvas::kReferenceHeight);
    EXPECT_GT(UIStacking::OrderOf(d->node()), 0) << "raised over the map's screens";
}

// A tap anywhere closes it once it has shown for a moment; a claim made meanwhile waits and
// follows; the back key closes it too.
TEST_F(RewardDisplayTest, ATapClosesItAndTheClaimThatWaitedFollows) {
    RewardDisplay* first = RewardDisplay::Show({{2, 100}});
    ASSERT_NE(first, nullptr);
    // While a display is open, Show returns that same display and queues the claim whole: two
    // pairs make one waiting entry. The sound count stays at 1 because a queued claim is silent
    // until its turn.
    EXPECT_EQ(RewardDisplay::Show({{1, 2}, {13, 1}}), first);
    EXPECT_EQ(first->waiting().size(), 1u);
    EXPECT_EQ(Sounds(), 1);

    TapCentre();
    EXPECT_FALSE(first->closing()) << "a tap in its first moment does not close it";
    Seconds(RewardDisplay::kTapArmSeconds);
    TapCentre();
    EXPECT_TRUE(first->closing());
    // The extra 0.1 s is six frames, room for the closing to finish and the waiting claim to come
    // up.
    Seconds(RewardDisplay::kCloseSeconds + 0.1);
    RewardDisplay* second = RewardDisplay::Current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->shown(), (RewardList{{1, 2}, {13, 1}}));
    EXPECT_TRUE(second->waiting().empty());

    // The second display has its own first moment, so the arming time is waited out again before
    // it is closed.
    Seconds(RewardDisplay::kTapArmSeconds);
    EXPECT_EQ(BackKey::Press(BackKey::Scene::Map), BackKey::Result::Named);
    Seconds(RewardDisplay::kCloseSeconds + 0.1);
    EXPECT_EQ(RewardDisplay::Current(), nullptr);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "no panel opened under it";
    EXPECT_FALSE(DataManager::Instance().bUiIsOpen) << "it holds no window gate";
}

TEST_F(RewardDisplayTest, PairsWithoutARewardCodeAreNamedAndLeftOut) {
    eng::Log::Capture log;
    // Codes 0 and 18 lie just outside the accepted range and 3 inside it. A bad pair is logged
    // with its code and amount and dropped, without holding back the good one beside it.
    RewardDisplay* d = RewardDisplay::Show({{0, 5}, {3, 10}, {18, 1}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->shown(), (RewardList{{3, 10}}));
    EXPECT_TRUE(log.Contains("reward code 0 x 5")) << log.lines().size();
    EXPECT_TRUE(log.Contains("reward code 18 x 1"));
    // A claim with no valid pair returns null even though a display is open, and it must not be
    // queued, or an empty board would follow the current one.
    EXPECT_EQ(RewardDisplay::Show({{-1, 1}}), nullptr) << "nothing left to show";
    EXPECT_TRUE(d->waiting().empty());
}

TEST_F(RewardDisplayTest, TheMapInstallsItWhileItLives) {
    EXPECT_TRUE(ProfileHooks::Get().ShowProp);
    // Leaving the map must empty the hook, since it would otherwise lead to a display whose scene
    // has gone. Crediting then has to work with no hook set: the 10 of code 2 still reach DB_GB.
    world_->LoadScene("LoadingScene");
    Frames(2);
    EXPECT_FALSE(ProfileHooks::Get().ShowProp) << "gone with the map";
    ChinaPay::addRewardAll({{2, 10}});
    EXPECT_EQ(RewardDisplay::Current(), nullptr);
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_GB"), 10) << "credited all the same";
}

}  // namespace
}  // namespace hexpop::test
