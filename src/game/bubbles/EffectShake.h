#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace hexpop {

// A short shake of the board camera's picture. The camera's node is offset once the frame's
// logic is done (LateFrame) and put back before the next frame's logic starts (FrameBegin), so
// the view's own moves, the aim and every rule that reads the camera see it at rest, and a
// shake never leaves the camera displaced. Runs on scaled game time: a pause holds it.
class EffectShake : public eng::WorldSystem {
public:
    struct Shake {
        eng::Vec2 amount;    // peak offset, x and y (world units)
        float rotation = 0;  // peak turn (degrees)
        float distance = 0;  // depth pull; the orthographic view shows no depth, so unused
        float speed = 0;     // oscillation (radians per second)
        float decay = 0;     // seconds until the shake has faded out
    };

    // Shakes the main camera (a running shake starts over); nothing without a camera.
    static void Play(const Shake& s);
    void Start(eng::Node* target, const Shake& s);

    bool Active() const { return static_cast<bool>(target_); }
    // The offset applied now (zero between FrameBegin and LateFrame and when at rest).
    eng::Vec3 Applied() const { return applied_; }
    // The offset and turn of a shake t seconds after it started.
    static eng::Vec3 OffsetAt(const Shake& s, double t);
    static float TurnAt(const Shake& s, double t);

    void FrameBegin() override;
    void LateFrame() override;
    void SceneUnloading() override;

private:
    void Restore();

    eng::Ref<eng::Node> target_;
    Shake shake_;
    double started_ = 0;
    eng::Vec3 applied_{};
    // Where the node was before this frame's offset, and where the offset put it.
    bool shaken_ = false;
    eng::Vec3 restPos_{}, shakenPos_{};
    float restTurn_ = 0, shakenTurn_ = 0;
};

}  // namespace hexpop
