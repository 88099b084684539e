#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A buy button of a store product: a tap starts the purchase of `key` through the host
// (PayManager.Pay, which ignores a second request within five seconds).
class BuyGem : public eng::Behaviour {
public:
    std::string key;

    void Awake() override;
    void BuyGems();
};

}  // namespace hexpop
