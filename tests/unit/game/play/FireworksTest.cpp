// The leftover shots of a won level on a shipped level, with the real launcher, the real win
// bonus and the real barrels: every firework bursts in view and scores 1000, 2000, ... 9999 in
// the order of the bursts, and no barrel catches one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/SpriteRenderer.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/MuTong.h"
#include "unit/game/play/PlayHarness.h"

namespace hexpop::test {
namespace {

class Fireworks : public PlayHarness {
protected:
    // Level 1 as shipped, with the start banner over.
    BubbleSpawner& PlayLevelOne() {
        BubbleSpawner& b = BuildShipped(1);
        EXPECT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10));
        return b;
    }
    // The value a score pop-up shows, read from its digit sprites.
    static int PopupValue(const eng::Node* popup) {
        // The number is built from left to right: each digit is the last character of its sprite's
        // path, so children whose paths end in 1, 0, 0, 0 give 1000. Children without a sprite are
        // skipped, and the paths must end in the digit itself, with no file extension after it.
        int v = 0;
        for (size_t i = 0; i < popup->ChildCount(); ++i) {
            const auto* s = popup->Child(i)->GetComponent<eng::SpriteRenderer>();
            if (!s || !s->sprite()) continue;
            const std::string& p = s->sprite()->path();
            v = v * 10 + (p.back() - '0');
        }
        return v;
    }
    // Collects the score pop-ups that appear under the camera, in the order they appear.
    void Watch(std::vector<int>& values, std::vector<eng::Ref<eng::Node>>& seen) {
        // Each call scans the camera's children and adds the pop-ups not yet in seen. A pop-up
        // that comes and goes between two calls is missed, so callers poll this while scores are
        // appearing.
        eng::Node* cam = Hud().mainCamera.get();
        for (size_t i = 0; i < cam->ChildCount(); ++i) {
            eng::Node* n = cam->Child(i);
            if (n->name() != "ScoreObj") continue;
            if (std::any_of(seen.begin(), seen.end(), [n](const eng::Ref<eng::Node>& r) { return r == n; }))
                continue;
            seen.emplace_back(n);
            values.push_back(PopupValue(n));
        }
    }
    static int BarrelCharge() {
        int sum = 0;
        // PowerUp may hold empty entries, which count as 0.
        for (const eng::Ref<MuTong>& m : MuTong::PowerUp) sum += m ? m->mtScore : 0;
        return sum;
    }
};

TEST_F(Fireworks, LevelOneWonWithTenShotsLeftScoresEveryFireworkAndNoBarrelCatchesOne) {
    BubbleSpawner& board = PlayLevelOne();
    LevelManager& lm = Level();
    // The level must start with more than ten shots, so that the next line lowers the count.
    ASSERT_GT(lm.iBubbleCount, 10);
    lm.iBubbleCount = 10;
    // The balls already in the launcher's slots are not part of iBubbleCount. Each fires as a
    // firework too, so they are counted before the win empties the slots.
    const int queued = (board.ready_1 ? 1 : 0) + (board.ready_2 ? 1 : 0) + (board.ready_3 ? 1 : 0);
    ASSERT_GT(queued, 0);
    const int charge = BarrelCharge();
    // Counted before FlyOver, because the win clears these bubbles from the board.
    int left = 0;
    for (size_t i = 0; i < board.BallParent->ChildCount(); ++i)
        left += board.BallParent->Child(i)->GetComponent<BubbleObj>() != nullptr;
    std::vector<int> popups;
    std::vector<eng::Ref<eng::Node>> seen;
    // This first call records pop-ups that are already on show, so that only those from index
    // before onwards are checked.
    Watch(popups, seen);
    const size_t before = popups.size();
    const int scoreBefore = Hud().iSkillCountText;
    Flow().FlyOver();
    ASSERT_TRUE(RunUntil([&] { return board.bWinFallStarted; }, 3));
    ASSERT_TRUE(RunUntil([&] { return Hud().gameIsWin; }, 3));
    RunSeconds(0.1);
    Watch(popups, seen);
    EXPECT_EQ(std::vector<int>(popups.begin() + before, popups.end()), std::vector<int>{100 * left})
        << "the bubbles left on the board score 100 each, shown as one sum";
    const int afterClearing = Hud().iSkillCountText;
    EXPECT_EQ(afterClearing - scoreBefore, 100 * left);
    // Only the values are cleared. The nodes stay in seen, so the clearing pop-up is not taken for
    // a firework if it is still on show.
    popups.clear();
    int outOfView = 0;
    // The condition also does the observing: each poll collects the new pop-ups and checks their
    // positions when they are first seen, before they can move or vanish.
    ASSERT_TRUE(RunUntil(
        [&] {
            const size_t known = seen.size();
            Watch(popups, seen);
            const eng::Rect view = eng::Camera::main()->ViewRect();
            for (size_t k = known; k < seen.size(); ++k) {
                const eng::Vec3 p = seen[k]->position();
                outOfView += !(p.x > view.x && p.x < view.xMax() && p.y > view.y && p.y < view.yMax());
            }
            return board.bFireworksDone;
        },
        15));

    // With three balls queued this makes 13 fireworks: 1000 to 9000 for the first nine, then 9999
    // for the last four, because 10000 and above are capped. The sum is 84996.
    const int fireworks = queued + 10;
    std::vector<int> expected;
    for (int k = 1; k <= fireworks; ++k) expected.push_back(std::min(1000 * k, 9999));
    EXPECT_EQ(popups, expected) << "one pop-up per firework, in the order of the bursts";
    int sum = 0;
    for (int v : expected) sum += v;
    EXPECT_EQ(Hud().iSkillCountText - afterClearing, sum);
    EXPECT_EQ(BarrelCharge(), charge) << "no barrel caught a firework";
    EXPECT_EQ(lm.iBubbleCount, 0);
    EXPECT_EQ(outOfView, 0) << "every burst is seen";

    // The expected stars are worked out from the final score with the HUD's own thresholds, so
    // lm.iNowStar must already include the fireworks.
    int stars = 0;
    GameUI::StarFill(static_cast<float>(Hud().iSkillCountText), Hud().iStar1, Hud().iStar2, Hud().iStar3,
                     stars);
    EXPECT_EQ(lm.iNowStar, stars) << "the stars the score earns";
    EXPECT_GE(stars, 2) << "a score of " << Hud().iSkillCountText << " against " << lm.star2
                        << ": the fireworks of ten shots left make it more than a bare win";
}

// Every launch of the sweep, and the random launches of the last two shots, on the shipped
// launcher: none is caught, each bursts once with its score.
TEST_F(Fireworks, EveryLaunchAngleBurstsInsteadOfLandingInABarrel) {
    BubbleSpawner& board = PlayLevelOne();
    eng::Node* front = board.moveObj->FindChild("ready1");
    ASSERT_NE(front, nullptr);
    LevelManager& lm = Level();
    // The first burst scores this value and each later one 1000 more up to the cap, which is why
    // it ends at 9999.
    lm.ijiesuanScore = 1000;
    const int charge = BarrelCharge();
    const int before = Hud().iSkillCountText;
    // A Ref tests false once its node is destroyed, so these show later whether each shot is gone.
    std::vector<eng::Ref<eng::Node>> shots;
    int k = 0;
    // A count of 5 takes the sweep branch and 2 the random one. With 15 sweep values each, 30
    // balls are launched.
    for (int count : {5, 2}) {
        for (int sweep = -6; sweep <= 8; ++sweep) {
            BubbleObj* b = board.createBall(front->position(), true, -1);
            BUBBLEDATA d;
            d.key = "A";
            d.row = d.col = -1;
            b->InitData(d, true, false);
            b->GameOverShootBubble(sweep, count);
            const eng::Vec2 v = b->node()->GetComponent<eng::Rigidbody2D>()->velocity();
            EXPECT_FLOAT_EQ(v.y, 12);
            if (count > 2) {
                // Up to 5 the sweep value is the sideways speed itself. Above that it wraps, so 6,
                // 7 and 8 give 1, 2 and 3.
                EXPECT_FLOAT_EQ(v.x, sweep <= 5 ? sweep : ((sweep - 1) % 5) + 1) << "sweep " << sweep;
            } else {
                EXPECT_LE(std::fabs(v.x), 4.0f) << "a random kick";
            }
            shots.emplace_back(b->node());
            ++k;
        }
    }
    RunSeconds(3);
    for (const eng::Ref<eng::Node>& n : shots) EXPECT_FALSE(n) << "gone with its burst";
    // For 30 bursts this is 45000 for the first nine plus 21 times 9999, or 254979. A caught or
    // doubled burst would change the total.
    int sum = 0;
    for (int i = 1; i <= k; ++i) sum += std::min(1000 * i, 9999);
    EXPECT_EQ(Hud().iSkillCountText - before, sum);
    EXPECT_EQ(BarrelCharge(), charge);
    EXPECT_EQ(lm.ijiesuanScore, 9999);
}

}  // namespace
}  // namespace hexpop::test
