#pragma once
#include "engine/core/Task.h"
#include "game/play/WinPanelDetail.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The win panel's shared part: its references, the next button, and the star sequence: after
// kStarsDelay each earned star in turn slams in with its sound and effect, kStarGap apart
// (kLastStarGap after the last), and then the next button grows in. With no star the button
// shows after kStarsDelay.
class WinPanelBase : public BasePanel {
public:
    static constexpr const char* fx_winui_starObj = "Prefabs/UI/Parts/fx_winui_starObj";
    // Star sequence (seconds) and the star's scales: it appears at kStarFrom, settles to
    // kStarSettle in kStarSettleSeconds (in-out sine) and to kStarEnd in kStarEndSeconds.
    static constexpr float kStarsDelay = 0.6f;
    static constexpr float kStarGap = 0.5f, kLastStarGap = 0.3f;
    static constexpr float kStarFrom = 1.6f;
    static constexpr float kStarSettle = 0.9f, kStarSettleSeconds = 0.2f;
    static constexpr float kStarEnd = 1.1f, kStarEndSeconds = 0.06f;
    static constexpr float kStarFxSeconds = 1.0f;
    // The next button grows from 0 through (1.2, 1.1) and 0.9 to 1.
    static constexpr float kNextGrowSeconds = 0.2f, kNextSettleSeconds = 0.06f;

    WinPanelDetail detail;

    void Start() override;
    virtual void InitUI() {}
    virtual void OnNextBtn() {}

    // Starts the star sequence for `stars` earned stars (clamped to 0..3).
    void PlayStars(int stars);
    // The next button has been shown (it takes taps from then on).
    bool nextShown() const { return nextShown_; }

protected:
    void HideNextButton();
    void ShowNextButton();

private:
    eng::Task StarSequence(int stars);
    void ShowStar(int k);
    bool nextShown_ = false;
};

}  // namespace hexpop
