/*
 * Drives the garden scene: it reads the flower from HuaGarden, hands it to the view, and passes
 * taps on to the claims, the tutorial, windows or a boss level. Start builds the view and the
 * guide, installs the callbacks, draws the first state and launches a loop that repeats the growth
 * update. Nearly all drawing goes through InitHua, which shows the stored stage, and
 * Checkjieduanjiangli, which recomputes the stage and animates a change. Both share
 * _ChangeHuaState_, the stage now drawn, to tell whether the figure must be replaced. Work that
 * reads or changes the profile mostly runs inside Guard, so one failed action does not stop the
 * scene.
 */
#include "game/features/HuaGame.h"

#include <algorithm>
#include <exception>

#include "engine/core/Camera.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/HuaClaims.h"
#include "game/features/HuaFlowerView.h"
#include "game/features/HuaGuide.h"
#include "game/features/MapHuaTopUI.h"
#include "game/play/LevelEntry.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "game/ui/BackKey.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/PanelBind.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISound.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

// Runs one garden action; a profile or table failure is logged and the garden goes on.
template <class F>
void Guard(const char* what, F&& f) {
    // Steps done before the throw stay done and the rest of the action is skipped. Exceptions not
    // derived from std::exception pass through.
    try {
        f();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("flower garden: ") + what + ": " + e.what());
    }
}

}  // namespace

// Defined here, where HuaFlowerView and HuaGuide are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
HuaGame::HuaGame() = default;
HuaGame::~HuaGame() = default;

// Published before Start, because CheckOpen in Start may call LeaveToMap, which marks the leaving
// on this instance.
void HuaGame::Awake() {
    action = this;
}

void HuaGame::OnDestroy() {
    // If another instance has taken over `action`, the callbacks now serve that one and must stay
    // in place.
    if (action != this) return;
    action = nullptr;
    ProfileHooks::Get().RefreshFlower = nullptr;
    WindowHooks::FlowerShopClosed = nullptr;
    RewardDisplay::Uninstall();
}

bool HuaGame::Idle() {
    return UI::Instance().GetPanelCount() == 0 && UIManager::Instance().OpenCount() == 0 &&
           !DataManager::Instance().bUiIsOpen;
}

// The flag lets through one scene change per garden instance, however many screens find the garden
// closed. Without an instance there is nothing to mark and the request goes straight through.
void HuaGame::LeaveToMap() {
    if (action) {
        if (action->leaving_) return;
        action->leaving_ = true;
    }
    SceneManagers::Instance().ChangeScene(EnumSceneType::MapScene);
}

void HuaGame::Enter() {
    SceneManagers::Instance().ChangeScene(EnumSceneType::HuaScene);
}

// The period is asked for only when the network is up. A false result means the change of scene
// has been requested, so callers should simply return.
bool HuaGame::CheckOpen() {
    if (Util::CheckOnline() && UserManager::Instance().bOpenHua() > 0) return true;
    eng::Log::Debug("flower garden: closed or offline; back to the map");
    LeaveToMap();
    return false;
}

void HuaGame::Start() {
    view_ = std::make_unique<HuaFlowerView>(node());
    guide_ = std::make_unique<HuaGuide>(node());
    if (LoadingSceneUI* overlay = LoadingSceneUI::action) overlay->ChangeCanvasCamera(eng::Camera::main());
    RewardDisplay::Install();
    // The callbacks capture nothing and look up `action` when called, so a late call after the
    // scene is gone does nothing instead of using a dead pointer.
    ProfileHooks::Get().RefreshFlower = [] {
        if (action) action->InitHua();
    };
    WindowHooks::FlowerShopClosed = [] {
        if (action) action->AfterShop();
    };
    const PanelBind b(node(), "HuaScene");
    b.Button("HuaCanvas", [this] { ClickHuaCanvas(); });
    b.Button("Garden/RewardBubble", [this] { ClickReward(); });
    b.Button("Garden/Snail", [this] { ClickHuangChongBoss(); });
    b.Button("Buttons/btnZhanbu", [] {
        if (Idle()) UIManager::Instance().OpenUI(EnumUIType::HuaZhanbu);
    });
    b.Button("Buttons/btnShop", [] {
        if (Idle()) MapHuaTopUI::OpenShop();
    });
    b.Button("Buttons/btnHelp", [] {
        if (Idle()) UIManager::Instance().OpenUI(EnumUIType::HuaHelpUI);
    });
    b.Button("Note", [this] {
        if (eng::Node* n = view_->Part("Note")) n->SetActive(false);
    });
    for (const auto& [path, key] : {std::pair{"Buttons/btnZhanbu/Text", "HuaBtnZhanbu"},
                                    {"Buttons/btnShop/Text", "HuaBtnShop"},
                                    {"Buttons/btnHelp/Text", "HuaBtnHelp"}})
        b.Label(path, key);
    // The note is reached through the view, so it can be hidden before the check below, which may
    // end Start early.
    if (eng::Node* n = view_->Part("Note")) n->SetActive(false);
    // On a closed garden the view, the guide and the callbacks exist already, but nothing is drawn
    // and no update loop starts.
    if (!CheckOpen()) return;
    Guard("the garden's start", [this] {
        iCutTIme = HuaGarden::iCutTIme();
        if (!HuaGarden::HasFlower()) {
            NullHua();
        } else {
            HuaClaims::RollSnail();
            // The growth rate is read before Refresh, so the field holds the rate as it stood
            // before the update.
            ichengzhang = HuaGarden::ichengzhang();
            HuaGarden::Refresh();
            InitHua();
            // With true the stage's level clip plays on entry even when the stage has not changed.
            Checkjieduanjiangli(true);
        }
        view_->ShowFortuneButton(!HuaClaims::FortuneDrawnToday());
        view_->ShowSnail(HuaGarden::HasSnail());
        // Show returns false when a step was seen before or another one is up, so the snail step
        // gets its turn only when the seed step does not. If the harvest step was opened just
        // above, both are refused and stay unmarked for a later visit.
        if (HuaGarden::HasFlower() && !guide_->Show(HuaGuide::kSeed) && HuaGarden::HasSnail())
            guide_->Show(HuaGuide::kSnail);
    });
    // Started even when the guarded block failed; its first round comes after kFirstUpdateSeconds
    // and tries the update again.
    StartCoroutine(Periodic());
    if (!OpenOnStart.empty()) StartCoroutine(OpenRequested());
}

// Waits one frame so that Start has finished before windows open over the garden. The list is
// static, so it is cleared at the end; otherwise each return to the garden would open the windows
// again.
eng::Task HuaGame::OpenRequested() {
    co_await eng::NextFrame();
    for (const std::string& name : OpenOnStart) {
        if (auto window = ParseEnumUIType(name))
            UIManager::Instance().OpenUI(*window);
        else
            eng::Log::Error("--open: the garden has no window called \"" + name + "\"");
    }
    OpenOnStart.clear();
}

eng::Task HuaGame::Periodic() {
    co_await eng::Wait(kFirstUpdateSeconds);
    for (;;) {
        // Asked every round, so a period that ends or a lost connection while the player is here
        // leads back to the map and ends the loop.
        if (!CheckOpen()) co_return;
        // Tested anew each round, since a flower can be planted or harvested between two waits;
        // the answer also picks the length of the next wait.
        if (HuaGarden::HasFlower()) {
            Guard("the garden's update", [this] { ShowGrowth(true); });
            co_await eng::Wait(kGrowingUpdateSeconds);
        } else {
            co_await eng::Wait(kEmptyUpdateSeconds);
        }
    }
}

// The order matters: Refresh updates the growth, InitHua draws the stage stored so far, and only
// then does the check compute the new stage and animate the step. With no flower, InitHua shows
// the empty garden and the check does nothing.
void HuaGame::ShowGrowth(bool bup) {
    ichengzhang = HuaGarden::ichengzhang();
    HuaGarden::Refresh();
    InitHua();
    Checkjieduanjiangli(bup);
}

// One press of Escape does one thing, in this order: what BackKey handles, then the open note,
// then the tutorial step, and only then leaving.
void HuaGame::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Escape) &&
        BackKey::Press(BackKey::Scene::Other) == BackKey::Result::None) {
        if (eng::Node* note = view_ ? view_->Part("Note") : nullptr; note && note->activeSelf())
            note->SetActive(false);
        else if (guide_ && guide_->Showing())
            guide_->Close();
        else
            LeaveToMap();
    }
    if (!guide_) return;
    guide_->Update();
    // Copied after the guide's update, so both fields already show a step that was closed or
    // followed by the next in this frame. ClickReward relies on bguide8.
    bguide8 = guide_->Showing() == HuaGuide::kHarvest;
    indexGrude = guide_->Showing();
}

// Like the other forwarding calls below, this one draws nothing itself; the figures on screen
// change with the next InitHua or ShowState.
void HuaGame::AddShui(int iShui) {
    Guard("water", [&] { HuaGarden::AddShui(iShui); });
}

void HuaGame::AddFei(int ifei) {
    Guard("fertiliser", [&] { HuaGarden::AddFei(ifei); });
}

void HuaGame::AddJianKangDu(int iJiankang) {
    Guard("health", [&] { HuaGarden::AddJianKangDu(iJiankang); });
}

int HuaGame::GetRandom(int _ihuastate2) {
    return HuaClaims::GetRandom(_ihuastate2);
}

void HuaGame::RefreshStateShui() {
    Guard("water", [] { HuaGarden::RefreshStateShui(); });
}

void HuaGame::RefreshStateFei() {
    Guard("fertiliser", [] { HuaGarden::RefreshStateFei(); });
}

// Setting -1 makes the next InitHua see a changed stage and call ShowFlower, which switches the
// hidden flower, info and gauges back on. Hiding them without the reset could leave a new flower
// invisible.
void HuaGame::NullHua() {
    _ChangeHuaState_ = -1;
    if (view_) view_->ShowEmpty();
}

void HuaGame::InitHua() {
    if (!view_) return;
    Guard("the flower's display", [this] {
        if (!HuaGarden::HasFlower()) {
            NullHua();
            return;
        }
        const HuaFlowerRow flower = HuaGarden::Flower();
        const int stage = HuaGarden::StoredStage();
        // The figure is replaced only when its stage differs; gauges, snail and bubble are
        // refreshed on every call.
        if (stage != _ChangeHuaState_) view_->ShowFlower(flower, stage, false);
        _ChangeHuaState_ = stage;
        view_->ShowState(flower);
        view_->ShowSnail(HuaGarden::HasSnail());
        // A reward is due while the last paid stage is behind: paid 1 at stage 3 shows the bubble,
        // paid 3 hides it.
        view_->ShowRewardBubble(HuaGarden::PaidStage() < stage);
        bdouble = HuaGarden::ResFeiliaoDouble();
    });
}

// Returns false when there is no flower, and also when a failure stops the check before its last
// step.
bool HuaGame::Checkjieduanjiangli(bool bup) {
    bool due = false;
    Guard("the flower's stage", [&] {
        if (!HuaGarden::HasFlower()) return;
        const HuaGarden::StageCheck c = HuaGarden::Checkjieduanjiangli();
        const HuaFlowerRow flower = HuaGarden::Flower();
        if (c.stage != c.before) {
            UISound::Play("flower_growing");
            view_->PlayStageUp();
        }
        // Redraws when asked or when the drawn stage is out of date, but animates only when asked
        // or on a real change. Without `bup`, a move from stage 1 to 2 plays "level3", while a
        // flower at stage 2 that was merely not drawn yet appears idle.
        if (bup || c.stage != _ChangeHuaState_)
            view_->ShowFlower(flower, c.stage, bup || c.stage != c.before);
        _ChangeHuaState_ = c.stage;
        view_->ShowState(flower);
        view_->ShowRewardBubble(c.due);
        if (c.due && c.stage == HuaGarden::kLastStage) guide_->Show(HuaGuide::kHarvest);
        due = c.due;
    });
    return due;
}

void HuaGame::ClickReward() {
    if (!Idle()) return;
    // The harvest step points at the bubble that a harvest removes, so it is closed before the
    // claim.
    if (bguide8) {
        bguide8 = false;
        guide_->Close();
    }
    ClickRewardjeiduanjiangli();
}

void HuaGame::ClickRewardjeiduanjiangli() {
    Guard("the stage reward", [this] {
        const HuaClaims::StageClaim claim = HuaClaims::ClaimStageRewards();
        // Equal ends mean no stage was paid, so nothing changes on screen. The reward list is
        // tested separately because stages can be paid with nothing to display.
        if (claim.to == claim.from) return;
        if (!claim.rewards.empty()) BaseUIAnimation::ShowProp(claim.rewards);
        if (claim.harvested) {
            view_->PlayHarvest();
            NullHua();
        } else {
            InitHua();
        }
    });
}

void HuaGame::ClickHuangChongBoss() {
    if (!Idle() || !HuaGarden::HasSnail()) return;
    GoHuangchongBoss();
}

// Does not ask whether the garden is idle or has a snail; ClickHuangChongBoss tests both before
// calling.
void HuaGame::GoHuangchongBoss() {
    if (guide_) guide_->Close();
    LevelEntry::Start(LevelManager::kFirstBossLevel);
}

void HuaGame::ClickHuaCanvas() {
    if (!Idle() || !HuaGarden::HasFlower()) return;
    Guard("the flower's note", [this] {
        // While a reward waits, a tap on the garden does not open the note, leaving the bubble as
        // the thing to tap.
        if (HuaGarden::PaidStage() < HuaGarden::StoredStage()) return;
        ShowNote();
    });
}

// Failures are left to the caller's Guard. The note is switched on last, so a failed read does not
// bring up a half-filled one.
void HuaGame::ShowNote() {
    eng::Node* note = view_->Part("Note");
    if (!note) return;
    const HuaFlowerRow flower = HuaGarden::Flower();
    const PanelBind b(note, "HuaScene note");
    b.Label("bg/name", flower.name);
    if (eng::Image* pic = b.Image("bg/pic"))
        pic->SetSprite(HuaFlowerView::kFlowerPicture + std::to_string(flower.id));
    // The growth still to come, at the present rate, ignoring the stock.
    const int water = flower.ishui - flower.iinitshui - HuaGarden::Absorbed(HuaGarden::kShui);
    const int fei = flower.ufei - flower.iinitfei - HuaGarden::Absorbed(HuaGarden::kFei);
    // Both needs shrink at the same rate, so the larger one sets the time; the 0 covers needs
    // already met, where the differences are zero or less.
    const int units = std::max({water, fei, 0});
    // At least 1, so that a flower that is not growing does not cause a division by zero.
    const int rate = std::max(1, HuaGarden::ichengzhang());
    // Ticks are rounded up: 25 units at rate 10 give (25 + 9) / 10 = 3 ticks, which at 5 minutes a
    // tick would be 15 minutes.
    const int minutes = (units + rate - 1) / rate * HuaTables::Config(HuaTables::kTickMinutesRow);
    if (units == 0)
        b.Label("bg/Text", "HuaNoteGrown");
    else
        b.Label("bg/Text", "HuaNoteTime", std::to_string(minutes));
    note->SetActive(true);
}

void HuaGame::AfterFortune(bool seedPlanted) {
    Guard("after the fortune", [&] {
        // The button is updated for any draw; the growth and the tutorial follow only when the
        // draw planted a seed.
        view_->ShowFortuneButton(!HuaClaims::FortuneDrawnToday());
        if (!seedPlanted) return;
        ShowGrowth(true);
        guide_->Show(HuaGuide::kSeed);
    });
}

void HuaGame::AfterShop() {
    Guard("after the shop", [this] {
        InitHua();
        // The growth step follows only if the player has been shown the shop step; Show itself
        // keeps it from appearing on later visits to the shop.
        if (HuaGuide::Shown(HuaGuide::kShop)) guide_->Show(HuaGuide::kGrowing);
    });
}

}  // namespace hexpop
