#include <gtest/gtest.h>

#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/data/LevelManager.h"
#include "game/features/GGqiandaoUI.h"
#include "game/features/Qiandao7Panel.h"
#include "game/features/RewardBtnUI.h"
#include "game/features/SignInMap.h"
#include "game/features/SignReward7UIPanel.h"
#include "game/features/SignRewardBoard.h"
#include "game/features/SignRewardUI.h"
#include "game/features/SignRewardUIPanel.h"
#include "game/features/WeeklySignIn.h"
#include "game/features/qiandao.h"
#include "game/features/qiandaobj.h"
#include "game/features/sigimg.h"
#include "game/profile/PayManager.h"
#include "game/rules/Qiandao7.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"
#include "game/ui/RewardDisplay.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

constexpr int64_t kFirstDay = 1767225600;  // 2026-01-01 00:00 UTC, the fake clock's start
constexpr int64_t kDay = 86400;

// The sign-in screens built from their templates on a bare canvas with the game's tables, the
// reward display and the window follow-ups, driven by taps on a fake clock.
class SignInScreens : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameScenes::Register();
        dm().LocalStaticLoadData();
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
        InitGame::bChinaVersion = true;
        canvas_->AddComponent<eng::Canvas>();
        RewardDisplay::Install();
        dm().SaveUserDate("DB_FistLoginSignRewardDay", std::string("2026-01-01"));
        dm().SaveUserDate("DB_Sign7", 1);
        OnDay(0);
    }
    DataManager& dm() { return DataManager::Instance(); }
    int I(const std::string& key) { return dm().GetUserDataI(key); }
    void Set(const std::string& key, int v) { dm().SaveUserDate(key, v); }
    void OnDay(int n) { clock_->SetSeconds(kFirstDay + n * kDay + kDay / 2); }
    // The host reports today's date: online.
    void Online(int n) { InitGame::InitTimeChina(std::to_string(kFirstDay + n * kDay + 3600)); }
    std::string Today() { return SignDay::Today(); }

    eng::Node* TopPanelNode() {
        BasePanel* p = UI::Instance().TopPanel();
        return p ? p->node() : nullptr;
    }
    eng::Node* Part(eng::Node* root, const std::string& path) {
        eng::Node* n = root ? root->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    void TapNode(eng::Node* n, double settle = 0.3) {
        ASSERT_NE(n, nullptr);
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), settle);
    }
    void Press(eng::Node* n) {
        const eng::Vec2 p = eng::Canvas::CanvasToScreen(n->position().xy());
        world_->Step({{eng::InputEvent::Type::PointerDown, p.x, p.y}});
    }
    void Release(eng::Node* n) {
        const eng::Vec2 p = eng::Canvas::CanvasToScreen(n->position().xy());
        world_->Step({{eng::InputEvent::Type::PointerUp, p.x, p.y}});
    }
    // The pairs the reward display shows (and closes it), or nothing.
    RewardList Shown() {
        RewardDisplay* d = RewardDisplay::Current();
        if (!d || d->closing()) return {};
        RewardList r = d->shown();
        Seconds(0.5);
        d->Close();
        Seconds(0.5);
        return r;
    }
    std::string SpriteOf(eng::Node* n) {
        auto* img = n ? n->GetComponent<eng::Image>() : nullptr;
        return img && img->sprite() ? img->sprite()->path() : std::string();
    }
    std::string TextOf(eng::Node* n) {
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    bool Active(eng::Node* n) { return n && n->activeInHierarchy(); }
};

// The 7-day sign-in: seven days (day 7 made first), one claim that shows its three rewards and
// marks the day, the spent button, and the close 3 s later; reopened the same day it pays nothing.
TEST_F(SignInScreens, TheSevenDaySignInClaimsOnceAndCloses) {
    UI::Instance().OpenPanel(UIPanelType::Qiandao7Panel);
    Seconds(0.5);
    eng::Node* items = Part(TopPanelNode(), "bg/items");
    ASSERT_EQ(items->ChildCount(), 7u);
    EXPECT_EQ(items->Child(0)->GetComponent<qiandaobj>()->day, 7);
    EXPECT_EQ(items->Child(6)->GetComponent<qiandaobj>()->day, 1);
    eng::Node* day1 = items->Child(6);
    EXPECT_TRUE(Active(day1->Find("next")));
    EXPECT_EQ(TextOf(day1->Find("head/NbText1")), "Day 1");
    EXPECT_EQ(TextOf(day1->Find("patObj")->Child(0)->Find("Number")), "x200");

    TapNode(Part(TopPanelNode(), "bg/btnClaim"));
    EXPECT_TRUE(Active(day1->Find("okimg1")));
    EXPECT_TRUE(Active(day1->Find("okimg2")));
    EXPECT_EQ(SpriteOf(Part(TopPanelNode(), "bg/btnClaim")), Qiandao7Panel::btnnull);
    EXPECT_EQ(Shown(), *SignTables::Instance().Qiandao7Day(1));
    Seconds(3);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "the panel closes 3 s after the claim";

    const int gold = I("DB_GB");
    UI::Instance().OpenPanel(UIPanelType::Qiandao7Panel);
    Seconds(0.5);
    EXPECT_EQ(TextOf(Part(TopPanelNode(), "bg/btnClaim/Text")), "Come back tomorrow");
    TapNode(Part(TopPanelNode(), "bg/btnClaim"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(I("DB_GB"), gold);
    EXPECT_EQ(Qiandao7::Count(), 2);
}

// The first automatic sign-in after level 11 comes instead of the level window, once a day, and
// when it closes the level window of level 12 opens, once per profile.
TEST_F(SignInScreens, TheFirstAutomaticSignInLeadsToLevelTwelve) {
    Set("DB_iNowPassLevelID", 11);
    PayManager::OpenSignOrPlay();
    Frames(2);
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::Qiandao7Panel);
    EXPECT_EQ(I("DB_SignOKDay1" + Today()), 1);
    TapNode(Part(TopPanelNode(), "bg/btnClose"), 0.5);
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::Play);
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 12);
    EXPECT_EQ(I("DB_qiandaoone"), 1);
    UI::Instance().ClosePanel(false);
    Frames(2);

    PayManager::OpenSignOrPlay();
    Frames(2);
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::Play) << "opened by itself once a day";
    UI::Instance().ClosePanel(false);
    Frames(2);

    OnDay(1);
    PayManager::OpenSignOrPlay();
    Frames(2);
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::Qiandao7Panel);
    TapNode(Part(TopPanelNode(), "bg/btnClose"), 0.5);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "the follow-up to level 12 came once";
}

// The 7-day gift, day by day: the day's clip opens its box, the reward box pops up 1.333 s later
// and its tap claims the day; the next box's hint then shows, and a press on that box previews
// its rewards until the release. The next day the tree first shows the opened box.
TEST_F(SignInScreens, TheGiftOpensADayAtATime) {
    Online(0);
    UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
    Frames(3);
    SignReward7UIPanel* gift = SignReward7UIPanel::panel;
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(dm().bOpenReward7);
    eng::Node* root = gift->node();
    eng::Node* box = Part(root, "rewards/rewardBox1");
    eng::Node* tree1 = Part(root, "ui_7day_tree_SkeletonAnimation/boxes/Image11");
    TapNode(tree1, 0.1);
    EXPECT_EQ(I("DB_Sign7"), 1) << "no claim before the box has appeared";
    EXPECT_FALSE(Active(box));
    Seconds(1.4 + 0.6);
    ASSERT_TRUE(Active(box));
    EXPECT_NEAR(box->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(Active(Part(root, "rewards/rays1")));
    EXPECT_TRUE(Active(Part(tree1, "open")));
    EXPECT_TRUE(Part(root, "ui_7day_tree_SkeletonAnimation/crown")
                    ->GetComponent<eng::Animator>()
                    ->IsPlaying("static"));

    TapNode(box);
    EXPECT_EQ(Shown(), *SignTables::Instance().Gift7Day(1));
    EXPECT_EQ(I("DB_Sign7"), 2);
    EXPECT_FALSE(Active(box));
    EXPECT_TRUE(Active(Part(root, "bg_Image/par_7day_tips2")));
    Seconds(3.5);  // the claim's preview has gone
    eng::Node* preview = Part(root, "max_Image");
    EXPECT_FALSE(Active(preview));
    eng::Node* tree2 = Part(root, "ui_7day_tree_SkeletonAnimation/boxes/S_Image22");
    Press(tree2);
    ASSERT_TRUE(Active(preview));
    EXPECT_EQ(SpriteOf(preview->Find("icon1")),
              "Img/SigninUI/signin_icon_" + std::to_string(SignTables::Instance().Gift7Day(2)->at(0).first));
    Release(tree2);
    Frames(1);
    EXPECT_FALSE(Active(preview));
    EXPECT_EQ(I("DB_Sign7"), 2) << "a tap on a day claimed today pays nothing";

    gift->OnCloseButton();
    Seconds(0.5);
    EXPECT_TRUE(dm().bOpenReward7);
    Seconds(0.7);
    EXPECT_FALSE(dm().bOpenReward7);

    OnDay(1);
    Online(1);
    UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
    Frames(3);
    root = SignReward7UIPanel::panel->node();
    EXPECT_EQ(Part(root, "ui_7day_tree_SkeletonAnimation")->GetComponent<eng::Animator>()->currentClip(),
              "1day_static");
    Seconds(0.4);
    EXPECT_TRUE(Active(Part(root, "ui_7day_tree_SkeletonAnimation/boxes/Image11/open")));
    EXPECT_EQ(
        Part(root, "ui_7day_tree_SkeletonAnimation/boxes")->GetComponent<eng::Animator>()->currentClip(),
        "2day");
    Seconds(1.6);
    EXPECT_TRUE(Active(Part(root, "rewards/rewardBox2")));
}

// Offline the gift shows what the day holds and credits nothing.
TEST_F(SignInScreens, TheGiftCreditsNothingOffline) {
    UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
    Seconds(2);
    eng::Node* root = SignReward7UIPanel::panel->node();
    TapNode(Part(root, "rewards/rewardBox1"), 0.2);
    EXPECT_TRUE(Active(Part(root, "max_Image")));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(I("DB_Sign7"), 1);
    EXPECT_EQ(I("DB_SignOK7" + Today()), 0);
    EXPECT_EQ(I("DB_GB"), 0);
}

TEST_F(SignInScreens, TheBoardPanelClosesAtOnceOffline) {
    UI::Instance().OpenPanel(UIPanelType::SignRewardUI);
    Seconds(0.3);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
}

// The board on a box day of the second lap: today's square marked, past squares claimed or
// blank, previews of today's lap, and a claim of four rewards that closes the board 2.8 s later.
TEST_F(SignInScreens, TheBoardShowsTodaysLapAndClaimsABoxDay) {
    OnDay(36);  // cycle day 37: square 6 of lap 1
    Online(36);
    dm().SaveUserDate("DB_Sign31" + SignDay::FromToday(-2), std::string("1"));
    UI::Instance().OpenPanel(UIPanelType::SignRewardUI);
    Frames(3);
    SignRewardBoard* board = SignRewardUIPanel::panel->board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->iNowDay, 6);
    EXPECT_EQ(board->iAllDay, 37);
    eng::Node* squares = Part(board->node(), "squares");
    EXPECT_EQ(Part(squares, "sig6")->FindChild("marker") != nullptr, true);
    EXPECT_EQ(board->LRewardOk, std::vector<int>{4});
    EXPECT_EQ(SpriteOf(Part(squares, "sig5")), sigimg::nullSp) << "a missed day";
    EXPECT_EQ(SpriteOf(Part(squares, "sig9")), sigimg::nullSp) << "a coming day";
    EXPECT_EQ(SpriteOf(Part(squares, "sig14")), SignRewardBoard::SigImgL[1]);

    eng::Node* big = Part(board->node(), "previews/boxPreview");
    eng::Node* small = Part(board->node(), "previews/smallPreview");
    TapNode(Part(squares, "sig14"));
    ASSERT_TRUE(Active(big));
    EXPECT_FALSE(Active(small));
    const RewardList& row45 = *SignTables::Instance().CycleDay(45);
    EXPECT_EQ(TextOf(big->Find("text4")), "x" + std::to_string(row45[3].second));
    TapNode(Part(squares, "sig14"));
    EXPECT_FALSE(Active(big)) << "the same square again closes its preview";
    TapNode(Part(squares, "sig27"));
    EXPECT_LT(big->localPosition().y, Part(squares, "sig27")->localPosition().y) << "below the top rows' box";
    TapNode(Part(squares, "sig3"));
    ASSERT_TRUE(Active(small));
    EXPECT_EQ(TextOf(small->Find("text5")),
              "x" + std::to_string(SignTables::Instance().CycleDay(34)->at(0).second));

    TapNode(Part(board->node(), "btnSign"), 0.3);
    EXPECT_EQ(Shown(), *SignTables::Instance().CycleDay(37));
    EXPECT_EQ(UI::Instance().GetPanelCount(), 1);
    Seconds(2.4);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "2.8 s after a box day's claim";
}

// The window twin: no way out until today is claimed, then it closes itself and the 7-day gift
// follows when it is due; reopened after the claim it closes on the claim button.
TEST_F(SignInScreens, TheBoardWindowIsLeftByClaimingAndLeadsToTheGift) {
    InitGame::bEnios = false;
    Online(0);
    wm().OpenUI(EnumUIType::SignRewardUI);
    Seconds(0.5);
    ASSERT_NE(SignRewardUI::action, nullptr);
    eng::Node* root = SignRewardUI::action->node();
    EXPECT_FALSE(Active(Part(root, "Panel/CloseBtn")));
    eng::Node* squares = Part(root, "Panel/board/squares");
    eng::Node* small = Part(root, "Panel/board/previews/smallPreview");
    TapNode(Part(squares, "sig3"));
    EXPECT_TRUE(Active(small));
    TapNode(Part(root, "Panel/board/bgimg"));
    EXPECT_FALSE(Active(small)) << "a release outside a square hides the preview";

    TapNode(Part(root, "Panel/board/btnSign"), 0.3);
    EXPECT_EQ(Shown(), *SignTables::Instance().CycleDay(1));
    Seconds(2.5);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::SignRewardUI));
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::SignReward7UI);
    UI::Instance().ClosePanel(false);
    Seconds(0.3);

    wm().OpenUI(EnumUIType::SignRewardUI);
    Seconds(0.5);
    root = SignRewardUI::action->node();
    EXPECT_TRUE(Active(Part(root, "Panel/CloseBtn")));
    TapNode(Part(root, "Panel/board/btnSign"), 1.0);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::SignRewardUI));
    EXPECT_TRUE(Shown().empty());
}

// The weekly window pays nothing without the network date, and then only the next day of the
// week; a claim masks its day and clears the map's weekly marks.
TEST_F(SignInScreens, TheWeeklyWindowPaysTheNextDayWithTheNetworkDate) {
    wm().OpenUI(EnumUIType::GGqiandaoUI);
    Seconds(0.5);
    eng::Node* days = Part(GGqiandaoUI::action->node(), "Panel/DayObj");
    TapNode(Part(days, "BtnDay1"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(SpriteOf(Part(days, "BtnDay1")), GGqiandaoUI::bgSprite[0]);
    EXPECT_EQ(TextOf(Part(days, "BtnDay7/number2")),
              "x" + std::to_string(SignTables::Instance().WeekRow(7)->at(1).second));
    Online(0);
    TapNode(Part(days, "BtnDay2"));
    EXPECT_TRUE(Shown().empty());
    TapNode(Part(days, "BtnDay1"));
    EXPECT_EQ(Shown(), *SignTables::Instance().WeekRow(1));
    EXPECT_TRUE(Active(Part(days, "BtnDay1/mask")));
    EXPECT_FALSE(SignInMap::isCanQiandao);
}

// The chooser leaves its choice for the window manager; choices whose window is not built show
// disabled; its dot follows the weekly marks.
TEST_F(SignInScreens, TheChooserOpensTheBoardWindow) {
    Online(0);
    wm().OpenUI(EnumUIType::RewardBtnUI);
    Seconds(0.5);
    eng::Node* root = RewardBtnUI::action->node();
    for (const char* b : {"Panel/Btn1", "Panel/Btn3"}) {
        const EnumUIType t = std::string(b) == "Panel/Btn1" ? EnumUIType::DayTaskUI : EnumUIType::cdkeyUI;
        EXPECT_EQ(Part(root, b)->GetComponent<eng::Button>()->interactable(), RewardBtnUI::Built(t)) << b;
    }
    EXPECT_TRUE(Active(Part(root, "Panel/Btn2/dian")));
    SignInMap::isCanQiandao = false;
    Frames(1);
    EXPECT_FALSE(Active(Part(root, "Panel/Btn2/dian")));
    TapNode(Part(root, "Panel/Btn2"), 1.2);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::RewardBtnUI));
    EXPECT_TRUE(wm().IsOpen(EnumUIType::SignRewardUI));
    EXPECT_EQ(dm().NextOpenUI, EnumUIType::None);
}

// The map's weekly button glows, shows its dot and pulses while today's day is open, and opens
// the weekly window.
TEST_F(SignInScreens, TheWeeklyButtonPulsesWhileTodayIsOpen) {
    dm().bGooglePay = true;
    eng::Node* button = eng::Instantiate("Prefabs/UI/Parts/SignBtnWeekly", canvas_);
    ASSERT_NE(button, nullptr);
    Frames(2);
    EXPECT_EQ(TextOf(button->Find("Text")), "Weekly");
    EXPECT_TRUE(Active(button->Find("guan")));
    EXPECT_TRUE(Active(button->Find("Dian")));
    Seconds(0.5);
    EXPECT_LT(button->localScale().x, 1.0f) << "the pulse squeezes it";
    Online(0);
    ASSERT_FALSE(WeeklySignIn::Claim(1).empty());
    Frames(1);
    EXPECT_FALSE(Active(button->Find("Dian")));
    EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
    TapNode(button, 0.3);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::GGqiandaoUI));
}

}  // namespace
}  // namespace hexpop::test
