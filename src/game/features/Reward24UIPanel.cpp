/*
 * Shows a timed gift and lets the player take it. Start draws the gift once, while Refresh brings
 * the button, its label and the waiting time up to date, first from Start and then once a second
 * from OnUpdate. OnClaim relies on bGet from the latest Refresh.
 */
#include "game/features/Reward24UIPanel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/features/OfferScreens.h"
#include "game/features/Reward24.h"
#include "game/profile/Lives.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "Reward24UIPanel";
}

void Reward24UIPanel::Awake() {
    panel = this;
}

void Reward24UIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void Reward24UIPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Label("bg/title", "Reward24Title");
    b.Label("bg/message", "Reward24Text");
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnGet", [this] { OnClaim(); });
    try {
        // Kept out of Refresh because ShowGift adds new tiles on each call, and they would pile up
        // every second.
        OfferScreens::ShowGift(b.Node("bg/gift"), Reward24::Gift(), kOwner);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(kOwner) + ": " + e.what());
    }
    Refresh();
}

void Reward24UIPanel::OnUpdate() {
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + kTickSeconds;
    Refresh();
}

void Reward24UIPanel::Refresh() {
    const PanelBind b(node(), kOwner);
    bGet = Reward24::CanClaim();
    const bool taken = Reward24::Taken();
    b.Label("bg/btnGet/Text", taken ? "Reward24Taken" : "Reward24Btn");
    OfferScreens::SetUsable(b.Node("bg/btnGet"), bGet);
    // The wait block belongs to just one of three states: not taken and too early. When the gift
    // is ready or taken it is hidden, and its text is no longer updated.
    if (eng::Node* wait = b.Node("bg/wait")) wait->SetActive(!taken && !bGet);
    if (!taken && !bGet) {
        b.Label("bg/wait/label", "Reward24Wait");
        if (eng::Text* t = b.Text("bg/wait/Time"))
            t->SetText(Lives::FormatInfinite(static_cast<int>(Reward24::SecondsLeft())));
    }
}

void Reward24UIPanel::OnClaim() {
    // bGet can be about a second old, so Claim may still refuse.
    if (exiting() || !bGet) return;
    try {
        if (!Reward24::Claim()) return;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(kOwner) + ": the gift was not given: " + e.what());
        // After an error the panel stays open and the player can press again; it closes once Claim
        // has returned true.
        return;
    }
    OnCloseButton();
}

void Reward24UIPanel::OnCloseButton() {
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::Reward24UI)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
