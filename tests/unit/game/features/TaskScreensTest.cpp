#include <gtest/gtest.h>

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/core/Util.h"
#include "game/data/LevelManager.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopView.h"
#include "game/features/ClickDayTask.h"
#include "game/features/DayTaskUI.h"
#include "game/features/DayTasks.h"
#include "game/features/NewTask1Days.h"
#include "game/features/NewTask1Icon.h"
#include "game/features/NewTask1UIPanel.h"
#include "game/features/TaskObj.h"
#include "game/platform/HostUpdater.h"
#include "game/profile/UserManager.h"
#include "game/ui/RewardDisplay.h"
#include "unit/game/features/MapScreenFixture.h"

namespace hexpop::test {
namespace {

// The daily tasks window and the novice tasks panel on the map scene, opened as the map's
// buttons open them, driven by taps, with the desktop host online on a fake clock.
class TaskScreens : public MapScreenFixture {
protected:
    static constexpr int64_t kDay = NewTask1Days::kDaySeconds;

    // Today's list made of these task numbers, the window opened on it.
    void OpenTasks(const std::string& list) {
        dm().SaveUserDate(DayTasks::ListKey(), list);
        ClickDayTask::OpenTasks();
        Seconds(0.6);
        ASSERT_NE(DayTaskUI::instance, nullptr);
    }
    std::vector<TaskObj*> Entries() {
        return DayTaskUI::instance ? DayTaskUI::instance->Entries() : std::vector<TaskObj*>{};
    }
    void Finish(int task) {
        const DayTask t = DayTask::Read(task);
        UserManager::Instance().SetPassTask(t.Type, t.taskCount);
    }
    eng::Node* NovicePart(const std::string& path) {
        eng::Node* n = NewTask1UIPanel::panel ? NewTask1UIPanel::panel->node()->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
};

// The first opening of the day draws five tasks; the window shows each with its target; a
// task claimed from it credits once, shows its reward and leaves the list; reopening shows the
// same list without it.
TEST_F(TaskScreens, TheWindowDrawsTheDayAndClaimsOnce) {
    Online();
    ClickDayTask::OpenTasks();
    Seconds(0.6);
    ASSERT_NE(DayTaskUI::instance, nullptr);
    const std::vector<int> list = DayTasks::List();
    ASSERT_EQ(list.size(), 5u);
    ASSERT_EQ(Entries().size(), 5u);
    const DayTask first = DayTask::Read(list[0]);
    EXPECT_EQ(TextOf(Entries()[0]->node()->Find("PassLine/CountText")),
              "0/" + std::to_string(first.taskCount));
    EXPECT_EQ(TextOf(Entries()[0]->node()->Find("btn/Text")), "Go");
    DayTaskUI::instance->CloseUI();
    Seconds(0.8);

    const DayTask third = DayTask::Read(list[2]);
    Finish(third.number);
    ClickDayTask::OpenTasks();
    Seconds(0.6);
    ASSERT_EQ(DayTasks::List(), list) << "not drawn again";
    TaskObj* entry = Entries()[2];
    ASSERT_TRUE(entry->bover);
    EXPECT_EQ(TextOf(entry->node()->Find("btn/Text")), "Claim");
    const int gold = Stored("DB_GB"), diamonds = Stored("DB_GOLD");
    TapNode(entry->node()->Find("btn"));
    ASSERT_NE(RewardDisplay::Current(), nullptr);
    EXPECT_EQ(RewardDisplay::Current()->shown(), (RewardList{{third.Rid, third.Rcount}}));
    EXPECT_EQ(Entries().size(), 4u);
    EXPECT_TRUE(DayTasks::Claimed(third.number));
    if (third.Rid == 2) EXPECT_EQ(Stored("DB_GB"), gold + third.Rcount);
    if (third.Rid == 3) EXPECT_EQ(Stored("DB_GOLD"), diamonds + third.Rcount);
    EXPECT_EQ(DayTasks::ClaimTask(third.number), DayTasks::Claim::AlreadyClaimed);
}

// The go button of an unfinished task: "OpenUI" closes the window and opens the next level's
// window, "Shop2" closes it and opens the shop on its items.
TEST_F(TaskScreens, GoButtonsLeadToTheNextLevelOrTheShop) {
    Online();
    dm().SaveUserDate("DB_iNowPassLevelID", 6);
    OpenTasks("1,8,");
    ASSERT_EQ(DayTask::Read(1).link, DayTask::kLinkLevel);
    TapNode(Entries()[0]->node()->Find("btn"), 1.0);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::DayTaskUI));
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 7);
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::Play) << "the level window of level 7";
    UI::Instance().ClosePanel(false, false);
    Seconds(0.5);

    ASSERT_EQ(DayTask::Read(8).link, DayTask::kLinkShop);
    OpenTasks("1,8,");
    TapNode(Entries()[1]->node()->Find("btn"), 1.0);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::DayTaskUI));
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop);
    EXPECT_EQ(ChinaShopPanel::panel->view()->clickIndex, ChinaShopView::kItems);
}

// Offline the window closes at once and both map buttons remove themselves; online the tasks
// button's red dot shows while a task can be claimed.
TEST_F(TaskScreens, OfflineTheyGoAndOnlineTheDotShowsAClaim) {
    dm().SaveUserDate(NewTask1Days::kFirstLoginKey, static_cast<int>(kNow));
    eng::Ref<eng::Node> tasks(eng::Instantiate(ClickDayTask::kTemplate, UI::Instance().CanvasTransform()));
    eng::Ref<eng::Node> novice(eng::Instantiate(NewTask1Icon::kTemplate, UI::Instance().CanvasTransform()));
    ClickDayTask::OpenTasks();
    Seconds(1.0);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::DayTaskUI));
    EXPECT_FALSE(tasks);
    EXPECT_FALSE(novice);

    Online();
    eng::Node* icon = eng::Instantiate(ClickDayTask::kTemplate, UI::Instance().CanvasTransform());
    Frames(2);
    dm().SaveUserDate(DayTasks::ListKey(), std::string("4,7,"));
    ClickDayTask::RefreshAll();
    EXPECT_FALSE(icon->Find(ClickDayTask::kDot)->activeSelf());
    Finish(7);
    Seconds(1.1);
    EXPECT_TRUE(icon->Find(ClickDayTask::kDot)->activeSelf());
    TapNode(icon, 0.6);
    EXPECT_TRUE(UIManager::Instance().IsOpen(EnumUIType::DayTaskUI));
}

// The novice panel opens on the latest open day; later days are locked; the shown day's main
// task is claimed once; three days on, day 2's extra task shows and pays 1 of each reward.
TEST_F(TaskScreens, TheNovicePanelShowsTheOpenDaysAndClaims) {
    Online();
    dm().SaveUserDate(NewTask1Days::kFirstLoginKey, static_cast<int>(kNow - kDay - 100));
    dm().SaveUserDate("DB_iNowPassLevelID", 8);
    NewTask1UIPanel::Open();
    Seconds(0.6);
    ASSERT_NE(NewTask1UIPanel::panel, nullptr);
    NewTask1UIPanel* p = NewTask1UIPanel::panel;
    EXPECT_EQ(p->iNowDay, 2);
    EXPECT_EQ(p->iNowIndex_, 2);
    EXPECT_FALSE(NovicePart("bg/days/day2/Lock")->activeSelf());
    EXPECT_TRUE(NovicePart("bg/days/day3/Lock")->activeSelf());
    TapNode(NovicePart("bg/days/day3"));
    EXPECT_EQ(p->iNowIndex_, 2) << "a locked day does not show";
    TapNode(NovicePart("bg/days/day1"));
    ASSERT_EQ(p->iNowIndex_, 1);
    EXPECT_TRUE(p->bReward1) << "level 8 passed, day 1 asks for level 3";
    const int gold = Stored("DB_GB");
    TapNode(NovicePart("bg/main/btn"));
    EXPECT_TRUE(NewTask1Days::Claimed(1, false));
    EXPECT_TRUE(NovicePart("bg/main/Claimed")->activeSelf());
    EXPECT_FALSE(NovicePart("bg/main/btn")->activeSelf());
    EXPECT_EQ(Stored("DB_GB"), gold + NewTask1Task::Read(1, false).Rcount1);
    EXPECT_EQ(NewTask1Days::Reward(1, false), NewTask1Days::Claim::AlreadyClaimed);

    clock_->SetSeconds(kNow + 2 * kDay);
    InitGame::InitTimeChina(std::to_string(kNow + 2 * kDay));  // the host's date of the new day
    Seconds(1.2);
    TapNode(NovicePart("bg/days/day2"));
    EXPECT_TRUE(p->bnowOver);
    EXPECT_EQ(TextOf(NovicePart("bg/extra/R1/Num")), "x1");
    EXPECT_EQ(TextOf(NovicePart("bg/extra/Time")), "Time is up: x1 of each reward");
}

// After the ten days, or offline, the novice panel closes as soon as it opens.
TEST_F(TaskScreens, TheNovicePanelClosesWhenItsDaysAreOver) {
    Online();
    dm().SaveUserDate(NewTask1Days::kFirstLoginKey, static_cast<int>(kNow - 10 * kDay - 1));
    NewTask1UIPanel::Open();
    Seconds(0.8);
    EXPECT_FALSE(UI::Instance().IsPanelOpen(UIPanelType::NewTask1UI));
}

}  // namespace
}  // namespace hexpop::test
