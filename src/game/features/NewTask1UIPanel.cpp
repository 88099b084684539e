/*
 * Turns the task rules held by NewTask1Days into a screen and passes the player's claims back to
 * them. Start binds the fixed labels and buttons once, then InitUI chooses the day. Tab taps, paid
 * claims and day changes go through GoTaskFor, which redraws the tabs, both task blocks and the
 * times. ShowTask leaves its findings in bReward1, bReward2 and bnowOver, which the claim handlers
 * and the one-second tick read later, so a day has to be drawn before it can be claimed.
 */
#include "game/features/NewTask1UIPanel.h"

#include <algorithm>
#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/features/DayTask.h"
#include "game/features/NewTask1Days.h"
#include "game/features/NewTask1Icon.h"
#include "game/features/NewTask1Task.h"
#include "game/features/OfferScreens.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "NewTask1UIPanel";
constexpr eng::Color kLockedTint{0.6f, 0.6f, 0.65f, 1};
constexpr eng::Color kOpenTint{1, 1, 1, 1};

std::string Tab(int d) {
    return "bg/days/day" + std::to_string(d);
}

}  // namespace

void NewTask1UIPanel::Awake() {
    panel = this;
}

void NewTask1UIPanel::OnDestroy() {
    // A newer panel may have taken the pointer in its Awake already; the comparison keeps the
    // older one from clearing it.
    if (panel == this) panel = nullptr;
}

void NewTask1UIPanel::Open() {
    if (Util::GetbForced_guidance()) return;
    UI& ui = UI::Instance();
    if (ui.GetTopPanelType() != UIPanelType::NewTask1UI) ui.OpenPanel(UIPanelType::NewTask1UI);
}

// Each unit is what the larger ones leave over: with a day of 86400 seconds, 273906 splits into 3,
// 4, 5 and 6. Units that come to zero are still printed, so the text has four parts whatever the
// time.
std::string NewTask1UIPanel::Countdown(int64_t seconds) {
    // Without the floor, a moment past the end would give negative parts.
    seconds = std::max<int64_t>(0, seconds);
    const int64_t parts[] = {seconds / NewTask1Days::kDaySeconds, seconds % NewTask1Days::kDaySeconds / 3600,
                             seconds % 3600 / 60, seconds % 60};
    const char* units[] = {"NewTaskUnitDay", "NewTaskUnitHour", "NewTaskUnitMinute", "NewTaskUnitSecond"};
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += (i ? " " : "") + BaseUIAnimation::LanguageText(units[i], std::to_string(parts[i]));
    return out;
}

void NewTask1UIPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Label("bg/title", "NewTaskTitle");
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/main/btn", [this] { Reward1(); });
    b.Button("bg/extra/btn", [this] { Reward2(); });
    b.Label("bg/main/Head", "NewTaskMain");
    b.Label("bg/extra/Head", "NewTaskExtra");
    b.Label("bg/main/btn/Text", "DayTaskClaim");
    b.Label("bg/extra/btn/Text", "DayTaskClaim");
    b.Label("bg/main/Claimed/Text", "NewTaskClaimed");
    b.Label("bg/extra/Claimed/Text", "NewTaskClaimed");
    // ShowTimes writes a deadline for the extra block alone, so the main block's time node is
    // hidden.
    if (eng::Node* t = b.Node("bg/main/Time")) t->SetActive(false);
    for (int d = 1; d <= NewTask1Days::kDays; ++d) {
        b.Label(Tab(d) + "/Text", "NewTaskDay" + std::to_string(d));
        // d is captured by value, so the tab keeps its own day after the loop has moved on. Locked
        // tabs are bound too; GoTaskFor turns their taps away.
        b.Button(Tab(d), [this, d] { GoTaskFor(d); });
    }
    InitUI();
}

// True means the caller must stop drawing, even when nothing was closed because another panel is
// on top. In that case the next tick tries again.
bool NewTask1UIPanel::CloseIfUnavailable() {
    if (Util::CheckOnline() && NewTask1Days::Running()) return false;
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::NewTask1UI)
        UI::Instance().ClosePanel(false, false);
    return true;
}

void NewTask1UIPanel::InitUI() {
    if (CloseIfUnavailable()) return;
    // Must come before GoTaskFor, which rejects days above iNowDay.
    iNowDay = NewTask1Days::NowDay();
    ShowTabs();
    GoTaskFor(iNowDay);
    ShowTimes();
}

void NewTask1UIPanel::ShowTabs() {
    const PanelBind b(node(), kOwner);
    for (int d = 1; d <= NewTask1Days::kDays; ++d) {
        const bool open = d <= iNowDay;
        if (eng::Node* lock = b.Node(Tab(d) + "/Lock")) lock->SetActive(!open);
        if (eng::Image* img = b.Image(Tab(d))) {
            img->SetSprite(d == iNowIndex_ && open ? ImgSelect : ImgNoSelect);
            img->SetColor(open ? kOpenTint : kLockedTint);
        }
        // The dot marks a reward waiting to be taken: the day is open and its main or extra task
        // is done but unclaimed. The try sits inside the loop so that a day whose check throws
        // loses its own dot while the other tabs are still drawn.
        bool dot = false;
        try {
            dot = open && ((!NewTask1Days::Claimed(d, false) && NewTask1Days::IsDone(d, false)) ||
                           (!NewTask1Days::Claimed(d, true) && NewTask1Days::IsDone(d, true)));
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("UI error NewTask1UIPanel: ") + e.what());
        }
        if (eng::Node* n = b.Node(Tab(d) + "/dian")) n->SetActive(dot);
    }
}

// Also serves as the refresh: calling it with the day already shown rereads everything.
void NewTask1UIPanel::GoTaskFor(int d) {
    if (d < 1 || d > iNowDay || exiting()) return;
    // Set before the calls below, because ShowTabs, ShowTask and ShowTimes take the day from this
    // member rather than from an argument.
    iNowIndex_ = d;
    ShowTabs();
    const PanelBind b(node(), kOwner);
    b.Label("bg/dayTitle", "NewTaskDay" + std::to_string(d));
    // A table row that cannot be read throws out of ShowTask. If the main block fails, the extra
    // block is skipped as well, but the times are still written.
    try {
        ShowTask("bg/main", false);
        ShowTask("bg/extra", true);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error NewTask1UIPanel: ") + e.what());
    }
    ShowTimes();
}

// Fills one of the two blocks, which share the same child names under `block`; `extra` selects the
// table row, the claim record and the flag to update.
void NewTask1UIPanel::ShowTask(const std::string& block, bool extra) {
    const int d = iNowIndex_;
    const NewTask1Task t = NewTask1Task::Read(d, extra);
    const int progress = NewTask1Days::Progress(t.Type);
    const bool done = progress >= t.taskCount;
    const bool claimed = NewTask1Days::Claimed(d, extra);
    (extra ? bReward2 : bReward1) = done;
    // Remembers which amounts were drawn, so that OnUpdate can notice when the extra task's
    // full-pay time runs out.
    if (extra) bnowOver = NewTask1Days::ExtraOver(d);
    const PanelBind b(node(), kOwner);
    if (eng::Text* r = b.Text(block + "/Remark")) r->SetText(DayTask::WithTarget(t.taskremark, t.taskCount));
    // Progress is capped for display: 7 towards a target of 5 reads "5/5" with a full bar. The
    // fill can divide by the target because Read refuses one below 1.
    const int shown = std::min(progress, t.taskCount);
    if (eng::Text* c = b.Text(block + "/PassLine/CountText"))
        c->SetText(std::to_string(shown) + "/" + std::to_string(t.taskCount));
    if (eng::Image* fill = b.Image(block + "/PassLine/fill"))
        fill->SetFillAmount(static_cast<float>(shown) / static_cast<float>(t.taskCount));
    // Passing 0 keeps the table's counts; a late extra task shows kLateAmount for both rewards
    // instead.
    const RewardList rewards = t.Rewards(extra && bnowOver ? NewTask1Days::kLateAmount : 0);
    for (int i = 0; i < 2; ++i) {
        const std::string r = block + "/R" + std::to_string(i + 1);
        if (eng::Image* icon = b.Image(r + "/Icon"))
            icon->SetSprite(kIconBase + std::to_string(rewards[i].first));
        if (eng::Text* n = b.Text(r + "/Num")) n->SetText("x" + std::to_string(rewards[i].second));
    }
    if (eng::Node* btn = b.Node(block + "/btn")) {
        // An unclaimed task keeps its button, greyed until the task is done; a claimed one swaps
        // the button for the stamp.
        btn->SetActive(!claimed);
        OfferScreens::SetUsable(btn, done);
    }
    if (eng::Node* stamp = b.Node(block + "/Claimed")) stamp->SetActive(claimed);
}

void NewTask1UIPanel::ShowTimes() {
    const PanelBind b(node(), kOwner);
    b.Label("bg/time", "NewTaskEnds", Countdown(NewTask1Days::SecondsLeft()));
    const int d = iNowIndex_;
    if (NewTask1Days::ExtraOver(d))
        b.Label("bg/extra/Time", "NewTaskExtraOver");
    else
        b.Label("bg/extra/Time", "NewTaskExtraEnds", Countdown(NewTask1Days::ExtraSecondsLeft(d)));
}

void NewTask1UIPanel::OnUpdate() {
    // Unscaled time keeps the countdown running when the game's time scale is changed.
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + kTickSeconds;
    if (exiting() || CloseIfUnavailable()) return;
    const int day = NewTask1Days::NowDay();
    // Compares the present state with the one last drawn; a difference means the reward amounts on
    // screen are out of date.
    const bool overChanged = NewTask1Days::ExtraOver(iNowIndex_) != bnowOver;
    if (day != iNowDay || overChanged) {
        // The new day is stored first so that the tabs unlock correctly, while iNowIndex_ stays,
        // leaving the player on the day being viewed.
        iNowDay = day;
        GoTaskFor(iNowIndex_);
        return;
    }
    ShowTimes();
}

// bReward1 is as old as the last redraw, so it just filters taps; Reward gives the final answer,
// and any result but Done leaves the screen as it was.
void NewTask1UIPanel::Reward1() {
    if (!bReward1 || exiting()) return;
    RewardList paid;
    if (NewTask1Days::Reward(iNowIndex_, false, &paid) != NewTask1Days::Claim::Done) return;
    BaseUIAnimation::ShowProp(paid);
    GoTaskFor(iNowIndex_);
    NewTask1Icon::RefreshAll();
}

void NewTask1UIPanel::Reward2() {
    if (!bReward2 || exiting()) return;
    RewardList paid;
    if (NewTask1Days::Reward(iNowIndex_, true, &paid) != NewTask1Days::Claim::Done) return;
    // Shows what Reward reported as paid, not the amounts last drawn, since the full-pay time may
    // have ended between the two.
    BaseUIAnimation::ShowProp(paid);
    GoTaskFor(iNowIndex_);
    NewTask1Icon::RefreshAll();
}

void NewTask1UIPanel::OnCloseButton() {
    // ClosePanel is not told which panel to close, so this one must be on top first.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::NewTask1UI)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
