#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The buy-lives window of the global edition (window type BuyLivesUI; the domestic edition has
// the panel BuyLivesChinaUI): the lives and the time to the next one, counted once a second
// with 5 as the most lives, and a refill to full for kLivePrice diamonds. With too few diamonds
// the store window opens and this window comes back after it; full lives or infinite lives
// grey the refill, which would add nothing.
class BuyLivesUI : public BaseUI {
public:
    static inline BuyLivesUI* instance = nullptr;
    static constexpr int kLivePrice = 25;  // diamonds
    static constexpr int kMaxLives = 5;
    static constexpr double kTickSeconds = 1.0;

    EnumUIType GetUIType() override { return EnumUIType::BuyLivesUI; }
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnRelease() override;
    void OnDestroy() override;
    void OnBuy();
    // Lives are missing and no infinite lives run.
    static bool RefillAddsLives();

private:
    void Refresh();
    double sinceTick_ = 0;
};

}  // namespace hexpop
