#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A diamond bag button (template "Prefabs/UI/Parts/DiamondPackagBtn"): index 1..5 sells
// "PACKAGE0199", "PACKAGE299", "PACKAGE699", "PACKAGE999" or "PACKAGE1999" through the host, showing
// its diamonds and price.
class DiamondPackagBtn : public eng::Behaviour {
public:
    static constexpr const char* kKeys[] = {"PACKAGE0199", "PACKAGE299", "PACKAGE699", "PACKAGE999",
                                            "PACKAGE1999"};
    static constexpr int kCount = 5;

    int index = 0;

    void Awake() override;
    void Init(int i);
    // The product of `index`, or "" outside 1..5.
    std::string Key() const;
    void buyPackag();
};

}  // namespace hexpop
