/*
 * Merges arrow-key aiming with the pointer, so that callers ask Pointer, Held and Released without
 * knowing which is in use. Sync reads the input once per frame, on the first query or Update, so a
 * query made before Update still sees this frame's keys. Arrow keys make the keyboard active, a
 * pointer move or press hands control back, and Space or Up fires.
 */
#include "game/play/KeyboardAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/GameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/play/ScriptRunner.h"
#include "game/shooting/ReadyBubble.h"

namespace hexpop {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// An aim point on a HUD button moves toward the launcher by this share, at most this often.
constexpr float kButtonStepBack = 0.8f;
// After 20 steps the point is at 0.8^20, about 1%, of its first distance, which bounds the search
// even if buttons cover the whole line.
constexpr int kButtonSteps = 20;

const eng::Input& In() {
    return eng::World::Current().input();
}

}  // namespace

void KeyboardAim::Awake() {
    instance = this;
}

void KeyboardAim::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void KeyboardAim::Update() {
    Sync();
}

eng::Vec2 KeyboardAim::Pointer() {
    if (KeyboardAim* k = instance; k && k->active()) return k->AimPoint();
    return In().pointerPosition();
}

bool KeyboardAim::Held() {
    if (KeyboardAim* k = instance; k && k->active()) return true;
    return In().pointerHeld();
}

bool KeyboardAim::Released() {
    if (KeyboardAim* k = instance) {
        k->Sync();
        // Reads fire_ and not active_, since a fire key can shoot along the pointer's aim without
        // the keyboard taking over.
        if (k->fire_) return true;
    }
    return In().pointerUp();
}

bool KeyboardAim::active() {
    Sync();
    return active_;
}

float KeyboardAim::degrees() {
    Sync();
    return degrees_;
}

bool KeyboardAim::launcher(eng::Vec2& screen) const {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    const eng::Node* block = board ? board->moveObj.get() : nullptr;
    const eng::Node* slot = block ? block->FindChild("ready1") : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    if (!slot || !cam) return false;
    screen = cam->WorldToScreenPoint(slot->position());
    return true;
}

eng::Vec2 KeyboardAim::AimPoint() {
    Sync();
    eng::Vec2 from;
    if (!launcher(from)) return In().pointerPosition();
    // The point is reused while neither the angle nor the launcher has moved, which skips the
    // button search.
    if (degrees_ == pointDegrees_ && from.x == pointFrom_.x && from.y == pointFrom_.y) return point_;
    const float rad = degrees_ * kPi / 180.0f;
    // Degrees count from straight up, positive to the right, hence sine for x: 0 gives (0, 1) and
    // 30 gives (0.5, 0.87).
    const eng::Vec2 dir{std::sin(rad), std::cos(rad)};
    eng::Vec2 p = ScriptRunner::ReleasePoint(from, dir);
    // A release on a HUD button would be the button's: come nearer along the same line.
    for (int i = 0; i < kButtonSteps && ReadyBubble::OnUiButton(p); ++i)
        p = from + (p - from) * kButtonStepBack;
    point_ = p;
    pointFrom_ = from;
    pointDegrees_ = degrees_;
    return p;
}

void KeyboardAim::TakeOver() {
    if (active_) return;
    active_ = true;
    // From where the pointer aims, when that aim could fire; straight up otherwise.
    degrees_ = 0;
    eng::Vec2 from;
    if (!launcher(from)) return;
    const eng::Vec2 at = In().pointerPosition();
    const float dx = at.x - from.x, dy = at.y - from.y;
    if (dy <= 0) return;
    // With dx first, atan2 measures from the vertical: dx 100 and dy 100 give 45, dx -100 gives
    // -45.
    const float d = std::atan2(dx, dy) * 180.0f / kPi;
    if (std::fabs(d) <= kMaxDegrees) degrees_ = d;
}

void KeyboardAim::Sync() {
    if (!eng::World::HasCurrent()) return;
    const long long frame = eng::World::Current().frame();
    if (frame == frame_) return;
    frame_ = frame;
    // A fire lasts one frame: the first sync of the next frame clears it.
    fire_ = false;
    const eng::Input& in = In();
    using T = eng::InputEvent::Type;
    // Checked before the keys, so an arrow pressed in the same frame as a pointer move wins.
    for (const eng::InputEvent& e : in.events())
        if (e.type == T::PointerMove || e.type == T::PointerDown) active_ = false;

    const bool fine = in.keyHeld(eng::Key::LeftShift) || in.keyHeld(eng::Key::RightShift);
    const float step = fine ? kFineStepDegrees : kStepDegrees;
    const float sweep = static_cast<float>((fine ? kFineSweepDegreesPerSecond : kSweepDegreesPerSecond) *
                                           eng::GameTime::kFrameSeconds);
    const int sweepAfter = static_cast<int>(std::lround(kSweepAfterSeconds / eng::GameTime::kFrameSeconds));
    const eng::Key keys[2] = {eng::Key::Left, eng::Key::Right};
    for (int i = 0; i < 2; ++i) {
        const float sign = i == 0 ? -1.0f : 1.0f;
        if (in.keyDown(keys[i])) {
            TakeOver();
            degrees_ += sign * step;
            heldFrames_[i] = 0;
        } else if (in.keyHeld(keys[i])) {
            // The press itself has already moved one step; the sweep joins in after sweepAfter
            // frames of holding, which leaves time for single taps.
            if (++heldFrames_[i] >= sweepAfter) {
                TakeOver();
                degrees_ += sign * sweep;
            }
        } else {
            heldFrames_[i] = 0;
        }
    }
    // The limit is applied after both keys, so opposite steps cancel out even at the edge.
    degrees_ = std::clamp(degrees_, -kMaxDegrees, kMaxDegrees);

    if (in.keyDown(eng::Key::Space) || in.keyDown(eng::Key::Up)) {
        fire_ = true;
        // With a usable pointer aim the keyboard stays inactive, so Pointer keeps returning the
        // pointer's own place for this shot.
        if (!active_) {
            // Where the pointer aims, unless that aim could never fire.
            eng::Vec2 from;
            const eng::Vec2 at = in.pointerPosition();
            if (!launcher(from) || at.y - from.y <= 0 ||
                std::fabs(std::atan2(at.x - from.x, at.y - from.y)) * 180.0f / kPi > kMaxDegrees)
                TakeOver();
        }
    }
}

}  // namespace hexpop
