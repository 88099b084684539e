/*
 * Searches a free place for a new pop-up and remembers the boxes of those already standing. A
 * caller takes a position from Place and then reports the pop-up through Add, since Place itself
 * records nothing. Place and Shown drop outdated boxes first, so the list needs no separate
 * clean-up.
 */
#include "game/play/PopupPlacer.h"

#include <algorithm>

namespace hexpop {

namespace {

// Boxes that only touch do not overlap (steps of one box height land exactly on the edge).
constexpr float kTouch = 1e-4f;

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x + kTouch < b.xMax() && b.x + kTouch < a.xMax() && a.y + kTouch < b.yMax() &&
           b.y + kTouch < a.yMax();
}

// When the box is larger than the bounds, lo lies above hi, where std::clamp is undefined; the
// middle is used instead, which centres the box.
float ClampInto(float v, float lo, float hi) {
    return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
}

}  // namespace

eng::Vec2 PopupPlacer::Size(int digits) {
    return {std::max(1, digits) * kDigitWidth, kDigitHeight + kRise};
}

eng::Rect PopupPlacer::BoxAt(eng::Vec2 at, eng::Vec2 size) {
    // The pop-up stands at its centre and rises from there.
    const float below = (size.y - kRise) / 2;
    // A two-digit pop-up is 0.6 by 0.95, so `below` is 0.225 and the box runs from at.y - 0.225 to
    // at.y + 0.725.
    return {at.x - size.x / 2, at.y - below, size.x, size.y};
}

void PopupPlacer::Forget(double now) {
    boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(),
                                [now](const Box& b) { return !b.popup || b.until <= now; }),
                 boxes_.end());
}

size_t PopupPlacer::Shown(double now) {
    Forget(now);
    return boxes_.size();
}

eng::Vec2 PopupPlacer::Place(eng::Vec2 want, eng::Vec2 size, const eng::Rect& bounds, double now) {
    Forget(now);
    const float below = (size.y - kRise) / 2;
    auto inside = [&](eng::Vec2 p) {
        return eng::Vec2{ClampInto(p.x, bounds.x + size.x / 2, bounds.xMax() - size.x / 2),
                         ClampInto(p.y, bounds.y + below, bounds.yMax() - (size.y - below))};
    };
    const eng::Vec2 first = inside(want);
    for (int k = 0; k <= 2 * kSteps; ++k) {
        // 0, +1, -1, +2, -2, ... steps of one box height.
        const int step = (k + 1) / 2 * (k % 2 ? 1 : -1);
        // Clamped again, so steps beyond an edge all try the same edge place.
        const eng::Vec2 p = inside({first.x, first.y + step * size.y});
        const eng::Rect r = BoxAt(p, size);
        if (std::none_of(boxes_.begin(), boxes_.end(), [&](const Box& b) { return Overlap(b.r, r); }))
            return p;
    }
    return first;
}

void PopupPlacer::Add(const eng::Ref<eng::Node>& popup, eng::Vec2 at, eng::Vec2 size, double now) {
    boxes_.push_back({popup, BoxAt(at, size), now + kShownSeconds});
}

}  // namespace hexpop
