#pragma once
#include "game/ui/BasePanel.h"

namespace hexpop {

// The 24-hour gift (panel type Reward24UI, from the map's 24-hour and novice buttons): the gift,
// the time left counting down each second, and the claim button, usable once a day has passed
// since the first start (Reward24). Claiming gives the gift and closes the panel; the map's
// 24-hour button goes with the gift (MapOffers::Reward24Shown).
class Reward24UIPanel : public BasePanel {
public:
    static inline Reward24UIPanel* panel = nullptr;
    static constexpr double kTickSeconds = 1.0;

    bool bGet = false;  // the claim button is usable

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;
    void OnClaim();
    void OnCloseButton();

private:
    void Refresh();
    double nextTick_ = 0;
};

}  // namespace hexpop
