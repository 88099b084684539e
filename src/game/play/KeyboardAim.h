#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hexpop {

// Aiming and shooting from the keyboard, through the launcher and the guide line exactly as the
// pointer goes. Left and Right turn the aim (a press steps it, a held key sweeps after a moment;
// with Shift both are finer), Space or Up shoots. While the keyboard aims, the launcher and the
// guide read a pointer held on the aim line (as far out as the screen allows, off the HUD's
// buttons), and a shot key is a release there, so every gate of a real release applies. A
// pointer move or press gives the aim back to the pointer; a shot key with no keyboard aim fires
// where the pointer aims, or straight up when that aim could not fire. Everything is read from
// the frame's recorded input, so a replay plays a keyboard game back exactly.
class KeyboardAim : public eng::Behaviour {
public:
    static inline KeyboardAim* instance = nullptr;

    static constexpr float kStepDegrees = 1.0f;
    static constexpr float kFineStepDegrees = 0.2f;
    static constexpr float kSweepDegreesPerSecond = 50.0f;
    static constexpr float kFineSweepDegreesPerSecond = 8.0f;
    // A held key sweeps once it has been down this long (seconds).
    static constexpr float kSweepAfterSeconds = 0.25f;
    // Off the vertical at most (degrees): flatter aims never fire.
    static constexpr float kMaxDegrees = 72.0f;

    // What the launcher and the guide read in place of the pointer: its position, whether it is
    // held and whether it was released this frame. The plain pointer without a keyboard aim.
    static eng::Vec2 Pointer();
    static bool Held();
    static bool Released();

    // The keyboard holds the aim now, and its angle (degrees off the vertical, right positive).
    bool active();
    float degrees();
    // The screen point that stands for the keyboard's aim.
    eng::Vec2 AimPoint();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Brings the state up to the current frame (once a frame, whoever asks first).
    void Sync();
    void TakeOver();
    bool launcher(eng::Vec2& screen) const;

    long long frame_ = -1;
    bool active_ = false;
    bool fire_ = false;
    float degrees_ = 0;
    int heldFrames_[2] = {0, 0};
    // The last aim point and what it was made from.
    eng::Vec2 point_{};
    eng::Vec2 pointFrom_{-1, -1};
    float pointDegrees_ = -1000;
};

}  // namespace hexpop
