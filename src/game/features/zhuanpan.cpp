/*
 * Runs the wheel icon: Start removes it offline or connects its tap, and Update polls the token
 * count for the glow. RefreshAll reaches the current icon through the static action pointer for an
 * immediate update, while OpenWheel needs no icon at all.
 */
#include "game/features/zhuanpan.h"

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/features/LotteryWheel.h"
#include "game/ui/UI.h"

namespace hexpop {

void zhuanpan::Awake() {
    action = this;
}

void zhuanpan::OnDestroy() {
    if (action == this) action = nullptr;
}

void zhuanpan::Start() {
    if (!Util::CheckOnline()) {
        eng::Object::Destroy(node());
        return;
    }
    if (auto* b = node()->GetComponent<eng::Button>()) {
        // The listener holds a Ref and tests it at each tap, so it never calls through an empty
        // one.
        eng::Ref<zhuanpan> self(this);
        b->onClick.AddListener([self] {
            if (self) self->ClickOpenZhuanpan();
        });
    }
    RefreshGlow();
}

void zhuanpan::Update() {
    // Unscaled time keeps the glow current even while game time is slowed or stopped.
    const double now = node()->world()->time().unscaledTime();
    if (now < nextGlow_) return;
    nextGlow_ = now + kGlowSeconds;
    RefreshGlow();
}

void zhuanpan::RefreshGlow() {
    if (eng::Node* glow = node()->Find(kGlow))
        glow->SetActive(DataManager::Instance().bGooglePay && LotteryWheel::Tokens() > 0);
}

void zhuanpan::RefreshAll() {
    if (zhuanpan* z = action) z->RefreshGlow();
}

void zhuanpan::ClickOpenZhuanpan() {
    OpenWheel();
}

void zhuanpan::OpenWheel() {
    if (Util::GetbForced_guidance()) return;
    UI& ui = UI::Instance();
    // Keeps a repeated tap from opening a second wheel panel over the first.
    if (ui.GetTopPanelType() == UIPanelType::LotteryUI) return;
    ui.OpenPanel(UIPanelType::LotteryUI);
}

}  // namespace hexpop
