#pragma once
#include "engine/core/Object.h"
#include "game/features/ChinaShopView.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The shop panel (panel type ChinaShop, template "Prefabs/UI/Panel/ChinaShop"): the shared body
// (ChinaShopView: gift packs, the item list, diamonds) opened on the tab the opener asked for,
// the rewarded-video button and the remove-ads product, shown while "IsClearAd" is 0.
class ChinaShopPanel : public BasePanel {
public:
    static inline ChinaShopPanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnResume() override;

    void InitUI();
    ChinaShopView* view() const { return view_.get(); }
    // The remove-ads button: its price, shown only until the product was bought.
    void RefreshRemoveAds();
    void OnCloseButton();

private:
    eng::Ref<ChinaShopView> view_;
};

}  // namespace hexpop
