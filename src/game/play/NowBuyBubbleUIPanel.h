#pragma once
#include "game/play/NowBuyBubbleUIPanelBase.h"

namespace hexpop {

// The out-of-shots offer (panel NowBuyBubbleUI), opened when the shots have run out and by the
// HUD's buy-more-shots button: kShots shots for iBubblePrice diamonds (too few diamonds open the
// diamond shop instead), kShots shots after a rewarded video (offered while GameUI::adbuy), or
// none. Closing it while the level has no shots and none were given leads on to the lose screens
// (ResultScreens::Declined).
class NowBuyBubbleUIPanel : public NowBuyBubbleUIPanelBase {
public:
    static inline NowBuyBubbleUIPanel* panel = nullptr;
    static constexpr int kShots = 5;

    // Diamonds for kShots shots (a template setting).
    int iBubblePrice = 30;
    // Shots were given, by a purchase or a video.
    bool isBuy = false;

    UIPanelType GetUIPanelType() override { return UIPanelType::NowBuyBubbleUI; }
    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void PayBubbleClick() override;
    void VideoClick() override;
    void OnCloseButton() override;
    void OnExit() override;
    // The host's report after the video: the shots, without payment (once per offer).
    void AdReward();

private:
    void GiveShots();
    void CloseSelf();
    bool VideoOffered() const;
};

}  // namespace hexpop
