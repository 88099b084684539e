#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Node;
}

namespace hexpop {

// The lottery wheel panel (panel type LotteryUI): eight prize segments on a wheel, the spin
// button with its price, the token row of the Google Play edition and the refresh button. The
// rules are LotteryWheel's: a spin pays, draws and credits in one profile operation when the
// button is pressed; the wheel's three-stage turn then only shows the stored result, and its end
// shows the prize on the reward display. The panel does not close while the wheel turns. Without
// a network date (Util.CheckOnline) it closes as soon as it opens.
class LotteryUIPanel : public BasePanel {
public:
    static inline LotteryUIPanel* panel = nullptr;

    static constexpr const char* kSegmentTemplate = "Prefabs/UI/Parts/ZhuanpanSeg";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr float kSegmentRadius = 160;  // layout px from the wheel's centre
    static constexpr float kSegmentDegrees = 45;
    // The turn: to -2520 degrees in 2.5 s (in-quad), to -45 x (8 - segment) - 745 in 1.2 s
    // (out-quad), to -45 x (8 - segment) - 1 in 0.8 s (in-out sine).
    static constexpr float kFirstTurnDegrees = -2520, kFirstTurnSeconds = 2.5f;
    static constexpr float kSecondTurnOffset = -745, kSecondTurnSeconds = 1.2f;
    static constexpr float kLastTurnOffset = -1, kLastTurnSeconds = 0.8f;
    static constexpr double kEndSoundSeconds = 3.0;  // "ui_wheel_rot_end_1" after the start
    static constexpr float kPointerTickDegrees = 14, kPointerTickSeconds = 0.09f;
    static constexpr double kFingerIdleSeconds = 3.0;  // the hint comes back after this idle time

    // A spin may start (idle); a spin is running.
    bool bStart = true;
    bool bruning = false;
    std::string sTime;
    int iZhuanpanFreeCount = 0;   // tokens shown
    int iZhuanpanClickCount = 0;  // the next spin's tier
    int Resutl = -1;              // the winning segment, 0..7
    int iRewardID = 0, iRewardInumber = 0;
    bool ifinger = true;      // the pointing finger is shown
    double ifingercount = 0;  // idle seconds since the finger went

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;
    bool AllowBackKey() override { return !bruning; }

    void InitUI();
    void OnS_Button();
    void OnResBtn();
    void OnCloseButton();
    // The wheel has stopped: the prize (credited when the spin started) is shown.
    void Over();
    // Fills the eight segments from the layout.
    void ShowSegments();
    // The price area: a token, or the tier's price.
    void ResFreeCount();
    // The won marks; all eight won starts a new layout.
    void LoadOld();
    // The token row and the tier (Addlvye, a spin).
    void RefreshTokens();

    eng::Node* Wheel() const { return disc_.get(); }

private:
    void Turn(int segment);
    eng::Task EndSound();
    void TickPointer();

    eng::Ref<eng::Node> disc_, pointer_, finger_;
    int lastSector_ = 0;
};

}  // namespace hexpop
