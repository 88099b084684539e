#pragma once
#include "game/ui/BasePanel.h"

namespace hexpop {

// Confirming a new item list for 25 diamonds (panel type okbuyPanel), from either shop screen.
// OK refreshes (ChinaShopList::PaidRefresh) and closes; with too few diamonds it closes and the
// shop shows its diamonds, changing nothing.
class okbuyPanel : public BasePanel {
public:
    static inline okbuyPanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnOk();
    void OnCloseButton();
};

}  // namespace hexpop
