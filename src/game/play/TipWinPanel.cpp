/*
 * Spawns the completion effect when the win banner shows and lets the board's bubbles fall when it
 * exits.
 */
#include "game/play/TipWinPanel.h"

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/board/BubbleSpawner.h"

namespace hexpop {

void TipWinPanel::Awake() {
    panel = this;
}

void TipWinPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void TipWinPanel::OnShown() {
    eng::Node* parent = node()->parent();
    // Parented outside the panel, the effect can outlive it: 8 seconds against the banner's 1.3.
    if (eng::Node* fx = eng::Instantiate(fx_completeObj, parent ? parent : node())) {
        fx->SetLocalPosition({0, 0, 0});
        eng::Object::Destroy(fx, kEffectSeconds);
    }
}

void TipWinPanel::OnExit() {
    if (BubbleSpawner* board = BubbleSpawner::Instance) board->WinFallBubble();
}

}  // namespace hexpop
