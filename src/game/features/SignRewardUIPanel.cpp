/*
 * Hosts the 31-day board as a panel: Start gives the board its way to close and has it built, or
 * shows the offline notice and closes at once.
 */
#include "game/features/SignRewardUIPanel.h"

#include "engine/core/Node.h"
#include "game/core/Util.h"
#include "game/features/SignInMap.h"
#include "game/features/SignRewardBoard.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "SignRewardUIPanel";
}

SignRewardBoard* SignRewardUIPanel::board() const {
    return board_.get();
}

void SignRewardUIPanel::Awake() {
    panel = this;
}

void SignRewardUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void SignRewardUIPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Button("btnClose", [this] { OnCloseButton(); });
    if (!Util::CheckOnline()) {
        SignInMap::OfflineNotice();
        OnCloseButton();
        return;
    }
    eng::Node* n = b.Node("board");
    board_ = n ? n->GetComponent<SignRewardBoard>() : nullptr;
    if (!board_) return;
    // Set before Build, so the board can already close the panel when its claim button is bound.
    board_->Close = [this] { OnCloseButton(); };
    board_->Build();
}

void SignRewardUIPanel::OnCloseButton() {
    // ClosePanel names no panel, so this one must be on top and not yet leaving; the board's
    // delayed close then cannot shut another type of panel.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::SignRewardUI)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
