#pragma once
#include "engine/core/Object.h"
#include "game/features/ChinaShopView.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

// The shop window (window type ChinaShopUI, template "Prefabs/UI/ChinaShopUI"): the panel's
// three tabs on the same keys and rules (ChinaShopView), without the video and remove-ads.
class ChinaShopUI : public BaseUI {
public:
    static inline ChinaShopUI* instance = nullptr;

    EnumUIType GetUIType() override { return EnumUIType::ChinaShopUI; }
    void OnAwake() override;
    void OnStart() override;
    void OnRelease() override;
    void OnDestroy() override;

    ChinaShopView* view() const { return view_.get(); }

private:
    eng::Ref<ChinaShopView> view_;
};

}  // namespace hexpop
