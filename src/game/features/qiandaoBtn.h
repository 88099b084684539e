#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The map's 31-day board button (template "Prefabs/UI/Parts/SignBtn31"): a tap opens the board
// while the map character stands and the device is online; in the English iOS edition its
// image shows the English picture (Spen).
class qiandaoBtn : public eng::Behaviour {
public:
    static constexpr const char* Spen = "Img/SigninUI/map_sign31_en";

    void Start() override;
    void ClickSign31();
};

}  // namespace hexpop
