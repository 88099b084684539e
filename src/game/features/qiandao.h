#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace eng {
class Node;
}

namespace hexpop {

// The map's weekly sign-in button (template "Prefabs/UI/Parts/SignBtnWeekly"): its label, and
// while today's weekly day is open (SignInMap::WeeklyMarksShown) its glow `guan`, its dot `Dian`
// and a pulse; a tap opens the weekly sign-in window (SignInMap::ClickGoogleSigninUI).
class qiandao : public eng::Behaviour {
public:
    static constexpr const char* kTextKey = "signinText2";
    // The pulse: squeezed, then stretched, both with an in-out sine, again and again.
    static constexpr eng::Vec3 kPulseA{0.94f, 1.06f, 1}, kPulseB{1.06f, 0.94f, 1};
    static constexpr float kPulseASeconds = 1.0f, kPulseBSeconds = 1.2f;

    void Start() override;
    void Update() override;
    bool marksShown() const { return shown_; }

    // Starts the pulse on `n` (the weekly button's, also used by other map buttons that pulse
    // alike); the sequence, killed with the node.
    static eng::TweenPtr Pulse(eng::Node* n);

private:
    void ShowMarks(bool on);
    eng::Ref<eng::Node> guan, Dian;
    eng::TweenPtr pulse_;
    bool shown_ = false;
};

}  // namespace hexpop
