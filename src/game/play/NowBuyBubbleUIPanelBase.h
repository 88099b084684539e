#pragma once
#include "game/play/NowBuyBubbleUIPanelDetail.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The out-of-shots offer's shared part: buy with diamonds, watch a video, and decline (the close
// and give-up buttons).
class NowBuyBubbleUIPanelBase : public BasePanel {
public:
    NowBuyBubbleUIPanelDetail detail;

    void Start() override;
    virtual void InitUI() {}
    virtual void PayBubbleClick() {}
    virtual void VideoClick() {}
    virtual void OnCloseButton() {}
};

}  // namespace hexpop
