#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

class BuyGoldSon;

// The store window of the global edition (window type BuyGoldUI; the domestic edition gets the
// shop window instead): the diamond balance and two tabs, the gem packs "Bubble_GOLD1".."5" and
// the packages "PACKAGE0199".."PACKAGE1999", a BuyGoldSon row each.
class BuyGoldUI : public BaseUI {
public:
    static inline BuyGoldUI* instance = nullptr;
    static constexpr int kGems = 1, kPackages = 2;
    static constexpr float kFirstRowY = 190, kRowPitch = 124;
    static constexpr double kTickSeconds = 1.0;

    int tab = kGems;

    EnumUIType GetUIType() override { return EnumUIType::BuyGoldUI; }
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnRelease() override;
    void OnDestroy() override;
    void ShowTab(int t);
    const std::vector<eng::Ref<BuyGoldSon>>& Rows() const { return rows_; }

private:
    void MakeRows(int page, const char* const* keys, int count, bool packages);
    void Refresh();
    std::vector<eng::Ref<BuyGoldSon>> rows_;
    double sinceTick_ = 0;
};

}  // namespace hexpop
