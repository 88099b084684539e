/*
 * Animates a banner in, calls the OnShown hook of the concrete banner, then starts the coroutine
 * that closes the panel after its time.
 */
#include "game/play/TipPanelBase.h"

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void TipPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(GetUIPanelType()));
    b.Label("bg/title", textKey_);
    if (eng::Node* band = b.Node("bg")) {
        band->SetLocalScale(eng::Vec3{0, 1, 1});
        eng::DOScale(band, eng::Vec3{1, 1, 1}, kGrowSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(band);
    }
    if (eng::Node* label = b.Node("bg/title")) {
        label->SetLocalScale(kLabelFrom);
        eng::DOScale(label, 1.0f, kGrowSeconds)
            ->SetDelay(kGrowSeconds)
            ->SetEase(eng::Ease::OutBack)
            ->SetTarget(label);
    }
    OnShown();
    StartCoroutine(CloseLater());
}

eng::Task TipPanelBase::CloseLater() {
    co_await eng::Wait(seconds_);
    const UIPanelType me = GetUIPanelType();
    // Waits as long as another panel lies on top, because ClosePanel takes no target; exiting()
    // then skips a panel that is already closing.
    co_await eng::Until([me] { return UI::Instance().GetTopPanelType() == me; });
    if (!exiting()) UI::Instance().ClosePanel();
}

}  // namespace hexpop
