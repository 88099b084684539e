/*
 * Turns a pointer release into one shot and carries that shot to its place on the board. Update
 * reads the aim and, once a release passes its gates, Fire marches the whole path at once, so the
 * landing cell is known before the bubble moves. MovePos then opens the flight, FixedUpdate moves
 * the node and lets nearby bubbles react, and isMoveEnd tells the next ungated Update to call
 * disposeBubble. The plan stored by the march links these stages: the flight ends by its touch
 * point and the landing uses its cell.
 */
#include "game/shooting/ReadyBubble.h"

#include <cmath>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/shooting/BallIndex.h"

namespace hexpop {

namespace {

constexpr int kArrowAttributes = 14;
constexpr int kElfAttributes = 15;
// Colour kinds are the types up to this one.
constexpr int kLastColourType = 5;
constexpr const char* kBossKey = "HBoss";
// Sound throttle of every launcher sound (milliseconds).
constexpr int kSoundInterval = 300;

// An unknown key gives 0, so a caller can compare the result without a null test.
int TypeOf(const std::string& key) {
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(key);
    return k ? k->type : 0;
}

void Play(const char* key) {
    if (SoundController* s = SoundController::instance) s->playNow(key, false, kSoundInterval);
}

}  // namespace

// Screen offsets and world depth go into one length, and only x and y are kept: offsets 30 and 40
// with depth 10 give a length of about 51 and a direction of about (0.59, 0.78). With no camera or
// a length near zero the result is the zero vector, which AimCanFire then refuses because it does
// not rise.
eng::Vec3 ReadyBubble::AimDirection(eng::Vec2 pointer, eng::Vec3 launcher) {
    if (forcedAim) return *forcedAim;
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return {};
    const eng::Vec2 screen = cam->WorldToScreenPoint(launcher);
    const float dx = pointer.x - screen.x, dy = pointer.y - screen.y;
    const float depth = launcher.z - (cam->node() ? cam->node()->position().z : 0.0f);
    const float len = std::sqrt(dx * dx + dy * dy + depth * depth);
    if (len <= kNoAim) return {};
    return {dx / len, dy / len, 0};
}

// The screen limit is exclusive: at a height of 1000 a pointer at y 950 may still fire, and one at
// 951 may not.
bool ReadyBubble::AimCanFire(eng::Vec3 dir, eng::Vec2 pointer) {
    if (dir.y < kMinRise) return false;
    if (eng::World::Current().time().timeScale() <= 0) return false;
    return !(pointer.y > kTopOfScreen * eng::Screen::height());
}

bool ReadyBubble::WindowBlocksShooting() {
    return BoardHooks::Ask(BoardHooks::Get().PanelBlocksShooting, false);
}

eng::Vec2 ReadyBubble::AimPointer() {
    // Each of the three aim readers tests its own hook, so setting only one of them mixes its
    // value with the engine's input for the other two.
    if (const auto& f = BoardHooks::Get().AimPointer) return f();
    return eng::World::Current().input().pointerPosition();
}

bool ReadyBubble::AimHeld() {
    if (const auto& f = BoardHooks::Get().AimHeld) return f();
    return eng::World::Current().input().pointerHeld();
}

bool ReadyBubble::AimReleased() {
    if (const auto& f = BoardHooks::Get().AimReleased) return f();
    return eng::World::Current().input().pointerUp();
}

bool ReadyBubble::OnUiButton(eng::Vec2 pointer) {
    const eng::EventSystem* es = eng::EventSystem::current();
    return es && eng::EventSystem::ButtonFor(es->Raycast(pointer));
}

BubbleObj* ReadyBubble::Shot() const {
    return node()->GetComponent<BubbleObj>();
}

void ReadyBubble::Start() {
    isMoveEnd = false;
    canMove = false;
    m_speed = kMarkerSpeed;
    // The flag is static and so shared by all launchers; a new one starts with the boss hit
    // available.
    bjljian = true;
    // The first shot of a level would otherwise build the touch index from nothing at firing.
    if (BubbleSpawner* board = BubbleSpawner::Instance; board && board->BallParent) {
        eng::World::Current().GetSystem<BallIndex>().Sync(*board->BallParent.get());
    }
}

void ReadyBubble::Update() {
    // Every early return in this method also holds back the landing check at its end. FixedUpdate
    // has no such gates, so a flight can finish meanwhile; isMoveEnd stays set and the landing
    // follows once the gates open.
    if (WindowBlocksShooting()) return;
    if (FindPath::bpath2 || FindPath::bpath) return;
    // The pointer, or the keyboard's aim standing in for it.
    const bool released = AimReleased();
    const eng::Vec2 pointer = AimPointer();
    if (released && !move) direction = AimDirection(pointer, node()->position());

    if (WindowBlocksShooting()) return;
    const BoardHooks& hooks = BoardHooks::Get();
    if (BoardHooks::Ask(hooks.CheckOpenUI, false)) return;
    if (!BoardHooks::Ask(hooks.bGameStart, false)) return;
    if (BoardHooks::Ask(hooks.bUseSkill, false)) return;
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || board->gameMove) return;
    if (RemoveController* rc = RemoveController::Instance; rc && rc->bBoss3Change) return;

    if (AimHeld()) direction = AimDirection(pointer, node()->position());
    MapMoveSpawner* view = MapMoveSpawner::Instance;
    if (view && view->isQuick) isQuick = true;

    // A release refused below is dropped, not queued, because released is read afresh on each
    // update. Testing move keeps a bubble that is already fired from firing again.
    if (LevelManager::Instance().CheckBubble() && released && !move) {
        if (eng::Node* removing = board->RemoveParent.get(); removing && removing->ChildCount() > 0) return;
        if (board->isReadyMove) return;
        if (view && !view->isMoveEnd) return;
        if (isQuick) {
            if (view) view->isQuick = false;
            isQuick = false;
        }
        if (BoardHooks::Ask(hooks.GuideHoldsShot, false)) return;
        if (OnUiButton(pointer)) return;
        Fire(pointer);
    }
    // This stands outside the release branch because a flight ends on a later update than its
    // release. disposeBubble switches the behaviour off, so it runs once for a shot.
    if (move && checkCollision()) disposeBubble();
}

// The marker is looked up by name and created only when absent, so successive shots reuse one
// node.
eng::Node* ReadyBubble::MovePosMarker() {
    eng::World& w = eng::World::Current();
    eng::Node* n = w.Find("movepos");
    if (!n) n = eng::Node::Create("movepos", w.sceneRoot());
    return n;
}

void ReadyBubble::Fire(eng::Vec2 releasePoint) {
    BubbleSpawner& board = *BubbleSpawner::Instance;
    BubbleObj* shot = Shot();
    if (!shot) return;
    eng::Node* marker = MovePosMarker();
    moveObj = marker;
    marker->SetPosition(node()->position());
    direction = AimDirection(releasePoint, node()->position());
    // Leaving here, or at the failed march below, keeps move false and spends nothing, so the
    // player can release again.
    if (!AimCanFire(direction, releasePoint)) return;

    const int attributes = ShotMarch::Attributes(*shot);
    if (attributes == kArrowAttributes || attributes == kElfAttributes) {
        // Only the arrow's height rule and the elf's colour choice read the lowest row.
        BallIndex& index = eng::World::Current().GetSystem<BallIndex>();
        index.Sync(*board.BallParent.get());
        // Row numbers grow downwards, so the largest one is the lowest row. It must be known
        // before the march, which takes mrow as input for the arrow's height rule.
        index.ForEach([this](const BubbleObj& b) { mrow = std::max(mrow, b.mBubbleData.row); });
    }
    if (!CheckCollisionRowAndCol()) return;
    move = true;
    const float dt = static_cast<float>(eng::World::Current().time().deltaTime());
    // The marker moves one frame ahead: with a frame of 0.02 s and speed 20 it advances 0.4 of the
    // direction.
    marker->SetPosition(marker->position() + direction * (dt * m_speed));

    if (attributes == kArrowAttributes) {
        Play("skill_super_3");
        shot->addfx_mofajian_remove();
        shot->DelG_fx_mofa_light();
    } else if (attributes == kElfAttributes) {
        shot->DelG_fx_mofa_light();
    }
    // The shot is paid for only after the march has found a result, so a release with nowhere to
    // land costs no bubble.
    if (!FreeIceShot(*shot, board)) LevelManager::Instance().CutBubble();
    BoardHooks::Call(BoardHooks::Get().BubbleFire);
    BoardHooks::Call(BoardHooks::Get().GuideShootBubble);
    Play("b_shoot");
}

bool ReadyBubble::FreeIceShot(const BubbleObj& shot, const BubbleSpawner& board) const {
    return shot.skillbing && shot.ElementCount() <= 2 && board.skillBingCount != 3;
}

bool ReadyBubble::CheckCollisionRowAndCol() {
    BubbleSpawner& board = *BubbleSpawner::Instance;
    BubbleObj* shot = Shot();
    BallIndex& index = eng::World::Current().GetSystem<BallIndex>();
    // The march searches the index and not the nodes, so the index must match the board before Run
    // is called.
    index.Sync(*board.BallParent.get());
    const bool arrow = shot && ShotMarch::Attributes(*shot) == kArrowAttributes;
    const ShotMarch::Input in{node()->position(), direction, arrow, mrow, oldmovepos2};
    const ShotPlan plan = ShotMarch::Run(board, index, in);
    // An arrow may go on without a landing cell, because disposeBubble removes it before row and
    // col are used. Returning before the plan is stored leaves the earlier state untouched.
    if (!plan.stopped || (!arrow && !plan.hasCell)) return false;
    plan_ = plan;
    oldmovepos = plan.oldmovepos;
    oldmovepos2 = plan.oldmovepos2;
    _row = plan.touched.row;
    _col = plan.touched.col;
    if (plan.hasCell) {
        row = plan.cell.row;
        col = plan.cell.col;
    }
    StartCoroutine(MovePos());
    return true;
}

eng::Task ReadyBubble::MovePos() {
    nowPos = oldPos = node()->position();
    endpos = nowPos.xy();
    // The flight needs its own copy of the aim, since Update rewrites direction whenever the
    // pointer is held.
    targetDirection = direction;
    co_await eng::Wait(kFlightDelay);
    isMoveEnd = false;
    canMove = true;
}

void ReadyBubble::FixedUpdate() {
    if (isMoveEnd) {
        // The flight is over, so the single boss hit is made available again for the next arrow.
        bjljian = true;
        return;
    }
    if (!canMove) return;
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    oldPos = nowPos;
    // nowPos stays unfolded and runs straight on through the walls; only the drawn point is
    // folded. A step is 0.4 of the direction, so an aim of (0.6, 0.8) adds (0.24, 0.32).
    nowPos = nowPos + targetDirection / kFlightDivisor;
    starpos = endpos;
    endpos = ShotMarch::Fold(nowPos).xy();
    eng::Node* n = node();
    // No bubble was touched, so the flight ends on passing the height of the top row. The node
    // keeps the position of the step before.
    if (_row == -1) {
        if (endpos.y > board->GetSquarePosition(0, 0).y) {
            isMoveEnd = true;
        } else {
            n->SetPosition({endpos.x, endpos.y, kFlightZ});
        }
    } else {
        const eng::Vec2 t = board->GetSquarePosition(_row, _col).xy();
        // The march touched the bubble at plan_.p, so the flight ends there at the latest, even
        // where a fixed step would jump over the arrival circle beside a wall.
        const bool passed = nowPos.y >= plan_.p.y;
        if (eng::Vec2::Distance(endpos, t) > kArrive && !passed) {
            n->SetPosition({endpos.x, endpos.y, kFlightZ});
        } else {
            // The last full step may have gone too far, so the stop point is searched again from
            // oldPos, one step back, in hundredths of the direction. A full step is only about 40
            // of these; the limit just bounds the loop.
            for (int k = 0; k < kRefineLimit; ++k) {
                oldPos = oldPos + targetDirection / kRefineDivisor;
                if (eng::Vec2::Distance(ShotMarch::Fold(oldPos).xy(), t) <= kArrive) break;
                if (oldPos.y >= plan_.p.y) break;
            }
            isMoveEnd = true;
            const eng::Vec2 stop = ShotMarch::Fold(oldPos).xy();
            n->SetPosition({stop.x, stop.y, kFlightZ});
        }
    }
    ContactScan(*board);
}

// Calling this has a side effect: the first boss cell met by an arrow clears bjljian, so a second
// call in the same flight reports later boss cells without bskill.
std::vector<ReadyBubble::Contact> ReadyBubble::Contacts(const BubbleSpawner& board, eng::Vec2 at) {
    std::vector<Contact> out;
    BubbleObj* shot = Shot();
    eng::Node* ball = board.BallParent.get();
    if (!shot || !ball) return out;
    const bool arrow = ShotMarch::Attributes(*shot) == kArrowAttributes;
    for (size_t i = 0; i < ball->ChildCount(); ++i) {
        eng::Node* ch = ball->Child(i);
        if (!(eng::Vec2::Distance(ch->position().xy(), at) < kContactReach)) continue;
        BubbleObj* b = ch->GetComponent<BubbleObj>();
        if (!b || b == shot) continue;
        if (arrow) {
            if (b->mBubbleData.key == kBossKey) {
                out.push_back({b, 0, bjljian});
                bjljian = false;
                continue;
            }
            // Combos up to 4 score 250 a bubble, 5 to 9 score 375, and 10 or more score 500.
            const float f =
                board.Combo < kArrowComboMid ? 1.0f : (board.Combo < kArrowComboHigh ? 1.5f : 2.0f);
            out.push_back({b, static_cast<int>(kArrowScore * f), false});
        } else if (ShotMarch::Attributes(*b) == ShotMarch::kTouchPop) {
            out.push_back({b, 0, false});
        }
    }
    return out;
}

void ReadyBubble::ContactScan(const BubbleSpawner& board) {
    // Removals move bubbles out of the layer: the list is made before any of them runs.
    std::vector<std::pair<eng::Ref<BubbleObj>, Contact>> hits;
    for (const Contact& c : Contacts(board, endpos)) hits.emplace_back(c.bubble, c);
    const bool arrow = ShotMarch::Attributes(*Shot()) == kArrowAttributes;
    for (auto& [ref, c] : hits) {
        BubbleObj* b = ref.get();
        // An earlier removal in this loop may have taken this bubble too, hence the Ref and the
        // test.
        if (!b) continue;
        if (arrow && b->mBubbleData.key != kBossKey) {
            // isAddScore is raised only around the AddScore call, while isRemoveByJian must be set
            // before the removal below and stays set.
            b->isAddScore = true;
            b->AddScore(c.score);
            b->isAddScore = false;
            b->isRemoveByJian = true;
        }
        b->RemoveBubble(false, 0, c.bskill, true);
    }
}

bool ReadyBubble::disposeBubble() {
    BubbleSpawner& board = *BubbleSpawner::Instance;
    BubbleObj* shot = Shot();
    if (!shot) return false;
    node()->SetParent(board.BallParent.get(), true);
    SetEnabled(false);
    const int attributes = ShotMarch::Attributes(*shot);
    // An arrow never enters the grid: it is removed here and the queue advances at once.
    if (attributes == kArrowAttributes) {
        if (RemoveController* rc = RemoveController::Instance) rc->CheckRemove(shot, "");
        shot->RemoveBubble(false, 0, false, true);
        board.createReadyBubble();
        return true;
    }
    std::string mkey;
    // The colour is chosen before SetBubble, while the shot is not yet in the grid and cannot be
    // found there as its own neighbour.
    if (attributes == kElfAttributes) mkey = elfKey_ = MagicElfKey(board);
    // With an aim of (0.6, 0.8) the tween starts about (0.2, 0.27) beyond the stop point. That
    // lead can cross a wall, so the point is folded again.
    oldPos = oldPos + direction / kLandLeadDivisor;
    const eng::Vec3 e = ShotMarch::Fold(oldPos);

    // This is a copy: the landing cell is written into it for HitAnim, while the shot's own data
    // is left to SetBubble.
    BUBBLEDATA data = shot->mBubbleData;
    data.row = row;
    data.col = col;
    // A cell taken by the nearest-free rule ("G") or the side rule (a touch-pop bubble the
    // flight did not reach) loses its bubble to the shot.
    if (BubbleObj* there = board.GetBubble(row, col); there && there != shot)
        there->RemoveBubble(false, 0, false, true);
    shot->SetBubble(row, col);
    board.StartCoroutine(board.HitAnim(shot, data, e, mkey));
    // With a count from 1 to 3 an ice shot does not advance the queue here; at 0 or above 3 it
    // does, like an ordinary shot.
    const bool iceWaits = shot->skillbing && shot->ElementCount() <= 2 && board.skillBingCount >= 1 &&
                          board.skillBingCount <= 3;
    if (!iceWaits) board.createReadyBubble();
    return true;
}

// The colour is sought in three stages, each used only if the one before found none: the touched
// bubble, the neighbours of the landing cell, then the low rows of the board. The result is empty
// when all three fail.
std::string ReadyBubble::MagicElfKey(BubbleSpawner& board) {
    BubbleObj* shot = Shot();
    eng::Node* ball = board.BallParent.get();
    // A shot that reached the top row touched nothing, so the nearest other bubble stands in for
    // the touched one. The shot is already under the same parent and has to be skipped.
    if (_row == -1 || _col == -1) {
        bool any = false;
        float nearest = 0;
        const eng::Vec2 at = node()->position().xy();
        for (size_t i = 0; i < ball->ChildCount(); ++i) {
            const BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>();
            if (!b || b == shot) continue;
            const float d = eng::Vec2::Distance(ball->Child(i)->position().xy(), at);
            if (any && !(d < nearest)) continue;
            any = true;
            nearest = d;
            if (b->mBubbleData.row != -1) {
                _row = b->mBubbleData.row;
                _col = b->mBubbleData.col;
            }
        }
    }
    std::string mkey;
    if (const BubbleObj* b = board.GetBubble(_row, _col)) mkey = b->mBubbleData.key;
    if (mkey.empty() || TypeOf(mkey) > kLastColourType) {
        mkey.clear();
        for (const Cell& n : BubbleSpawner::GetAround(row, col)) {
            const BubbleObj* b = board.GetBubble(n.row, n.col);
            // There is no break, so the last matching neighbour decides.
            if (b && TypeOf(b->mBubbleData.key) <= kLastColourType) mkey = b->mBubbleData.key;
        }
    }
    if (mkey.empty()) {
        for (size_t i = 0; i < ball->ChildCount(); ++i) {
            const BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>();
            // With mrow at 20 this admits rows 10 and below. The last match in child order wins.
            if (b && b->mBubbleData.row > mrow - kElfRows && TypeOf(b->mBubbleData.key) <= kLastColourType) {
                mkey = b->mBubbleData.key;
            }
        }
    }
    return mkey;
}

}  // namespace hexpop
