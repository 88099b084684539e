#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A diamond row of the shop (template "Prefabs/UI/Parts/ChinaPaySon") selling "Bubble_GOLD" + n:
// its diamonds ("zhuanshi1"), the bonus "+" + "zhuanshi2" + "%" when there is one, the price and
// the first-purchase ribbon, hidden once the product was bought ("PAY" + key).
class ChinaPaySon : public eng::Behaviour {
public:
    static constexpr const char* kKeyBase = "Bubble_GOLD";
    static constexpr const char* kIconBase = "Img/shop/diamond_";

    std::string key;
    int indexiap = 0;

    // Shows product n; a row that does not read is logged and its buy button left without a key.
    void Init(int n);
    // The first-purchase ribbon.
    void Refresh();
};

}  // namespace hexpop
