#pragma once
#include "engine/core/Task.h"
#include "game/profile/ProfileHooks.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

// The window of a chain won to its end, over the last level's board: the levels won, the
// chain's score and the chains left today, and the chain's reward, paid once per drawn chain
// (DareChain::PayReward) and shown on the reward display. Its button starts another chain
// (always paid) while one is left today, else it leads to the map, as its close button does.
//
// Template parts (under "Panel"): "TipWinUITitle", "tiaozhan4", "tiaozhan3",
// "WinUILevelScoreText", "ScoreText", "CountText", "tiaozhan4Count", "EnterBtn" with
// "LoseUILevelRestartText" and "BuyImg", "CloseBtn".
class DareWinUI : public BaseUI {
public:
    static inline DareWinUI* action = nullptr;
    // Where the button's label goes when the price shows beside it.
    static constexpr float kPricedLabelX = -69, kPricedLabelY = 1;

    EnumUIType GetUIType() override { return EnumUIType::DareWinUI; }
    void OnStart() override;
    void OnRelease() override;
    void OnDestroy() override;

    // Pays the chain's reward (once) and shows what was paid.
    void Reward();
    void ClickStart();
    void _CloseDareUI();

    // What this window paid when it opened (empty when the chain was paid before).
    const RewardList& paid() const { return paid_; }

private:
    eng::Task CloseAfterPress();
    static void ToMap();

    RewardList paid_;
    bool leaving_ = false;  // a start, the shop or the map took over
};

}  // namespace hexpop
