#pragma once
#include <string>

#include "game/ui/BasePanel.h"

namespace hexpop {

// The special offers (panel type SaleAd2UI): the page of DataManager.sale_adKey ("First_Pay",
// "Live_Pack", "Any_Way_Pack_1".."Any_Way_Pack_3"), its button buying that product.
class SaleAd2UIPanel : public BasePanel {
public:
    static inline SaleAd2UIPanel* panel = nullptr;
    std::string key;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnExit() override;
    void OnCloseButton();
};

}  // namespace hexpop
