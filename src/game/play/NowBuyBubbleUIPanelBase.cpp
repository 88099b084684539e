/*
 * Looks up the offer's price text and buttons and routes taps to the virtual handlers, with close
 * and give-up sharing one; InitUI runs last, once detail is filled.
 */
#include "game/play/NowBuyBubbleUIPanelBase.h"

#include "engine/core/Button.h"
#include "engine/core/Text.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void NowBuyBubbleUIPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::NowBuyBubbleUI));
    detail.price = b.Text("bg/btnBuy/price");
    detail.buy = b.Button("bg/btnBuy", [this] { PayBubbleClick(); });
    detail.video = b.Button("bg/btnVideo", [this] { VideoClick(); });
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnGiveUp", [this] { OnCloseButton(); });
    InitUI();
}

}  // namespace hexpop
