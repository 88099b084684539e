// The sign-in on the level map: what opens after a first win, on days set on the wall clock.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/features/Qiandao7Panel.h"
#include "game/profile/PayManager.h"
#include "unit/game/map/MapFixture.h"

namespace hexpop::test {
namespace {

// The map with the long-lived PayManager that the boot brings up (the sign-in's openings are its).
class SignInOnTheMap : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        eng::Node::Create("PayManager", world_->sceneRoot())->AddComponent<PayManager>();
    }
};

// Level 11 passed for the first time: the unlock ends with the 7-day sign-in instead of the level
// window, and its close leads on to level 12's window, once per profile; level 12 passed the
// same day, the next level's window comes (the sign-in opened by itself today already), and the
// next day the sign-in opens again.
TEST_F(SignInOnTheMap, TheUnlockAfterLevelElevenEndsWithTheSignInThenLevelTwelve) {
    clock_->SetLocal(2026, 3, 1, 10);
    FirstWinOf(11);
    Load();
    ASSERT_TRUE(RunUntil([&] { return Top() == UIPanelType::Qiandao7Panel; }, 6)) << "after the unlock";
    EXPECT_FALSE(dm().bGrilMoveing);
    UI::Instance().ClosePanel(true, false);
    ASSERT_TRUE(RunUntil([&] { return Top() == UIPanelType::Play; }, 2)) << "level 12's window follows";
    EXPECT_EQ(lm().iNowSelectLevelIndex, 12);
    EXPECT_EQ(dm().GetUserDataI("DB_qiandaoone"), 1);
    UI::Instance().ClosePanel(false, false);

    FirstWinOf(12);
    Load();
    ASSERT_TRUE(RunUntil([&] { return Top() != UIPanelType::NONE; }, 6));
    EXPECT_EQ(Top(), UIPanelType::Play) << "the sign-in opened by itself today already";
    EXPECT_EQ(lm().iNowSelectLevelIndex, 13);
    UI::Instance().ClosePanel(false, false);

    clock_->SetLocal(2026, 3, 2, 10);
    FirstWinOf(13);
    Load();
    ASSERT_TRUE(RunUntil([&] { return Top() != UIPanelType::NONE; }, 6));
    EXPECT_EQ(Top(), UIPanelType::Qiandao7Panel) << "a new day";
    UI::Instance().ClosePanel(true, false);
    Seconds(1);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "the level-12 follow-up ran once";
}

}  // namespace
}  // namespace hexpop::test
