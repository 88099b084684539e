/*
 * Plays a level from script commands by injecting pointer events into the game loop and running
 * frames until the game's own state shows the result. WaitForPlay comes first, then Run for each
 * command, and Finish lets the end of the level be recorded. Step advances the loop, notes a quit
 * and, during a shot, collects the bubbles being removed. Shoot leaves its report in `last_` and
 * the launcher's place in `launcher_`, from which State builds the JSON. Commands that cannot be
 * carried out explain themselves in `note`.
 */
#include "game/play/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/RemoveController.h"
#include "game/core/InitGame.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/play/GameUI.h"
#include "game/play/GuideWindow.h"
#include "game/play/PassLevel.h"
#include "game/play/ResultScreens.h"
#include "game/shooting/ReadyBubble.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// Release points stay this far inside the screen and below the top band where aiming stops.
constexpr float kEdge = 2.0f;
constexpr float kTopShare = 0.94f;
constexpr float kMaxReach = 4000.0f;
// Release points on a HUD button move toward the launcher by this share, at most this often.
constexpr float kButtonStepBack = 0.8f;
// Twenty steps of 0.8 leave about 1.2 % of the distance, so the point can come close to the
// launcher but never reaches it.
constexpr int kButtonSteps = 20;
// Frames within which a released shot shows that it left.
constexpr int kFireFrames = 6;
// Frames after a booster button's tap for its conversion of the front shot.
constexpr int kBoosterFrames = 12;

eng::InputEvent Pointer(eng::InputEvent::Type t, eng::Vec2 p) {
    eng::InputEvent e;
    e.type = t;
    e.x = p.x;
    e.y = p.y;
    return e;
}

// A missing parent counts as empty, so waiting for it to clear does not hang.
bool Empty(const eng::Ref<eng::Node>& n) {
    const eng::Node* p = n.get();
    return !p || p->ChildCount() == 0;
}

// Without a main camera the world x and y are passed on unconverted.
eng::Vec2 ToScreen(eng::Vec3 world) {
    const eng::Camera* cam = eng::Camera::main();
    return cam ? cam->WorldToScreenPoint(world) : eng::Vec2{world.x, world.y};
}

}  // namespace

// Goes from `s` along `d` up to the nearest limit. Each component of `d` is tested for its sign,
// which picks the edge it heads for and avoids dividing by zero. On a 720 by 1280 screen, from
// (360, 200) straight up, the reach is 0.94 * 1280 - 200 = 1003.2 and the point is (360, 1203.2).
eng::Vec2 ScriptRunner::ReleasePoint(eng::Vec2 s, eng::Vec2 d) {
    const float w = eng::Screen::width(), h = eng::Screen::height();
    float r = kMaxReach;
    if (d.x > 0) r = std::min(r, (w - kEdge - s.x) / d.x);
    if (d.x < 0) r = std::min(r, (s.x - kEdge) / -d.x);
    if (d.y > 0) r = std::min(r, (kTopShare * h - s.y) / d.y);
    if (d.y < 0) r = std::min(r, (s.y - kEdge) / -d.y);
    // A start already beyond a limit would give a negative reach and turn the direction round; at
    // least 1 keeps it forward.
    r = std::max(r, 1.0f);
    return {s.x + d.x * r, s.y + d.y * r};
}

bool ScriptRunner::Step() {
    if (quit_) return false;
    ++frames_;
    if (!loop_.step()) {
        // The quit is remembered, so later calls return false without touching the loop again.
        quit_ = true;
        return false;
    }
    // Tracked after the frame has run, so that what it moved under the removal parents is seen.
    if (tracking_) TrackRemovals();
    return true;
}

bool ScriptRunner::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        if (!Step()) return false;
    return true;
}

bool ScriptRunner::LevelOver() const {
    return PlayState::Won() || PlayState::Lost();
}

bool ScriptRunner::WaitForPlay(std::string& why) {
    auto started = [] {
        const BubbleSpawner* board = BubbleSpawner::Instance;
        // A build error also ends the wait, since play will not start then; it is reported as the
        // reason below.
        if (board && !board->BuildError().empty()) return true;
        const PassLevel* flow = PassLevel::action;
        return flow && flow->bGameStart && BubbleSpawner::IsWait;
    };
    bool ok = false, guideTapped = false;
    for (int i = 0; i <= kStartFrames; ++i) {
        if ((ok = started())) break;
        // The guide window that opens a level of the level list's window set waits for its
        // button, which a player taps.
        if (const GuideWindow* guide = GuideWindow::instance; guide && guide->opened() && !guideTapped) {
            // Tapped a single time, as the window may still be there in the frames after the tap.
            guideTapped = true;
            Tap(guide->ButtonScreenPoint());
            continue;
        }
        // The last pass just tests the condition again after the final frame, without running
        // another.
        if (i == kStartFrames || !Step()) break;
    }
    // Tested before `ok`, which is also true when the board failed to build.
    if (const BubbleSpawner* board = BubbleSpawner::Instance; board && !board->BuildError().empty()) {
        why = board->BuildError();
        return false;
    }
    if (!BubbleSpawner::Instance) {
        why = "the game scene has no board";
        return false;
    }
    if (!ok)
        why = quit_ ? "the game quit before play started" : "play did not start within a minute of game time";
    return ok;
}

// Adds the guide's permission to LauncherReady. Swap and Booster wait for LauncherReady alone, so
// they still work while a guide forbids shooting.
bool ScriptRunner::ReadyToShoot() const {
    if (const GameGuide* guide = GameGuide::Instance; guide && !guide->isCanShoot) return false;
    return LauncherReady();
}

bool ScriptRunner::LauncherReady() const {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    const PassLevel* flow = PassLevel::action;
    // Before play has started, or with no front bubble, nothing can be shot; the checks after this
    // one look for motion still going on.
    if (!board || !flow || !flow->bGameStart || !board->ready_1) return false;
    if (board->isReadyMove || board->gameMove || !Empty(board->RemoveParent)) return false;
    if (FindPath::bpath || FindPath::bpath2) return false;
    // The boss's rebuild keeps the launcher shut.
    if (const RemoveController* rc = RemoveController::Instance; rc && rc->bBoss3Change) return false;
    if (const MapMoveSpawner* view = MapMoveSpawner::Instance; view && !view->isMoveEnd) return false;
    UI& ui = UI::Instance();
    // An open panel blocks the launcher unless the topmost one is GuideMinPanel.
    return ui.GetPanelCount() == 0 || ui.GetTopPanelType() == UIPanelType::GuideMinPanel;
}

// Tells whether the board has come to rest. A finished level or a missing board counts as settled,
// so waits on this end there too.
bool ScriptRunner::Settled() const {
    if (LevelOver()) return true;
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return true;
    if (!Empty(board->RemoveParent) || !Empty(board->FallParent) || board->isReadyMove || board->isCheckMove)
        return false;
    // After a win the path flags are ignored and no longer hold up the result.
    if (!PassLevel::bWin && (FindPath::bpath || FindPath::bpath2)) return false;
    if (const MapMoveSpawner* view = MapMoveSpawner::Instance; view && !view->isMoveEnd) return false;
    if (const PassLevel* flow = PassLevel::action;
        flow && (!Empty(flow->AddAndCutObj) || flow->ElvesInFlight() > 0))
        return false;
    return true;
}

// Collects node ids frame by frame, because a bubble may stay under these parents for just a short
// time. Inserting an id again changes nothing, so a bubble seen in many frames counts once.
void ScriptRunner::TrackRemovals() {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    if (const eng::Node* fall = board->FallParent.get())
        for (size_t i = 0; i < fall->ChildCount(); ++i) fell_.insert(fall->Child(i)->id());
    if (const eng::Node* rm = board->RemoveParent.get())
        for (size_t i = 0; i < rm->ChildCount(); ++i) popped_.insert(rm->Child(i)->id());
}

// Press and release go into separate frames, so a tap takes two frames of game time.
void ScriptRunner::Tap(eng::Vec2 screen) {
    loop_.inject(Pointer(eng::InputEvent::Type::PointerDown, screen));
    Step();
    loop_.inject(Pointer(eng::InputEvent::Type::PointerUp, screen));
    Step();
}

void ScriptRunner::Shoot(const PlayScript::Command& c, std::string& note) {
    // The end of the level also stops the wait, so the note can name the real reason instead of a
    // timeout.
    if (!RunUntil([this] { return ReadyToShoot() || LevelOver(); }, kReadyFrames) || LevelOver()) {
        note = LevelOver() ? "the level is over" : "the launcher was not ready within 30 s of game time";
        return;
    }
    BubbleSpawner* board = BubbleSpawner::Instance;
    LevelManager& lm = LevelManager::Instance();
    BubbleObj* front = board->ready_1.get();
    if (!c.key.empty()) front = board->SetReadyKey(c.key);
    if (!front) {
        note = "there is no bubble to shoot";
        return;
    }
    // Degrees run from the positive x axis: 0 points right and 90 straight up.
    const double rad = c.degrees * 3.14159265358979323846 / 180.0;
    const eng::Vec2 dir{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad))};
    const eng::Vec3 at = front->node()->position();
    // The launcher aims exactly along the asked direction; the release point lies on it too.
    ReadyBubble::forcedAim = eng::Vec3{dir.x, dir.y, 0};
    const eng::Vec2 from = ToScreen(at);
    eng::Vec2 release = ReleasePoint(from, dir);
    // A release on a HUD button would be the button's: come nearer along the same line.
    for (int i = 0; i < kButtonSteps && ReadyBubble::OnUiButton(release); ++i)
        release = from + (release - from) * kButtonStepBack;

    const int shotsBefore = lm.iBubbleCount;
    // Held as Refs because the bubble may be destroyed while frames run; the tests below then see
    // null instead of a dangling pointer.
    eng::Ref<BubbleObj> shot(front);
    eng::Ref<ReadyBubble> launcher(front->node()->GetComponent<ReadyBubble>());
    popped_.clear();
    fell_.clear();
    // Switched on before the tap, so removals in the tap's own two frames are counted as well.
    tracking_ = true;
    Tap(release);
    const bool fired = RunUntil(
        [&] {
            const ReadyBubble* r = launcher.get();
            // Any of three signs will do: the launcher component moves, the shot count has
            // dropped, or the bubble is already gone.
            return (r && r->move) || lm.iBubbleCount < shotsBefore || !shot;
        },
        kFireFrames);
    // Cleared whether or not the shot left, otherwise the forced direction would also apply to
    // later shots.
    ReadyBubble::forcedAim.reset();
    if (!fired) {
        tracking_ = false;
        note = "the shot at " + std::to_string(c.degrees) + " degrees was not fired";
        return;
    }
    launcher_ = at.xy();
    ShotReport r;
    r.dir = dir;
    if (const ReadyBubble* rb = launcher.get()) {
        // The plan is copied now, since the component can vanish together with the bubble during
        // the wait below. A negative row means that no touched cell is known.
        const ShotPlan& plan = rb->Plan();
        if (plan.hasCell) r.landed = std::make_pair(plan.cell.row, plan.cell.col);
        if (plan.touched.row >= 0) r.touched = std::make_pair(plan.touched.row, plan.touched.col);
    }
    // The wait ends once the shot is resolved and the board has stayed settled for a few frames.
    int calm = 0;
    const int calmNeeded = lm.bflylevel ? kElfSettledFrames : kSettledFrames;
    for (int i = 0; i < kSettleFrames && !quit_; ++i) {
        const BubbleObj* b = shot.get();
        const ReadyBubble* rb = launcher.get();
        // A shot is resolved when it or its launcher component is gone, when it has collided, when
        // it has a row on the board, or when it is being removed or is falling.
        const bool resolved =
            !b || !rb || rb->checkCollision() || b->mBubbleData.row >= 0 || b->isRemove || b->isFall;
        // One unsettled frame sets the count back to 0, so the calm frames must follow each other
        // without a break.
        calm = resolved && Settled() ? calm + 1 : 0;
        if (calm >= calmNeeded) break;
        Step();
    }
    tracking_ = false;
    // A bubble seen under both parents counts as fallen. With 5 ids popped, 2 of them also in
    // `fell_`, the report says 3 popped and 2 fell.
    for (uint64_t id : fell_) popped_.erase(id);
    r.popped = static_cast<int>(popped_.size());
    r.fell = static_cast<int>(fell_.size());
    // Set just for fired shots; after a failed one the previous report stays.
    last_ = r;
}

void ScriptRunner::Run(const PlayScript::Command& c, std::string& note) {
    using T = PlayScript::Command::Type;
    switch (c.type) {
        case T::Shoot:
            Shoot(c, note);
            break;
        case T::Swap: {
            RunUntil([this] { return LauncherReady() || LevelOver(); }, kReadyFrames);
            const BubbleSpawner* board = BubbleSpawner::Instance;
            const BubbleObj* front = board ? board->ready_1.get() : nullptr;
            if (!front) {
                note = "there is no bubble to swap";
                return;
            }
            // The swap is asked for as a player would, by tapping the front bubble, and is over
            // when the ready bubbles stop moving.
            Tap(ToScreen(front->node()->position()));
            RunUntil([] { return BubbleSpawner::Instance && !BubbleSpawner::Instance->isReadyMove; },
                     kReadyFrames);
            break;
        }
        case T::Barrel: {
            const eng::Node* barrel =
                eng::World::Current().Find("Main Camera/MuTong" + std::to_string(c.barrel));
            if (!barrel) {
                note = "the level has no barrel " + std::to_string(c.barrel);
                return;
            }
            Tap(ToScreen(barrel->position()));
            RunUntil([this] { return Settled(); }, kReadyFrames);
            break;
        }
        case T::Booster: {
            RunUntil([this] { return LauncherReady() || LevelOver(); }, kReadyFrames);
            const GameUI* ui = GameUI::instance;
            // Booster numbers start at 1 and the HUD's list at 0, so booster 1 is entry 0 and a
            // number below 1 is not allowed.
            const eng::Node* button = ui ? ui->LSelectSkillObj[c.booster - 1].get() : nullptr;
            if (!button) {
                note = "the HUD has no booster button " + std::to_string(c.booster);
                return;
            }
            // The button lies on the canvas, so its position is converted by the canvas and not by
            // the camera.
            Tap(eng::Canvas::CanvasToScreen(button->position().xy()));
            // The conversion waits for the queue, testing it every 0.1 s.
            RunFrames(kBoosterFrames);
            break;
        }
        case T::Guide: {
            // A player reads the panel, then taps its done button.
            const bool ready = RunUntil(
                [] { return GuideMaxUIPanel::panel && GuideMaxUIPanel::panel->opened(); }, kReadyFrames);
            if (!ready) {
                note = "no large guide is open";
                return;
            }
            Tap(GuideMaxUIPanel::panel->ButtonScreenPoint());
            RunUntil([] { return !GuideMaxUIPanel::panel; }, kReadyFrames);
            break;
        }
        case T::Wait:
            // Seconds become frames at 60 per second, rounded to the nearest: 0.5 s gives 30
            // frames and 1.01 s gives 61.
            RunFrames(static_cast<int>(std::lround(c.seconds * 60)));
            break;
    }
}

// Lets the result reach the profile before the run ends. A level neither won nor lost passes
// through without waiting.
void ScriptRunner::Finish() {
    RunUntil(
        [] {
            if (!PlayState::Won()) return true;
            const BubbleSpawner* board = BubbleSpawner::Instance;
            const GameUI* ui = GameUI::instance;
            const bool challenge = LevelManager::Instance().iNowSelectLevelIndex > 10000;
            // A won level waits for the fireworks; one with an index up to 10000 must also have
            // its win shown by the HUD and recorded.
            return !board ||
                   (board->bFireworksDone && (challenge || (ui && ui->gameIsWin && InitGame::WinRecorded())));
        },
        kEndFrames);
    if (!PlayState::Lost()) return;
    UI& ui = UI::Instance();
    // The loss is not counted while the out-of-shots offer is still undecided, so an open offer is
    // closed first.
    if (ui.GetTopPanelType() == UIPanelType::NowBuyBubbleUI) ui.ClosePanel();
    RunUntil(
        [] {
            const ResultScreens* screens = ResultScreens::Current();
            return !screens || screens->lossCounted();
        },
        kEndFrames);
}

nlohmann::ordered_json ScriptRunner::State() const {
    return PlayState::Json(seed_, launcher_, last_);
}

}  // namespace hexpop
