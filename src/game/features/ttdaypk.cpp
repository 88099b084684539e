/*
 * Decides whether the challenge button may stay on the map, then keeps its glow and visibility
 * current. Start removes it or runs CheckGuang once and hands the later checks to a coroutine. The
 * static action pointer also serves as a flag for the current button: CheckOnline clears it before
 * destroying the node, and the other steps stop when it no longer points here.
 */
#include "game/features/ttdaypk.h"

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/features/DareChain.h"
#include "game/features/HuaMapButton.h"
#include "game/core/InitGame.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"
#include "game/core/Util.h"

namespace hexpop {

void ttdaypk::Start() {
    if (InitGame::bChinaVersion) {
        eng::Object::Destroy(node());
        return;
    }
    action = this;
    CheckOnline();
    // CheckOnline reports a removal only by clearing action. Without this test Start would go on
    // wiring a node that is being destroyed.
    if (action != this) return;
    CheckGuang();
    // CheckGuang may just have hidden the node, in which case no coroutine is started.
    if (node()->activeInHierarchy()) StartCoroutine(UpdateCheckGuang());
    const PanelBind b(node(), "ttdaypk");
    b.Label("zhuanpantext2", "tiaozhan1");
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { ClickOpenttdaypk(); });
}

void ttdaypk::OnDestroy() {
    if (action == this) action = nullptr;
}

void ttdaypk::CheckOnline() {
    if (Util::CheckOnline()) return;
    if (action == this) action = nullptr;
    eng::Object::Destroy(node());
}

void ttdaypk::CheckGuang() {
    if (action != this || !node()->activeInHierarchy()) return;
    eng::Node* glow = node()->FindChild("fx_bglight");
    eng::Node* dot = node()->FindChild("Dian");
    const bool show = DareChain::Exists() && !DareChain::DayUsed();
    if (glow) glow->SetActive(show);
    if (dot) dot->SetActive(show);
    // Hiding is final as far as this class goes: an inactive node makes CheckGuang return early
    // and ends the coroutine's loop.
    if (!show) HideButton();
}

void ttdaypk::HideButton() {
    if (auto* button = node()->GetComponent<eng::Button>()) button->SetInteractable(false);
    node()->SetActive(false);
}

void ttdaypk::ClickOpenttdaypk() {
    // Asked again at the tap, since the last timed check may be up to 10 seconds old.
    if (DareChain::DayUsed()) {
        HideButton();
        return;
    }
    if (!HuaMapButton::MapIdle()) return;
    UIManager::Instance().OpenUI(EnumUIType::DareUI);
}

eng::Task ttdaypk::UpdateCheckGuang() {
    co_await eng::Wait(kFirstCheckSeconds);
    while (action == this && node()->activeInHierarchy()) {
        CheckGuang();
        co_await eng::Wait(kCheckSeconds);
    }
}

}  // namespace hexpop
