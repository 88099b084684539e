// Boosters in a level: the pre-level boosters taken at the start banner's end and presented one
// after another, the barrel charge's choice of barrel, the in-level buttons with their gifts and
// gates, the barrel boosters' conversion of the front shot, and the in-level purchase panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/MuTong2.h"
#include "game/core/InitGame.h"
#include "game/play/Booster.h"
#include "game/play/BuyGangUIPanel.h"
#include "game/play/BuySkillUIChinaPanel.h"
#include "game/play/SkillView.h"
#include "game/profile/PayManager.h"
#include "game/ui/UI.h"
#include "unit/game/play/PlayHarness.h"

namespace hexpop::test {
namespace {

// Runs whole levels through the harness with each booster unlocked. Tests set stock, choices and
// grants first, then start a level with Play or Build, and read the outcome from the HUD, the
// spawner, the barrels and the profile.
class Boosters : public PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        InitGame::bChinaVersion = true;
        for (int t = 0; t < Booster::kTypes; ++t)
            DataManager::Instance().SaveUserDate("DB_SkillOpen_" + std::to_string(t), 1);
    }
    static int Stock(int type) { return PayManager::GetSkillCount(type); }
    static void Select(int k) { Booster::SetSelected(k, true); }
    // Entry i switches barrel PowerUp[i] on with 1 and off with 0. The vector needs five entries,
    // because the loop reads all five positions.
    static LevelSpec WithBarrels(std::vector<int> gang) {
        LevelSpec s = SmallLevel();
        for (int i = 0; i < 5; ++i) s.gang[i] = gang[i];
        return s;
    }
    // Buttons are numbered from 1. Button n works on booster type n + 3, so buttons 1, 2 and 3
    // spend the stocks of types 4, 5 and 6.
    SkillView& Button(int n) { return *Hud().LSelectSkillObj[n - 1]->GetComponent<SkillView>(); }
    // Dereferences ready_1 directly, so wait for QueueReady before using it.
    BubbleObj& Front() { return *BubbleSpawner::Instance->ready_1; }
    bool QueueReady() {
        return RunUntil([] { return BubbleSpawner::Instance->initReady && BubbleSpawner::Instance->ready_1; },
                        5);
    }
};

// --- pre-level boosters -----------------------------------------------------------------------

struct TakeCase {
    // The field taken is separate from the stock because the two can differ: on a gift level the
    // booster is taken while the stock stays as it was.
    const char* name;
    int type, level, stockBefore, stockAfter;
    bool taken = true;
};
class PreLevelTake : public Boosters, public ::testing::WithParamInterface<TakeCase> {};

// Whatever the outcome, the choice itself is cleared. Stock goes down only when the level does not
// give the booster: type 1 with a stock of 2 keeps 2 on level 16 and drops to 1 on level 7.
TEST_P(PreLevelTake, TheStartTakesAStockedChoiceAndItsStockUnlessTheLevelGivesIt) {
    const TakeCase c = GetParam();
    // The zero cases skip the call, so their profile has no added stock at all. Type 2 on level 28
    // is then taken purely as the level's gift.
    if (c.stockBefore > 0) PayManager::AddSkill(c.type, c.stockBefore);
    Select(c.type);
    Play(SmallLevel(), c.level);
    EXPECT_FALSE(Booster::Selected(c.type)) << "the choice is used up";
    EXPECT_EQ(Stock(c.type), c.stockAfter);
    const GameUI& ui = Hud();
    // Listed in the order of the booster types, so that index k is the flag of type k. The loop
    // also proves that no other booster was switched on.
    const bool taken[] = {ui.bGangSkill, ui.bMaxLine, ui.bBubble3, ui.bAddBubble};
    for (int k = 0; k < Booster::kPreLevelTypes; ++k)
        EXPECT_EQ(taken[k], c.taken && k == c.type) << "flag of booster " << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, PreLevelTake,
                         ::testing::Values(TakeCase{"LongLineOnItsGiftLevel", 1, 16, 2, 2},
                                           TakeCase{"LongLineElsewhere", 1, 7, 2, 1},
                                           TakeCase{"ThirdSlotOnItsGiftLevel", 2, 28, 0, 0},
                                           TakeCase{"EmptyStockIsNotTaken", 3, 7, 0, 0, false},
                                           TakeCase{"BarrelChargeOnItsGiftLevel", 0, 81, 1, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// The choices are made in the opposite order to the presentation, which shows that the order of
// selecting has no influence.
TEST_F(Boosters, LongLineIsPresentedFirstAndTheTenShotsArriveWhenTheirHitEnds) {
    PayManager::AddSkill(3, 1);
    PayManager::AddSkill(1, 1);
    Select(3);
    Select(1);
    // Level 20 has no long line of its own.
    BubbleSpawner& b = Play(SmallLevel(20), 20);
    GameUI& ui = Hud();
    EXPECT_TRUE(ui.bUseSkill);
    ASSERT_TRUE(RunUntil([&] { return b.useyanchangxian; }, 1)) << "the long aim line comes first";
    // The line's presentation holds 3 s; the shots' effect then flies 1.17 + 0.8 s and plays "hit".
    RunSeconds(3.0 + 1.17 + 0.8 - 0.1);
    EXPECT_EQ(Level().iBubbleCount, 20) << "the shots arrive only when the hit ends";
    EXPECT_TRUE(ui.bUseSkill);
    ASSERT_TRUE(RunUntil([&] { return Level().iBubbleCount == 30; }, 2));
    EXPECT_FALSE(ui.bUseSkill);
    EXPECT_EQ(TextOf(ui.BubbleCountText), "30");
    EXPECT_EQ(ui.skilliRand, 0) << "no barrel charge, no draw";
}

// The baseline for the neighbouring tests: without a choice there is no draw and no long line, and
// the queue keeps its usual two slots.
TEST_F(Boosters, NoChoiceMeansNoPresentation) {
    BubbleSpawner& b = Play(SmallLevel(), 20);
    RunSeconds(1);
    EXPECT_FALSE(Hud().bUseSkill);
    EXPECT_EQ(Hud().skilliRand, 0);
    EXPECT_FALSE(b.useyanchangxian);
    EXPECT_EQ(b.iReadyNum, 2);
}

// The same booster arrives on two ways at once, from stock and as a grant. The queue must grow
// from two to three, not to four, and the grant must be used up.
TEST_F(Boosters, ThirdSlotFromTheChoiceAndFromAFreeGrantAppliesOnce) {
    PayManager::AddSkill(2, 1);
    Select(2);
    Booster::SetGranted(2, true);
    BubbleSpawner& b = Play(SmallLevel());
    ASSERT_TRUE(RunUntil([&] { return b.iReadyNum == 3 && b.ready_3; }, 4));
    EXPECT_FALSE(Booster::Granted(2));
    // Waits well past the first change, so that a second application would have had time to add
    // its bubble.
    RunSeconds(6);
    eng::Node* queue = b.ready_1->node()->parent();
    // Counts only children that carry a BubbleObj, since the queue's parent node may hold other
    // nodes too.
    int queued = 0;
    for (size_t i = 0; i < queue->ChildCount(); ++i)
        queued += queue->Child(i)->GetComponent<BubbleObj>() ? 1 : 0;
    EXPECT_EQ(queued, 3) << "three queued shots, no extra one";
}

// Uses Build so that the level can be observed before bGameStart is set. Grants differ from
// choices in three ways: they apply earlier, make no draw in skilliRand and never set bUseSkill.
TEST_F(Boosters, FreeBoostersOfFailureAssistanceApplyWhenTheBannerOpens) {
    Booster::SetGranted(0, true);
    Booster::SetGranted(1, true);
    BubbleSpawner& b = Build(WithBarrels({0, 1, 0, 0, 0}), 20);
    ASSERT_TRUE(RunUntil([] { return !Booster::Granted(0) && !Booster::Granted(1); }, 5));
    EXPECT_FALSE(PassLevel::action->bGameStart) << "the banner is still showing";
    EXPECT_TRUE(MuTong::PowerUp[1]->IsFull()) << "the only enabled barrel";
    EXPECT_EQ(Hud().skilliRand, 0);
    ASSERT_TRUE(RunUntil([&] { return b.useyanchangxian; }, 5));
    EXPECT_FALSE(Hud().bUseSkill) << "free boosters have no presentation";
}

// The waits of 2.5 s and then 0.7 s put the checks at 2.5 and 3.2 s, on either side of the three
// seconds. The draw is random between 1 and 100, so only one barrel is enabled to make the result
// certain.
TEST_F(Boosters, BarrelChargeFillsItsBarrelAfterThreeSeconds) {
    PayManager::AddSkill(0, 1);
    Select(0);
    Play(WithBarrels({0, 1, 0, 0, 0}));
    const int r = Hud().skilliRand;
    EXPECT_GE(r, 1);
    EXPECT_LE(r, 100);
    MuTong* second = MuTong::PowerUp[1].get();
    ASSERT_NE(second, nullptr);
    RunSeconds(2.5);
    EXPECT_FALSE(second->IsFull());
    RunSeconds(0.7);
    EXPECT_TRUE(second->IsFull()) << "the only enabled barrel is filled whatever the draw (" << r << ")";
}

// r is the draw, with 0 for no draw made. Indices in freeOnes may repeat, and a repeated barrel is
// more likely to be picked.
struct ChargeCase {
    const char* name;
    std::vector<int> gang;
    int r;
    int charged;                // PowerUp index, -1 none
    std::vector<int> freeOnes;  // PowerUp indices a free charge draws from
};
class BarrelCharge : public Boosters, public ::testing::WithParamInterface<ChargeCase> {};

// The draw is passed in by hand, which makes the random choice testable. With barrels 0, 1 and 3
// on, a draw of 20 charges index 1 and leaves {0, 3, 3} for a free charge.
TEST_P(BarrelCharge, TheDrawChoosesTheBarrelAndTheFreeChargeAvoidsIt) {
    const ChargeCase c = GetParam();
    Build(WithBarrels(c.gang));
    MuTong* charged = Booster::ChargedBarrel(c.r);
    EXPECT_EQ(charged, c.charged < 0 ? nullptr : MuTong::PowerUp[c.charged].get());
    std::vector<int> free;
    // Turns the candidates back into PowerUp indices, keeping their order and repeats, because
    // both are part of the comparison.
    for (MuTong* m : Booster::FreeChargeCandidates(c.r))
        for (int i = 0; i < MuTong::kBarrels; ++i)
            if (MuTong::PowerUp[i].get() == m) free.push_back(i);
    EXPECT_EQ(free, c.freeOnes);
}

// What a draw removes from the free list depends on the draw, not on the barrel finally charged.
// With the first barrel off, 10 falls back to index 1, yet index 1 stays in {1, 3, 3}. Index 3 is
// listed twice and a high draw removes one entry, so 70 leaves {0, 1, 3}.
INSTANTIATE_TEST_SUITE_P(
    Draws, BarrelCharge,
    ::testing::Values(ChargeCase{"LowDrawTakesTheFirst", {1, 1, 0, 1, 0}, 10, 0, {1, 3, 3}},
                      ChargeCase{"LowDrawFirstOffFallsToSecond", {0, 1, 0, 1, 0}, 10, 1, {1, 3, 3}},
                      ChargeCase{"LowDrawOnlyFourth", {0, 0, 0, 1, 0}, 10, 3, {3, 3}},
                      ChargeCase{"MiddleDrawTakesTheSecond", {1, 1, 0, 1, 0}, 20, 1, {0, 3, 3}},
                      ChargeCase{"HighDrawTakesTheFourth", {1, 1, 0, 1, 1}, 70, 3, {0, 1, 3}},
                      ChargeCase{"HighDrawFourthOff", {1, 1, 0, 0, 0}, 70, 1, {0, 1}},
                      ChargeCase{"TopDraw", {1, 1, 0, 1, 0}, 90, 3, {0, 1, 3}},
                      ChargeCase{"NotDrawnFourthTwice", {1, 1, 0, 1, 0}, 0, 0, {0, 1, 3, 3}},
                      ChargeCase{"NoBarrels", {0, 0, 0, 0, 0}, 30, -1, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// --- in-level buttons --------------------------------------------------------------------------

TEST_F(Boosters, TutorialGiftIsUsedOnceThenAnEmptyStockOpensThePurchasePanel) {
    // No stock is added here, so the 1 on the first button can only be the level's gift.
    Play(SmallLevel(), 21);
    // Level 21's lesson: the large guide, closed.
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::GuideMaxPanel);
    // The guide is on top of the level and is closed first; the later check for zero open panels
    // relies on this too.
    UI::Instance().ClosePanel();
    SkillView& bomb = Button(1);
    EXPECT_EQ(bomb.iSkillCount, 1);
    EXPECT_EQ(Button(2).iSkillCount, 0) << "the gift is button 1's";
    ASSERT_TRUE(QueueReady());
    bomb.SkillClick();
    ASSERT_TRUE(RunUntil([&] { return Front().mBubbleData.key == "BB"; }, 1));
    EXPECT_EQ(Stock(4), 0);
    EXPECT_EQ(bomb.iSkillCount, 0);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    // The gift is gone and the stock is 0, so the same tap now leads to the purchase panel. In a
    // level iSkillOpenType carries the button's number, 1 here, and not the booster type 4.
    bomb.SkillClick();
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::BuySkillUIChina);
    EXPECT_EQ(DataManager::iSkillOpenType, 1);
}

// Payment and effect are apart in time: the stock drops and byaping is set at the tap, while the
// front shot takes its new key within the following second.
TEST_F(Boosters, ButtonUseSpendsOneAndCountsIt) {
    PayManager::AddSkill(6, 2);
    Play(SmallLevel());
    ASSERT_TRUE(QueueReady());
    Button(3).SkillClick();
    EXPECT_TRUE(DataManager::Instance().byaping) << "the magic elf is on its way at once";
    EXPECT_EQ(Stock(6), 1) << "paid at the tap";
    EXPECT_EQ(Button(3).iSkillCount, 1);
    ASSERT_TRUE(RunUntil([&] { return Front().mBubbleData.key == "JL"; }, 1));
}

// Sends real pointer events instead of calling SkillClick, to cover the way input is shared
// between the buttons and the aiming. Input events are in screen coordinates, hence the conversion
// from the canvas.
TEST_F(Boosters, ATapOnAButtonTurnsTheShotAndDoesNotFireIt) {
    PayManager::AddSkill(4, 1);
    Play(SmallLevel(20));
    ASSERT_TRUE(QueueReady());
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(Hud().LSelectSkillObj[0]->position().xy());
    world().Step({{eng::InputEvent::Type::PointerDown, at.x, at.y}});
    world().Step({{eng::InputEvent::Type::PointerUp, at.x, at.y}});
    // Long enough for the shot to change, and also for a wrongly fired shot to show in the count.
    RunSeconds(1);
    EXPECT_EQ(Front().mBubbleData.key, "BB");
    EXPECT_EQ(Level().iBubbleCount, 20) << "the release was the button's";
    EXPECT_EQ(Stock(4), 0);
}

// A fire shot, key "L", refuses the in-level booster. The refusal must come before payment, so
// stock, key and byaping are all checked.
TEST_F(Boosters, ButtonOnAShotWithAnElementDoesNothingAndSpendsNothing) {
    PayManager::AddSkill(5, 1);
    BubbleSpawner& b = Play(WithBarrels({0, 1, 0, 0, 0}));
    ASSERT_TRUE(QueueReady());
    b.ChangeToSkill(2, nullptr);
    ASSERT_TRUE(Front().skillhuo);
    Button(2).SkillClick();
    RunSeconds(0.5);
    EXPECT_EQ(Stock(5), 1);
    EXPECT_EQ(Front().mBubbleData.key, "L");
    EXPECT_FALSE(DataManager::Instance().byaping);
}

// Tests three gates one at a time with the same single booster, which must survive each tap. The
// level has started and the queue is ready before the last two, so neither can pass because of the
// first gate.
TEST_F(Boosters, ButtonsIgnoreTapsBeforeShootingStartsAndOnAWonLevel) {
    PayManager::AddSkill(4, 1);
    Build(SmallLevel());
    Button(1).SkillClick();
    EXPECT_EQ(Stock(4), 1) << "shooting has not started";
    ASSERT_TRUE(RunUntil([] { return PassLevel::action->bGameStart; }, 10));
    ASSERT_TRUE(QueueReady());
    PassLevel::bWin = true;
    Button(1).SkillClick();
    // Put back at once: bWin is static, and left on it would hide whether the following tap is
    // refused for lack of shots.
    PassLevel::bWin = false;
    EXPECT_EQ(Stock(4), 1) << "the level is won";
    Level().iBubbleCount = 0;
    Button(1).SkillClick();
    EXPECT_EQ(Stock(4), 1) << "no shots left";
}

// One booster is in stock, so only the lock can explain the ignored tap. A locked button must not
// offer a purchase either, hence the check that no panel is open.
TEST_F(Boosters, LockedButtonShowsTheLockAndIgnoresTaps) {
    DataManager::Instance().SaveUserDate("DB_SkillOpen_5", 0);
    PayManager::AddSkill(5, 1);
    Play(SmallLevel());
    ASSERT_TRUE(QueueReady());
    SkillView& arrow = Button(2);
    EXPECT_FALSE(arrow.ViewCountObj->activeSelf());
    arrow.SkillClick();
    EXPECT_EQ(Stock(5), 1);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
}

// --- barrel boosters ---------------------------------------------------------------------------

TEST_F(Boosters, BarrelElementsAddUpButNeverTwiceOrOnASpecialShot) {
    BubbleSpawner& b = Play(WithBarrels({1, 1, 0, 1, 1}));
    ASSERT_TRUE(QueueReady());
    // A plain shot accepts fire; after that a second fire is refused while another element is
    // still allowed. Carrying any of them closes the shot to the in-level boosters, which
    // isCanUseDownSkill reports.
    EXPECT_TRUE(b.isCanUseGanSkill(2));
    b.ChangeToSkill(2, nullptr);
    EXPECT_FALSE(b.isCanUseGanSkill(2)) << "the shot already carries fire";
    EXPECT_TRUE(b.isCanUseGanSkill(1));
    b.ChangeToSkill(1, nullptr);
    EXPECT_TRUE(Front().skillhuo);
    EXPECT_TRUE(Front().skilldian);
    EXPECT_FALSE(b.isCanUseDownSkill());

    // Makes the front shot a bomb by hand, setting both its key and its flag. Barrels 4 and 5 were
    // never applied to this shot, so their refusal is due to the bomb and not to a repeated
    // element.
    b.SetReadyKey("BB");
    b.ready_1->skillzhadan = true;
    for (int i : {1, 2, 4, 5}) EXPECT_FALSE(b.isCanUseGanSkill(i)) << "barrel " << i << " on a bomb";
}

// Asking isCanUseGanSkill must not have a side effect: a full barrel whose element the shot
// already has is refused and keeps its charge.
TEST_F(Boosters, FullBarrelOnAShotWithItsElementStaysFull) {
    BubbleSpawner& b = Play(WithBarrels({0, 1, 0, 0, 0}));
    ASSERT_TRUE(QueueReady());
    b.ChangeToSkill(2, nullptr);
    MuTong& fire = *MuTong::PowerUp[1];
    fire.AddSkill();
    ASSERT_TRUE(fire.IsFull());
    ASSERT_FALSE(b.isCanUseGanSkill(fire.mtIndex));
    EXPECT_TRUE(fire.IsFull());
}

// --- purchase panels ---------------------------------------------------------------------------

struct QuickCase {
    // One quick purchase: have is the balance before, left the balance after, and credited the
    // boosters gained. The flag gems picks both the balance key and the button pressed.
    const char* name;
    bool gems;
    int have, left, credited;
};
class QuickBuy : public Boosters, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickBuy, CoinsOrGemsBuyOneBoosterAndCloseOrDoNothing) {
    const QuickCase c = GetParam();
    const char* key = c.gems ? BoosterBuyPanelBase::kGemsKey : BoosterBuyPanelBase::kCoinsKey;
    TestScript::Instance().SetInt(key, c.have);
    Play(SmallLevel());
    // The button's number again: 2 stands for booster type 5, whose stock is checked below.
    DataManager::iSkillOpenType = 2;
    UI::Instance().OpenPanel(UIPanelType::BuySkillUIChina);
    RunSeconds(0.5);
    BuySkillUIChinaPanel* p = BuySkillUIChinaPanel::panel;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextOf(p->detail.title), "Buy Rocket Blaster");
    EXPECT_EQ(TextOf(p->detail.remark), "Rocket Blaster can clear all the blocks on the track");
    EXPECT_EQ(TextOf(p->detail.coinsButton), "Buy For 20");
    c.gems ? p->OnGems() : p->OnCoins();
    RunSeconds(0.5);
    EXPECT_EQ(TestScript::Instance().GetInt(key), c.left);
    EXPECT_EQ(Stock(5), c.credited);
    EXPECT_EQ(Button(2).iSkillCount, c.credited) << "the button is refreshed";
    // The panel closes only after a purchase; with too little money it stays open and nothing else
    // changes.
    EXPECT_EQ(UI::Instance().IsPanelOpen(UIPanelType::BuySkillUIChina), c.credited == 0);
}

// The failing cases are one short of the price: 19 coins against 20, and 1 gem against 2.
INSTANTIATE_TEST_SUITE_P(Balances, QuickBuy,
                         ::testing::Values(QuickCase{"Coins", false, 25, 5, 1},
                                           QuickCase{"TooFewCoins", false, 19, 19, 0},
                                           QuickCase{"Gems", true, 2, 0, 1},
                                           QuickCase{"TooFewGems", true, 1, 1, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Boosters, DiamondsBuyAtTheTablePriceOrOpenTheDiamondShop) {
    Play(SmallLevel());
    DataManager& dm = DataManager::Instance();
    // Read from the table, so that the test follows a changed price. A balance of price + 3 must
    // then leave 3.
    const int price = dm.dDataSystemConfig.Int("GameSkill4", "V");
    DataManager::iSkillOpenType = 1;
    UI::Instance().OpenPanel(UIPanelType::BuySkillUIChina);
    RunSeconds(0.5);
    BuySkillUIChinaPanel* p = BuySkillUIChinaPanel::panel;
    ASSERT_NE(p, nullptr);
    // The first attempt fails for lack of diamonds and only raises the request for the shop. The
    // panel stays usable, so the second attempt goes through the same object.
    p->OnDiamonds();
    EXPECT_TRUE(dm.ChinaShopOpenZuanshi) << "too few diamonds";
    EXPECT_EQ(Stock(4), 0);
    dm.SaveUserDate("DB_GOLD", price + 3);
    p->OnDiamonds();
    EXPECT_EQ(dm.GetUserDataI("DB_GOLD"), 3);
    EXPECT_EQ(Stock(4), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(UI::Instance().IsPanelOpen(UIPanelType::BuySkillUIChina)) << "stays open after diamonds";
}

TEST_F(Boosters, BarrelPanelFillsTheTappedBarrelAndCloses) {
    TestScript::Instance().SetInt(BoosterBuyPanelBase::kCoinsKey, 40);
    BubbleSpawner& b = Play(WithBarrels({0, 0, 0, 1, 0}));
    MuTong& wood = *MuTong::PowerUp[3];
    // The purchase panel needs to know both the barrel's number and its node. They are set by hand
    // here; the test after this one gets there by tapping the barrel.
    Hud().iGangType = wood.mtIndex;
    b.buyskillGang = wood.node();
    UI::Instance().OpenPanel(UIPanelType::BuyGangUI);
    RunSeconds(0.5);
    BuyGangUIPanel* p = BuyGangUIPanel::panel;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextOf(p->detail.title), "Leaf Bubble");
    EXPECT_EQ(p->PriceRow(), "Gang3");
    p->OnCoins();
    EXPECT_TRUE(wood.IsFull());
    // The 40 coins less the price of 20. Filling the barrel happens within the call, while the
    // panel's closing takes a moment more.
    EXPECT_EQ(TestScript::Instance().GetInt(BoosterBuyPanelBase::kCoinsKey), 20);
    RunSeconds(0.5);
    EXPECT_FALSE(UI::Instance().IsPanelOpen(UIPanelType::BuyGangUI));
}

TEST_F(Boosters, BuyingABarrelThatIsNotFullThenTappingItTurnsTheShot) {
    TestScript::Instance().SetInt(BoosterBuyPanelBase::kGemsKey, 5);
    BubbleSpawner& b = Play(WithBarrels({0, 1, 0, 0, 0}));
    ASSERT_TRUE(QueueReady());
    MuTong& fire = *MuTong::PowerUp[1];
    // The barrel's touch area is a child node with its own component, and it decides what a tap
    // does: an empty barrel opens the purchase panel, a full one is spent on the front shot.
    MuTong2* touch = fire.node()->FindChild("touch")->GetComponent<MuTong2>();
    const eng::Vec3 at = fire.node()->position();
    ASSERT_TRUE(touch->Tap({at.x, at.y}));
    RunSeconds(0.5);
    BuyGangUIPanel* p = BuyGangUIPanel::panel;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextOf(p->detail.title), "Buy Fire Bubble");
    p->OnGems();
    EXPECT_TRUE(fire.IsFull());
    RunSeconds(0.5);
    // The panel has to be gone before the second tap, which is meant for the barrel.
    ASSERT_EQ(UI::Instance().GetPanelCount(), 0);
    ASSERT_TRUE(touch->Tap({at.x, at.y}));
    EXPECT_EQ(Front().mBubbleData.key, "L");
    EXPECT_TRUE(Front().skillhuo);
    EXPECT_FALSE(fire.IsFull());
    // 5 gems less the price of 2. The second tap costs no gems; it uses up the barrel's charge
    // instead.
    EXPECT_EQ(TestScript::Instance().GetInt(BoosterBuyPanelBase::kGemsKey), 3);
}

}  // namespace
}  // namespace hexpop::test
