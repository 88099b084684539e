#include <gtest/gtest.h>

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "game/core/Util.h"
#include "game/features/ClickDayTask.h"
#include "game/features/DayTaskUI.h"
#include "game/features/LotteryUIPanel.h"
#include "game/features/NewTask1Icon.h"
#include "game/features/NewTask1UIPanel.h"
#include "game/features/zhuanpan.h"
#include "game/platform/HostUpdater.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

constexpr const char* kButtons = "Canvas/WheelTaskButtons/";

// The map's buttons of the wheel, the daily tasks and the novice tasks in the headless game from
// its boot on a fresh profile, with the desktop host reporting the network date as the program
// starts it.
class WheelTaskMap : public GameFromBoot {
protected:
    void TapPart(eng::Node* screen, const std::string& path) {
        ASSERT_NE(screen, nullptr);
        eng::Node* n = screen->Find(path);
        ASSERT_NE(n, nullptr) << path;
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), 0.6);
    }
};

TEST_F(WheelTaskMap, EachButtonOpensItsScreen) {
    ASSERT_TRUE(HostUpdater::Start("auto", ""));
    BootToMap();
    ASSERT_TRUE(Util::CheckOnline());
    ASSERT_NE(zhuanpan::action, nullptr);
    ASSERT_NE(ClickDayTask::action, nullptr);
    ASSERT_NE(NewTask1Icon::action, nullptr) << "a first login opens the ten novice days";

    Tap(std::string(kButtons) + "zhuanpan");
    ASSERT_TRUE(RunUntil([&] { return TopPanel() == UIPanelType::LotteryUI; }, 2));
    TapPart(LotteryUIPanel::panel->node(), "bg/btnClose");
    ASSERT_TRUE(RunUntil([&] { return !LotteryUIPanel::panel; }, 2));

    Tap(std::string(kButtons) + "ClickDayTask");
    ASSERT_TRUE(RunUntil([] { return DayTaskUI::instance != nullptr; }, 2));
    Seconds(0.5);
    EXPECT_EQ(DayTaskUI::instance->Entries().size(), 5u) << "the day's draw, nothing claimed yet";
    TapPart(DayTaskUI::instance->node(), "Panel/bg/btnClose");
    ASSERT_TRUE(RunUntil([] { return !DayTaskUI::instance; }, 2));

    Tap(std::string(kButtons) + "NewTask1Icon");
    ASSERT_TRUE(RunUntil([&] { return TopPanel() == UIPanelType::NewTask1UI; }, 2));
    EXPECT_EQ(NewTask1UIPanel::panel->iNowDay, 1);
}

// Without a network date the three buttons leave the map.
TEST_F(WheelTaskMap, OfflineTheButtonsGo) {
    BootToMap();
    ASSERT_FALSE(Util::CheckOnline());
    EXPECT_EQ(zhuanpan::action, nullptr);
    EXPECT_EQ(ClickDayTask::action, nullptr);
    EXPECT_EQ(NewTask1Icon::action, nullptr);
    ASSERT_NE(world_->Find("Canvas/WheelTaskButtons"), nullptr) << "the map has the column";
    EXPECT_EQ(world_->Find(std::string(kButtons) + "zhuanpan"), nullptr);
}

}  // namespace
}  // namespace hexpop::test
