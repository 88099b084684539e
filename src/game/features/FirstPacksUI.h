#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The first-purchase window (window type FirstPacksUI, from the map's first-purchase button): the
// gift the first store purchase earns (FirstPacks). Before a purchase its button
// ("FirstPacksBtn") leads to the diamonds, the shop window, and this window comes back when that
// one closes; after a purchase the button reads "FirstPacksClaim" and gives the gift once, then
// the window closes; a gift already taken greys the button ("FirstPacksTaken").
class FirstPacksUI : public BaseUI {
public:
    static inline FirstPacksUI* instance = nullptr;
    static constexpr double kTickSeconds = 1.0;

    EnumUIType GetUIType() override { return EnumUIType::FirstPacksUI; }
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnRelease() override;
    void OnDestroy() override;
    void lingqu();

private:
    void Refresh();
    double sinceTick_ = 0;
};

}  // namespace hexpop
