/*
 * Runs the lessons of the levels as scripts: GuideBook supplies lists of actions, and Do carries
 * out one action on the panels, pointers, barrels or shooting lock. iGuideStep is the shared
 * position in the lesson. initGuide sets it to 1, nextGuide plays the step it names, and the
 * game's events (shot, swap, skill) go through Hook, whose rules can move it and play the next
 * step. Bind has to run before the pointers and barrels can be shown, since actions on parts that
 * are not bound do nothing.
 */
#include "game/features/GameGuide.h"

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/MuTong2.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/features/GuideMinUIPanel.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/profile/TestScript.h"
#include "game/rules/GuideBook.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

// The swap finger stands below and right of the next slot's bubble, pointing up at it (launcher
// block space), in front of the queue's bubbles.
constexpr eng::Vec3 kFingerAt{1.78f, -4.38f, -21.0f};
constexpr float kFingerRotation = 24.0f;
// The arrow is drawn in front of the board and the barrels (view space).
constexpr float kArrowZ = 9.0f;

int Level() {
    return LevelManager::Instance().iNowSelectLevelIndex;
}

void SetActive(const eng::Ref<eng::Node>& n, bool on) {
    // Accepts an empty reference, so callers need not check whether Bind could make the pointer.
    if (eng::Node* p = n.get()) p->SetActive(on);
}

}  // namespace

GameGuide::GameGuide() {
    // The position in TutImgArray is the picture's number, which Op::Big and the boss hint use as
    // an index.
    for (int k = 0; k < GuideBook::kPictures; ++k) TutImgArray.push_back(kPicturePath + std::to_string(k));
    TutImg = TutImgArray.front();
}

void GameGuide::Awake() {
    Instance = this;
    // The hook looks up Instance at the call instead of capturing this, so it does nothing when
    // there is no guide.
    WindowHooks::AdvanceGuide = [] {
        if (GameGuide* g = Instance) g->nextGuide();
    };
}

void GameGuide::OnDestroy() {
    // A guide that has been replaced must not clear the pointer and the hook of its successor.
    if (Instance != this) return;
    Instance = nullptr;
    WindowHooks::AdvanceGuide = nullptr;
}

// Both pointers are made once and hidden; later actions only move, show or hide them. Without a
// view or launcher block the matching pointer stays empty.
void GameGuide::Bind(eng::Node* view, eng::Node* launcherBlock) {
    if (launcherBlock) {
        if (eng::Node* f = eng::Instantiate(kFingerTemplate, launcherBlock)) {
            f->SetLocalPosition(kFingerAt);
            f->SetLocalRotation(kFingerRotation);
            f->SetActive(false);
            shouzhi = f;
        }
    }
    if (view) {
        if (eng::Node* a = eng::Instantiate(kArrowTemplate, view)) {
            a->SetLocalPosition({0, 0, kArrowZ});
            a->SetActive(false);
            jiantou = a;
        }
    }
    // The barrels must be registered in MuTong::PowerUp by now. A slot without a barrel or "touch"
    // part is set to null, and the actions pass over it.
    for (size_t k = 0; k < PowerUp.size(); ++k) {
        const MuTong* barrel = MuTong::PowerUp[k].get();
        eng::Node* touch = barrel ? barrel->node()->FindChild("touch") : nullptr;
        PowerUp[k] = touch ? touch->GetComponent<MuTong2>() : nullptr;
    }
}

void GameGuide::initGuide() {
    ++starts_;
    // A flag left by a screen of the last attempt must not advance this one.
    DataManager::Instance().bopenMaxGuide = false;
    iGuideStep = 1;
    nextGuide();
}

// Plays the step iGuideStep names without advancing it; that is left to Op::Step and the rules in
// Hook. A level without a script unlocks shooting at once, while in a scripted level the lock
// changes through Shoot actions. A step the script lacks changes nothing.
void GameGuide::nextGuide() {
    const int level = Level();
    const GuideScript& script = GuideBook::Instance().Script();
    if (script.HasScript(level)) {
        if (const std::vector<GuideAction>* step = script.Step(level, iGuideStep)) Run(*step, 0);
    } else {
        isCanShoot = true;
    }
    if (LevelManager::IsBossLevel(level)) BossHint(level);
}

// The first boss level the profile ever plays says what a boss is; later ones say nothing.
void GameGuide::BossHint(int /*level*/) {
    if (!TestScript::Instance().IsOpen()) return;
    DataManager& dm = DataManager::Instance();
    if (dm.GetUserDataI(kBossKey) != 0) return;
    // The mark is saved before the step test, so the hint counts as given even when the step that
    // just ran has moved iGuideStep past 1 and nothing is shown.
    dm.SaveUserDate(kBossKey, 1);
    if (iGuideStep != 1) return;
    MiniMessage = kBossText;
    MiniIcon = TutImgArray[kBossPicture];
    OpenPanel(UIPanelType::GuideMinPanel);
    isCanShoot = true;
}

void GameGuide::Update() {
    // A won level is over: the lesson's pointers have nothing left to point at, and would show
    // through the result screens.
    if (PassLevel::bWin) HidePointers();
    // On a boss level any press closes the small guide.
    if (!eng::Input::GetMouseButtonDown(0) || !LevelManager::IsBossLevel(Level())) return;
    // Only a small guide on top is closed; one beneath another panel stays.
    if (UI::Instance().GetTopPanelType() == UIPanelType::GuideMinPanel) CloseSmallGuides();
}

void GameGuide::HidePointers() {
    SetActive(shouzhi, false);
    SetActive(jiantou, false);
    for (const eng::Ref<MuTong2>& target : PowerUp)
        if (MuTong2* t = target.get()) SetActive(t->BoxShouzhi, false);
}

// The small guide can be open as a window or as a panel, and both are tried. The top panel is read
// after the window has closed, so it reflects that change.
void GameGuide::CloseSmallGuides() {
    UIManager& windows = UIManager::Instance();
    if (windows.IsOpen(EnumUIType::GuideMinUI)) windows.CloseUI(EnumUIType::GuideMinUI);
    UI& panels = UI::Instance();
    if (panels.GetTopPanelType() == UIPanelType::GuideMinPanel) panels.ClosePanel();
}

// Performs the actions in order up to the first Later, then hands the rest to a coroutine and
// returns. For Small, Later 2, Shoot, the message shows now and the lock changes two seconds on.
void GameGuide::Run(const std::vector<GuideAction>& actions, size_t from) {
    for (size_t i = from; i < actions.size(); ++i) {
        if (actions[i].op == GuideAction::Op::Later) {
            StartCoroutine(RunLater(actions, i + 1, actions[i].seconds));
            return;
        }
        Do(actions[i]);
    }
}

// The list is taken by value because the coroutine goes on after the caller has returned. Another
// Later in the rest starts a further wait through Run.
eng::Task GameGuide::RunLater(std::vector<GuideAction> actions, size_t from, double seconds) {
    co_await eng::Wait(seconds);
    Run(actions, from);
}

void GameGuide::Do(const GuideAction& a) {
    using Op = GuideAction::Op;
    UI& panels = UI::Instance();
    switch (a.op) {
        case Op::Small:
            MiniMessage = a.key;
            MiniIcon = kTipIcon;
            // A small guide already on top is refilled in place instead of a second one being
            // stacked on it.
            if (panels.GetTopPanelType() == UIPanelType::GuideMinPanel && GuideMinUIPanel::panel)
                GuideMinUIPanel::panel->Fill();
            else
                OpenPanel(UIPanelType::GuideMinPanel);
            break;
        case Op::Big:
            BiggMessage = a.key;
            // The script's number is used directly as an index, so it must lie from 0 to kPictures
            // - 1.
            TutImg = TutImgArray[static_cast<size_t>(a.number)];
            if (panels.GetTopPanelType() == UIPanelType::GuideMaxPanel && GuideMaxUIPanel::panel)
                GuideMaxUIPanel::panel->Fill();
            else
                OpenPanel(UIPanelType::GuideMaxPanel);
            break;
        case Op::CloseSmall:
            CloseSmallGuides();
            break;
        case Op::Shoot:
            isCanShoot = a.on;
            break;
        case Op::Finger:
            SetActive(shouzhi, a.on);
            break;
        case Op::Arrow:
            ShowArrow(a.at, a.rotation, a.add3);
            break;
        case Op::ArrowButton:
            ArrowAtButton(a.number);
            break;
        case Op::ArrowHide:
            SetActive(jiantou, false);
            break;
        case Op::BarrelFinger:
            // The barrel numbers are indexes into PowerUp and start at 0.
            for (int k : a.barrels)
                if (MuTong2* t = PowerUp[static_cast<size_t>(k)].get()) SetActive(t->BoxShouzhi, a.on);
            break;
        // Hides the barrel's own finger, which is a different node from the BoxShouzhi that
        // BarrelFinger switches. It ignores a.on and cannot show the finger again.
        case Op::OwnFinger:
            for (int k : a.barrels)
                if (MuTong2* t = PowerUp[static_cast<size_t>(k)].get())
                    if (MuTong* m = t->mutong.get()) SetActive(m->shouzhi, false);
            break;
        case Op::Fill:
            for (int k : a.barrels) {
                MuTong2* t = PowerUp[static_cast<size_t>(k)].get();
                MuTong* m = t ? t->mutong.get() : nullptr;
                if (!m) continue;
                // The lesson hands the player this booster even where the level keeps it shut.
                if (!m->isSkill) {
                    m->isSkill = true;
                    SetActive(m->maskObj, true);
                }
                m->AddSkill();
            }
            break;
        case Op::MaxGuide:
            // The flag outlasts this action and the attempt, which is why initGuide clears it.
            DataManager::Instance().bopenMaxGuide = true;
            break;
        case Op::Step:
            // Changes the position alone; the new step plays at the next call of nextGuide.
            iGuideStep = a.number;
            break;
        // Run handles Later before it calls Do, so nothing is left to do here.
        case Op::Later:
            break;
    }
}

// A guide panel goes on top of the stack only once the screen the player is busy with (a barrel's
// purchase panel, whose purchase filled the barrel) has closed: that screen closes the top panel.
void GameGuide::OpenPanel(UIPanelType type) {
    const UIPanelType top = UI::Instance().GetTopPanelType();
    if (top == UIPanelType::NONE || top == UIPanelType::GuideMinPanel || top == UIPanelType::GuideMaxPanel) {
        UI::Instance().OpenPanel(type);
        return;
    }
    // The caller does not wait: actions after this one run at once, even while the panel is still
    // held back.
    StartCoroutine(OpenWhenFree(type));
}

eng::Task GameGuide::OpenWhenFree(UIPanelType type) {
    auto clear = [] {
        const UIPanelType top = UI::Instance().GetTopPanelType();
        return top == UIPanelType::NONE || top == UIPanelType::GuideMinPanel ||
               top == UIPanelType::GuideMaxPanel;
    };
    co_await eng::Until(clear);
    // The panel shows what the guide holds by then.
    UI::Instance().OpenPanel(type);
}

void GameGuide::ShowArrow(eng::Vec2 at, float rotation, bool add3) {
    eng::Node* arrow = jiantou.get();
    if (!arrow) return;
    arrow->SetLocalPosition({at.x, at.y, kArrowZ});
    arrow->SetLocalRotation(rotation);
    arrow->SetActive(true);
    // Without add3 the arrow is just placed and shown; with it the clip is also started on the
    // animators, which sit two levels below the arrow.
    if (!add3) return;
    for (size_t i = 0; i < arrow->ChildCount(); ++i) {
        eng::Node* part = arrow->Child(i);
        for (size_t j = 0; j < part->ChildCount(); ++j)
            if (auto* anim = part->Child(j)->GetComponent<eng::Animator>()) anim->Play(kArrowClip, true);
    }
}

// The in-level booster buttons stand in a column at the left edge: the arrow points at one from
// its right.
void GameGuide::ArrowAtButton(int button) {
    const GameUI* hud = GameUI::instance;
    // Buttons count from 1 and the array from 0, so button 1 reads slot 0.
    const eng::Node* b = hud ? hud->LSelectSkillObj[static_cast<size_t>(button - 1)].get() : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    eng::Node* arrow = jiantou.get();
    if (!b || !cam || !arrow || !arrow->parent()) return;
    const eng::Canvas* canvas = eng::Canvas::Outermost(b);
    const eng::Vec2 at = b->position().xy();
    // The button lives on a canvas and the arrow in the view, so the position goes from canvas to
    // screen to world and then relative to the arrow's parent. A world x of 5 with the parent at 2
    // gives 3, plus kArrowBesideButton. Plain subtraction is enough only while the parent is
    // neither rotated nor scaled.
    const eng::Vec2 screen = canvas ? canvas->ToScreen(at) : eng::Canvas::CanvasToScreen(at);
    const eng::Vec3 world = cam->ScreenToWorldPoint(screen);
    const eng::Vec3 view = arrow->parent()->position();
    ShowArrow({world.x - view.x + kArrowBesideButton, world.y - view.y}, kArrowAtButtonRotation, false);
}

void GameGuide::Hook(GuideHookRule::Event event) {
    const int level = Level();
    for (const GuideHookRule& r : GuideBook::Instance().Script().Rules(event)) {
        // The step is compared as it stands at this rule, not as it was when the event came. If a
        // rule for step 2 moves the guide to 3, a later rule for step 3 also runs in the same
        // event.
        if (r.level != level || (r.step != GuideHookRule::kAnyStep && r.step != iGuideStep)) continue;
        // The step moves before the actions run, so an Op::Step among them has the last word on
        // what nextGuide plays.
        if (r.next == GuideHookRule::Next::Set) iGuideStep = r.nextStep;
        if (r.next == GuideHookRule::Next::Plus) ++iGuideStep;
        Run(r.actions, 0);
        // nextGuide does not wait for a Later in the rule's actions; the delayed part runs after
        // the new step has begun.
        if (r.run) nextGuide();
    }
}

void GameGuide::shootBubble() {
    UI& panels = UI::Instance();
    // The old guide is closed before the rules run, so that a guide opened by a Shoot rule stays
    // up.
    if (panels.IsPanelOpen(UIPanelType::GuideMinPanel)) panels.ClosePanel();
    Hook(GuideHookRule::Event::Shoot);
}

void GameGuide::changeBubble() {
    CloseSmallGuides();
    Hook(GuideHookRule::Event::Swap);
}

void GameGuide::SkillOk() {
    Hook(GuideHookRule::Event::SkillOk);
}

void GameGuide::useSkill() {
    Hook(GuideHookRule::Event::UseSkill);
}

void GameGuide::OpenSkillUI() {
    // As with a swap, closing comes first; in the other order a small guide opened by the rule
    // would be closed again at once.
    CloseSmallGuides();
    Hook(GuideHookRule::Event::OpenSkillUI);
}

// Leaves open guides alone, as SkillOk and useSkill do; a rule that wants them gone needs a
// CloseSmall action.
void GameGuide::usedownSkill() {
    Hook(GuideHookRule::Event::DownSkill);
}

}  // namespace hexpop
