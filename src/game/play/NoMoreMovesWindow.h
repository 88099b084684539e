#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The notice that opens a level of the simple level list's window set (window "NoMoreBubbles",
// "Windows/NoMoreMovesWindow"), where the domestic edition shows the start banner: the band fades
// in while it widens, the "Ready" word fades in and shrinks away, the band narrows; then the
// guide window opens and the notice goes. Opening it applies the free boosters of failure
// assistance, as the start banner does. Children: "popup" holding "Ready".
class NoMoreMovesWindow : public eng::Behaviour {
public:
    // Seconds of the timeline.
    static constexpr float kPopupFadeIn = 1.0f, kPopupGrow = 0.5f;
    static constexpr float kReadyFadeIn = 0.25f, kReadyHold = 0.3f, kReadyShrink = 0.25f;
    static constexpr float kPopupHold = 0.3f, kPopupShrink = 0.15f;
    static constexpr float kSeconds =
        kPopupGrow + kReadyFadeIn + kReadyHold + kReadyShrink + kPopupHold + kPopupShrink;

    void Start() override;
    bool finished() const { return finished_; }

private:
    void ReadyStep();
    void CloseStep();
    void Finish();

    eng::Ref<eng::Node> popup_, ready_;
    bool finished_ = false;
};

}  // namespace hexpop
