/*
 * Turns a left press into a swap of the shot queue. Update drops presses that land on the user
 * interface, converts the rest to world space with the main camera and hands them to Press, which
 * looks for this control among the colliders there.
 */
#include "game/board/ChangeBubble.h"

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Collider2D.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"

namespace hexpop {

void ChangeBubble::Update() {
    if (!eng::Input::GetMouseButtonDown(0)) return;
    const eng::Vec2 screen = eng::Input::mousePosition();
    if (const eng::EventSystem* es = eng::EventSystem::current(); es && es->Raycast(screen)) return;
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    Press(cam->ScreenToWorldPoint(screen).xy());
}

bool ChangeBubble::Press(eng::Vec2 p) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return false;
    for (const eng::Collider2D* c : eng::World::Current().GetSystem<eng::PhysicsWorld>().OverlapPointAll(p)) {
        for (const eng::Node* n = c->node(); n; n = n->parent()) {
            // Climbing the parents accepts colliders on child nodes; returning at the first match
            // keeps overlapping colliders from swapping twice.
            if (n != node()) continue;
            board->ChangeBubble();
            return true;
        }
    }
    return false;
}

}  // namespace hexpop
