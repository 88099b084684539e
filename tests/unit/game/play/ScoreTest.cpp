/*
 * Checks how the HUD of a level turns points into a total, stars, digit pop-ups, combo displays
 * and game texts. The star bar and the digit layout are plain functions, tested from tables
 * without a level. The other tests play a small level first, because the HUD and its nodes exist
 * only then, and afterwards call the HUD directly. Results are read from the HUD, from
 * LevelManager, which holds the same score and the star count, and from the scene nodes, with time
 * run forward where something has to disappear.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SpriteRenderer.h"
#include "game/data/BaseUIAnimation.h"
#include "unit/game/play/PlayHarness.h"

namespace hexpop::test {
namespace {

// Star bar spans against thresholds 1000 / 2000 / 3000.
struct StarCase {
    float score;
    int stars;
    // The first span fills 0 to 0.48, the second up to 0.80 and the third up to 1. A score of 1500
    // is halfway through the second: 0.48 + 0.32 / 2 = 0.64.
    float fill;
};
class StarFill : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarFill, ThresholdsAreStrictAndTheBarHasThreeSpans) {
    const StarCase c = GetParam();
    // No row expects -1, so a call that leaves the output unwritten fails.
    int stars = -1;
    EXPECT_NEAR(GameUI::StarFill(c.score, 1000, 2000, 3000, stars), c.fill, 1e-5) << "score " << c.score;
    EXPECT_EQ(stars, c.stars) << "score " << c.score;
}

// Each threshold appears exactly and one threshold also one point above. At 1000 the bar has
// already reached 0.48 but the star is still missing; 1001 earns it. Beyond 3000 the bar stays at
// 1.
INSTANTIATE_TEST_SUITE_P(Scores, StarFill,
                         ::testing::Values(StarCase{0, 0, 0}, StarCase{500, 0, 0.24f},
                                           StarCase{1000, 0, 0.48f}, StarCase{1001, 1, 0.48032f},
                                           StarCase{1500, 1, 0.64f}, StarCase{2000, 1, 0.80f},
                                           StarCase{2500, 2, 0.90f}, StarCase{3000, 2, 1.0f},
                                           StarCase{3001, 3, 1.0f}, StarCase{90000, 3, 1.0f}));

struct DigitCase {
    int score;
    // Counted from the left, starting at 0.
    int k;
    float x;
    float scale;
};
class PopupDigits : public ::testing::TestWithParam<DigitCase> {};

TEST_P(PopupDigits, StandWhereTheirCountSays) {
    const DigitCase c = GetParam();
    const GameUI::DigitPlace p = GameUI::PopupDigitPlace(c.score, c.k);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.score << " digit " << c.k;
    EXPECT_FLOAT_EQ(p.scale, c.scale) << c.score << " digit " << c.k;
}

INSTANTIATE_TEST_SUITE_P(Scores, PopupDigits,
                         ::testing::Values(DigitCase{5, 0, 0, 1}, DigitCase{40, 0, -0.079f, 1},
                                           DigitCase{40, 1, 0.15f, 1}, DigitCase{600, 0, -0.136f, 0.6f},
                                           DigitCase{600, 2, 0.114f, 0.6f}, DigitCase{450, 0, -0.266f, 1},
                                           DigitCase{450, 2, 0.244f, 1}, DigitCase{9999, 0, -0.428f, 1},
                                           DigitCase{9999, 3, 0.452f, 1}));

class Score : public PlayHarness {};

// One event adds at most 9999, so 12000 counts as 9999 and the two events make 19998. The sum
// itself passes 9999 freely.
TEST_F(Score, EventsAreCappedAndTheTotalIsNot) {
    Play(SmallLevel());
    eng::Node* at = AnyBubble();
    Hud().ShowScore(12000, at, false, false, 0, false);
    Hud().ShowScore(9999, at, false, false, 0, false);
    EXPECT_EQ(Hud().iSkillCountText, 19998);
    EXPECT_EQ(Level().iNowScore, 19998);
    EXPECT_EQ(TextOf(Hud().scoreTxt), "19998");
}

TEST_F(Score, PopupShowsEachDigitAndGoesAfterThreeSeconds) {
    Play(SmallLevel());
    eng::Node* cam = eng::World::Current().Find("Main Camera");
    // The pop-up is attached to the camera, which may have other children, so counts are compared
    // with this one.
    const size_t before = cam->ChildCount();
    Hud().ShowScore(40, AnyBubble(), false, false, 0, false);
    ASSERT_EQ(cam->ChildCount(), before + 1);
    // A new child is appended, so the last one is the pop-up just made. Its own children are the
    // digits from left to right.
    eng::Node* popup = cam->Child(cam->ChildCount() - 1);
    ASSERT_EQ(popup->ChildCount(), 2u);
    EXPECT_EQ(popup->Child(0)->GetComponent<eng::SpriteRenderer>()->sprite()->path(),
              "Img/combo/game_score_4");
    EXPECT_EQ(popup->Child(1)->GetComponent<eng::SpriteRenderer>()->sprite()->path(),
              "Img/combo/game_score_0");
    EXPECT_FLOAT_EQ(popup->position().z, GameUI::kPopupZ);
    RunSeconds(3.1);
    EXPECT_EQ(cam->ChildCount(), before);
}

// A star mark lights when its star is earned, never before: the marks lit are the stars the
// result records. Thresholds 1000 / 2000 / 3000.
struct MarkCase {
    int score;
    int stars;
};
class StarMarks : public PlayHarness, public ::testing::WithParamInterface<MarkCase> {};

// The points arrive in steps of 97 with a shorter last one, so the total is exact: 1001 is ten
// steps of 97 and one of 31. Thresholds are thus crossed in the middle of a step, as in play.
TEST_P(StarMarks, LightWithTheirStar) {
    const MarkCase c = GetParam();
    Play(SmallLevel());
    // In steps, as a level scores, and at once.
    for (int s = 0; s < c.score; s += 97) Hud().AddScore(std::min(97, c.score - s));
    EXPECT_EQ(Level().iNowStar, c.stars) << "score " << c.score;
    const bool lit[3] = {Hud().star1, Hud().star2, Hud().star3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lit[k], k < c.stars) << "score " << c.score << " mark " << k + 1;
        ASSERT_TRUE(Hud().emptyStar[k]);
        // The first child of a mark is its lit picture, which is active only once the star is
        // earned.
        EXPECT_EQ(Hud().emptyStar[k]->Child(0)->activeSelf(), k < c.stars) << "score " << c.score;
    }
}

// The test names come from the scores, and GoogleTest needs them unique, so a score may appear
// only once here.
INSTANTIATE_TEST_SUITE_P(Thresholds, StarMarks,
                         ::testing::Values(MarkCase{700, 0}, MarkCase{999, 0}, MarkCase{1000, 0},
                                           MarkCase{1001, 1}, MarkCase{1700, 1}, MarkCase{2000, 1},
                                           MarkCase{2001, 2}, MarkCase{2500, 2}, MarkCase{3000, 2},
                                           MarkCase{3001, 3}),
                         [](const auto& i) { return "Score" + std::to_string(i.param.score); });

TEST_F(Score, StarsAreNeverLowered) {
    Play(SmallLevel());
    Hud().AddScore(2500);
    EXPECT_EQ(Level().iNowStar, 2);
    // With the thresholds raised, the total of 2501 would earn no star if it were judged afresh.
    // The next point must still leave the two stars and their marks alone.
    Hud().iStar1 = 10000;
    Hud().iStar2 = 20000;
    Hud().iStar3 = 30000;
    Hud().AddScore(1);
    EXPECT_EQ(Level().iNowStar, 2);
    EXPECT_TRUE(Hud().star2) << "a lit mark stays lit";
}

TEST_F(Score, ChallengeLevelsCarryTheScoreAndHaveNoStars) {
    // This has to be set before Play, because the HUD takes its starting score from it while the
    // level is built.
    DataManager::Instance().iDareScore = 4200;
    Play(SmallLevel(), 10001);
    EXPECT_EQ(Hud().iSkillCountText, 4200);
    EXPECT_FALSE(Hud().ScoreImgBG->activeSelf());
    Hud().AddScore(5000);
    EXPECT_EQ(Level().iNowScore, 9200);
    EXPECT_EQ(Level().iNowStar, 0);
}

TEST_F(Score, ComboFromFiveShowsTheBannerAndTheGlowUntilAShotScoresNothing) {
    Play(SmallLevel());
    // Combos 0 to 4 bring up neither the glow nor the banner; 5 is the first that does.
    for (int c = 0; c <= 4; ++c) Hud().BubbleCombo(c);
    EXPECT_FALSE(Hud()._fx_combleObj);
    EXPECT_FALSE(Hud().ComboViewObj->activeSelf());
    Hud().BubbleCombo(5);
    EXPECT_TRUE(Hud()._fx_combleObj);
    EXPECT_TRUE(Hud().ComboViewObj->activeSelf());
    EXPECT_EQ(TextOf(Hud().ComboNumbText), "5");
    EXPECT_NE(Hud().ShowGameTextObj->FindChild("ShowGameTextObj"), nullptr) << "the combo text";
    RunSeconds(0.7);
    // The second combo arrives while the banner of the first is still out. The banner takes over
    // the new number, and it is hidden by 1.6 seconds after this call.
    Hud().BubbleCombo(6);
    RunSeconds(0.6);
    EXPECT_EQ(TextOf(Hud().ComboNumbText), "6");
    RunSeconds(1.0);
    EXPECT_FALSE(Hud().ComboViewObj->activeSelf()) << "the banner slides back and hides";
    Hud().BubbleCombo(0);
    RunSeconds(0.1);
    EXPECT_FALSE(Hud()._fx_combleObj);
    // BubbleCombo(0) has run twice by now, at the start of the loop and just above, yet the count
    // is 1: it does not carry over a run of combos. iLastCombo keeps the last combo that was not
    // zero.
    EXPECT_EQ(Hud().iNoComboCount, 1);
    EXPECT_EQ(Hud().iLastCombo, 6);
}

TEST_F(Score, GameTextsFillTheirNumberAndAddTheirScore) {
    Play(SmallLevel());
    Hud().ShowGameText(5, 0, 0, 0, 0);
    // The last argument is both the number put into the text and the points added, so only this
    // call changes the total, by 70.
    Hud().ShowGameText(7, 176, -80, 0, 70);
    eng::Node* texts = Hud().ShowGameTextObj.get();
    ASSERT_EQ(texts->ChildCount(), 2u);
    EXPECT_EQ(TextOf(texts->Child(0)), "Triple blast!");
    EXPECT_EQ(TextOf(texts->Child(1)), "Great!\n+70");
    EXPECT_EQ(Hud().iSkillCountText, 70);
    RunSeconds(3);
    EXPECT_EQ(texts->ChildCount(), 0u) << "game texts destroy themselves";
}

// Game text 1 brings the fire tip effect and game text 2 the ribbon effect, where the text
// appears and for five seconds; other texts bring none.
struct TipCase {
    int type;
    const char* effect;  // null: none
};
class GameTextEffects : public PlayHarness, public ::testing::WithParamInterface<TipCase> {};

TEST_P(GameTextEffects, StandAtTheTextForFiveSeconds) {
    const TipCase c = GetParam();
    Play(SmallLevel());
    eng::Node* texts = Hud().ShowGameTextObj.get();
    Hud().ShowGameText(c.type, 40, -120, 0, 0);
    // The text and its effect are children of the same node, and the text carries the name
    // ShowGameTextObj, so the effect is the child with another name.
    eng::Node* fx = nullptr;
    for (size_t i = 0; i < texts->ChildCount(); ++i)
        if (texts->Child(i)->name() != "ShowGameTextObj") fx = texts->Child(i);
    if (!c.effect) {
        EXPECT_EQ(fx, nullptr) << "type " << c.type;
        return;
    }
    ASSERT_NE(fx, nullptr) << "type " << c.type;
    EXPECT_EQ(fx->name(), c.effect);
    EXPECT_FLOAT_EQ(fx->localPosition().x, 40);
    EXPECT_FLOAT_EQ(fx->localPosition().y, -120);
    EXPECT_GT(fx->ChildCount(), 0u) << "its pieces";
    // This reference does not keep the node alive; it turns false once the node is destroyed,
    // which lets the end be checked without touching a dead pointer.
    eng::Ref<eng::Node> alive(fx);
    // The two runs of 4.9 and 0.2 seconds lie on either side of the five-second lifetime.
    RunSeconds(4.9);
    EXPECT_TRUE(alive) << "still showing after the text has gone";
    EXPECT_EQ(texts->FindChild("ShowGameTextObj"), nullptr);
    RunSeconds(0.2);
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Types, GameTextEffects,
                         ::testing::Values(TipCase{1, "fx_tips_fire"}, TipCase{2, "fx_tips_ribbon"},
                                           TipCase{5, nullptr}, TipCase{9, nullptr}),
                         [](const auto& i) { return "Type" + std::to_string(i.param.type); });

}  // namespace
}  // namespace hexpop::test
