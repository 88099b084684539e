#pragma once
#include <functional>

namespace eng {
class Node;
}

namespace hexpop {

// The HUD's small animations, each a tween sequence on its own node (killed with it).
class HudAnimation {
public:
    // Score pop-up: pops in from nothing after a pause and rises; the barrel variant starts at
    // the barrels' height and pops sooner.
    static void BubbleScore(eng::Node* popup, bool isMuTong);
    static constexpr float kBarrelPopupY = -3.75f, kBarrelPopupRiseY = -3.25f;
    // One digit of a pop-up fades out.
    static void BubbleScoreNumber(eng::Node* digit, bool isMuTong);
    // The combo banner slides in from the right, settles, and slides back after a second;
    // then it is hidden and onEnd runs.
    static void ComboMoveAni(eng::Node* banner, std::function<void()> onEnd);
    // A button that pulses for as long as it lives.
    static void CreateButton(eng::Node* button);
    // A number that pulses for as long as it lives.
    static void Pulse(eng::Node* n);
    // A game text of type iType appears and animates; it is destroyed when its sequence ends.
    static void GameText(eng::Node* text, int iType);
    // The low-shots tip slides in, waits and slides out; then it is hidden.
    static void TipSlide(eng::Node* tip);
};

}  // namespace hexpop
