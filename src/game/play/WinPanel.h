#pragma once
#include "game/play/WinPanelBase.h"

namespace hexpop {

// The win panel (panel WinPanel) of the domestic edition, opened once the fireworks of a won
// level are over: the title, the level, the score, the star sequence and the next button; it
// records the win (InitGame::WInData, once per attempt). Next closes it into the map, or into an
// offer pack when one was chosen (openSale) and the edition shows packs.
class WinPanel : public WinPanelBase {
public:
    static inline WinPanel* panel = nullptr;
    // The offer choice: first passes of levels above kSaleFromLevel; lives above kSaleLives (or
    // infinite lives) with more than kSaleDiamonds diamonds offer nothing above kSaleBoosters
    // boosters.
    static constexpr int kSaleFromLevel = 30, kSaleLives = 10, kSaleDiamonds = 50, kSaleBoosters = 9;
    static constexpr const char* kSalePackPrefix = "Bubble_LB";

    UIPanelType GetUIPanelType() override { return UIPanelType::WinPanel; }
    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnNextBtn() override;
    void OnExit() override;

    // Chooses the offer pack after this win of `level` (a first pass or not): sets
    // DataManager::sale_adKey ("Bubble_LB" + the pack) and returns true, or clears it and returns
    // false.
    static bool openSale(int level, bool firstPass);

private:
    bool firstPass_ = false;
};

}  // namespace hexpop
