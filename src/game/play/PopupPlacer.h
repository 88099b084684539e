#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace hexpop {

// Keeps score pop-ups apart where many come at once (the win bonus): a new pop-up takes the
// nearest place, stepping up and down from where it was asked for, whose box covers no pop-up
// still on show. Places are in the pop-ups' parent space (world units).
class PopupPlacer {
public:
    // A pop-up is on show this long after it was placed (it pops in, rises and fades out).
    static constexpr double kShownSeconds = 1.7;
    // It rises this far while on show, so its box reaches that much higher.
    static constexpr float kRise = 0.5f;
    // Places tried on each side of the asked one before giving up (the asked one then).
    static constexpr int kSteps = 8;
    // Box of one digit and the step between digits (world units).
    static constexpr float kDigitWidth = 0.3f, kDigitHeight = 0.45f;

    // The box (width, height, rise included) of a pop-up of this many digits.
    static eng::Vec2 Size(int digits);

    // Where a pop-up of this size asked for at `want` stands, inside `bounds`, at game time `now`.
    eng::Vec2 Place(eng::Vec2 want, eng::Vec2 size, const eng::Rect& bounds, double now);
    // Records a placed pop-up: its box is kept while the node lives and is on show.
    void Add(const eng::Ref<eng::Node>& popup, eng::Vec2 at, eng::Vec2 size, double now);
    size_t Shown(double now);

private:
    struct Box {
        eng::Ref<eng::Node> popup;
        eng::Rect r;
        double until;
    };
    static eng::Rect BoxAt(eng::Vec2 at, eng::Vec2 size);
    void Forget(double now);

    std::vector<Box> boxes_;
};

}  // namespace hexpop
