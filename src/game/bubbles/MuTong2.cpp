/*
 * Turns a mouse release into a tap at a world point and resolves it against the barrel this
 * component refers to. Tap passes three gates in turn: the board and view must be at rest, the
 * collider under the point must sit on this node, and the barrel must have its skill. Fullness
 * then decides between the purchase panel and changing the shot.
 */
#include "game/bubbles/MuTong2.h"

#include "engine/core/Camera.h"
#include "engine/core/Collider2D.h"
#include "engine/core/Input.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/World.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"
#include "game/core/Util.h"

namespace hexpop {

void MuTong2::Update() {
    if (!eng::Input::GetMouseButtonUp(0)) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vec3 p = cam->ScreenToWorldPoint(eng::Input::mousePosition());
    Tap({p.x, p.y});
}

void MuTong2::OpenBuyGangUI() {
    BoardHooks::Call(BoardHooks::Get().OpenBuyGangUI);
}

bool MuTong2::Tap(eng::Vec2 p) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    MapMoveSpawner* view = MapMoveSpawner::Instance;
    RemoveController* rc = RemoveController::Instance;
    if (!board || (rc && rc->IsRemoving()) || board->isReadyMove || (view && !view->isMoveEnd)) return false;
    eng::Collider2D* hit = eng::World::Current().GetSystem<eng::PhysicsWorld>().OverlapPoint(p);
    const BoardHooks& hooks = BoardHooks::Get();
    MuTong* barrel = mutong.get();
    // Update polls the shared mouse state, so other instances see the same release; comparing
    // nodes leaves the tap to the touched one.
    if (!board->ready_1 || !BoardHooks::Ask(hooks.bGameStart, false) || !hit || hit->node() != node() ||
        !barrel || !barrel->isSkill)
        return false;
    if (!barrel->IsFull()) {
        if (!board->isCanUseSkill() || Util::GetNowOpenUI()) return false;
        board->buyskillGang = barrel->node();
        BoardHooks::Call(hooks.SetGangType, barrel->mtIndex);
        // After a win the barrel and gang type are still recorded and the tap counts as handled,
        // but no panel opens.
        if (!BoardHooks::Ask(hooks.bWin, false)) {
            BoardHooks::Call(hooks.GuideOpenSkillUI);
            OpenBuyGangUI();
        }
        return true;
    }
    // Asked before UseSkill, so a refusal leaves the barrel's skill unspent.
    if (!board->isCanUseGanSkill(barrel->mtIndex)) return false;
    barrel->UseSkill();
    RemoveSound("skill_use");
    board->ChangeToSkill(barrel->mtIndex, barrel->juneng.get());
    return true;
}

}  // namespace hexpop
