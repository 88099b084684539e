#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A row of the global edition's store window (template "Prefabs/UI/Parts/BuyGoldSon"): the
// product `PayKey`'s picture, its diamonds ("igold"), its bonus ("zhuanshi2" percent, when any)
// and its price on a pulsing buy button that starts the store purchase.
class BuyGoldSon : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Parts/BuyGoldSon";
    std::string PayKey;

    void Init(const std::string& key, const std::string& picture);
    void OnBuy();
};

}  // namespace hexpop
