#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Animator;
class Node;
}  // namespace eng

namespace hexpop {

// The 7-day gift (panel type SignReward7UI, motion DOWN): a tree with seven boxes, one opened a
// calendar day. The tree is a figure of three animated tracks (the stand-in of a skeletal
// animation, one Animator each): track 0 on the tree ("(N)day_static": the first N boxes open),
// track 1 on its crown ("static": the idle sway) and track 2 on its boxes ("(d)day": box d
// bursts open). When box d has opened its reward box pops up in front of it; a tap on a box
// claims the day. A press on a box shows the rewards of the day after today's claim. Offline a
// claim shows its rewards and credits nothing.
class SignReward7UIPanel : public BasePanel {
public:
    static inline SignReward7UIPanel* panel = nullptr;

    static constexpr int kDays = 7;
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr const char* logoimgsp = "Img/SigninUI/sign7_logo_en";
    static constexpr const char* kTipsBase = "par_7day_tips";
    static constexpr double kBoxAppearSeconds = 1.333;  // from a day's clip to its reward box
    static constexpr float kBoxTweenSeconds[3] = {0.2f, 0.2f, 0.1f};
    // The reward box's pop, in the figure's scale units (kBoxScaleUnit of them make the box's
    // picture size): first, second and final scale by day (days 1-4, 5, 6, 7).
    static constexpr float kBoxScales[4][3] = {{0.0071f, 0.0055f, 0.006f},
                                               {0.0081f, 0.0065f, 0.007f},
                                               {0.0091f, 0.0071f, 0.008f},
                                               {0.0101f, 0.0085f, 0.009f}};
    static constexpr float kBoxScaleUnit = 1.0f / 0.006f;
    // The preview's place: above the reward box, below it for day 7 (layout pixels).
    static constexpr float kPreviewAbove = 300, kPreviewBelowDay7 = 400;
    static constexpr float kLayoutWidth = 720;  // the screen's width the preview stays within
    static constexpr const char* kPreviewSprite = "Img/SigninUI/tip_bubble";
    static constexpr const char* kPreviewBelowSprite = "Img/SigninUI/tip_bubble_up";
    static constexpr float kPreviewSeconds = 3;      // iTimeClose: a claim's preview stays so long
    static constexpr double kOpenFlagSeconds = 1.0;  // bOpenReward7 stays after the close

    UIType GetUIType() override { return UIType::DOWN; }
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;
    void OnExit() override;

    void InitUI();
    // Every box's tap: claims today's day, whichever box it was (d names the box).
    void sign7(int d);
    // The press preview of day d: only the day whose hint shows (iLizi).
    void ClickSignShowBox(int d);
    void OnCloseButton();

    bool bshowbox = false;
    int iLizi = 0;
    float iTimeClose = 0;
    std::string sTime;

    // The box names that claim, Image11 and S_Image22 .. S_Image77, by day.
    static std::string BoxName(int d);

private:
    void PlayDay(int d);
    eng::Task ShowBoxLater(int d);
    void ShowLizi(int d);
    void ShowPreview(int d);
    void HidePreview();
    eng::Node* Part(const std::string& path) const;

    eng::Ref<eng::Animator> track_[3];
    std::array<eng::Ref<eng::Node>, kDays> rewardBox, rewardBox1;
    eng::Ref<eng::Node> closeButton_, preview_, tips_;
    bool b = true;               // the first clip end is still to be handled
    bool pressPreview_ = false;  // the preview shows for a press and goes with its release
};

}  // namespace hexpop
