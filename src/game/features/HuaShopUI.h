#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

class BuyHuaObj;

// The flower shop: the current period's items (BuyHuaObj rows) and the two balances it is paid
// from. It checks the period when it opens (a closed garden sends the player to the map) and
// follows every change of the flower coins while open. Closing it leads the tutorial on.
class HuaShopUI : public BaseUI {
public:
    static inline HuaShopUI* action = nullptr;
    static constexpr float kRowPitch = 150;
    static constexpr float kFirstRowY = 250;

    EnumUIType GetUIType() override { return EnumUIType::HuaShopUI; }
    void OnStart() override;
    void OnRelease() override;
    void OnDestroy() override;

    void Refresh();
    int RowCount() const { return static_cast<int>(rows_.size()); }
    BuyHuaObj* Row(int i) const;

private:
    std::vector<eng::Ref<BuyHuaObj>> rows_;
};

}  // namespace hexpop
