/*
 * Hosts the 31-day board in a window: it finds the board, gives it the window's rules and its way
 * to close, and has it built for today if the player is online.
 */
#include "game/features/SignRewardUI.h"

#include "engine/core/Node.h"
#include "game/core/Util.h"
#include "game/features/SignBoard31.h"
#include "game/features/SignInMap.h"
#include "game/features/SignRewardBoard.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "SignRewardUI";
}

SignRewardBoard* SignRewardUI::board() const {
    return board_.get();
}

void SignRewardUI::Awake() {
    BaseUI::Awake();
    action = this;
}

void SignRewardUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void SignRewardUI::OnStart() {
    const PanelBind b(node(), kOwner);
    eng::Node* close = b.Node("Panel/CloseBtn");
    b.Button("Panel/CloseBtn", [this] { CloseUI(); });
    eng::Node* n = b.Node("Panel/board");
    board_ = n ? n->GetComponent<SignRewardBoard>() : nullptr;
    if (!board_) return;
    board_->bWindow = true;
    board_->Close = [this] { CloseUI(); };
    // Returns before the close button can be hidden, so an offline player can still leave.
    if (!Util::CheckOnline()) return SignInMap::OfflineNotice();
    board_->Build();
    // With the button hidden, the board's own Close call after a claim shuts the window.
    if (close && !SignBoard31::ClaimedToday()) close->SetActive(false);
}

}  // namespace hexpop
