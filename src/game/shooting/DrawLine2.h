#pragma once
#include "game/shooting/DrawLine.h"

namespace hexpop {

// A coarser guide: steps of half a direction with a dot at each, a fixed touch radius, a short
// line that ends 0.6 past the wall, no tip, and only the open-window gates.
class DrawLine2 : public DrawLine {
public:
    static constexpr float kStep = 0.5f;
    static constexpr float kTouch = 0.38f;
    static constexpr float kShortEndX = 3.6f - BubbleSpawner::offsetStep + 0.6f;

    DrawLine2() : DrawLine(Variant(0)) {}

protected:
    static Style Variant(float aimShiftX) {
        Style s;
        s.guideGates = false;
        s.aimShiftX = aimShiftX;
        s.stepFraction = kStep;
        s.stepsPerDot = 1;
        s.stepsPerSlot = 1;
        s.touchRadius = kTouch;
        s.shortEndX = kShortEndX;
        s.tip = false;
        return s;
    }
    explicit DrawLine2(const Style& s) : DrawLine(s) {}
};

}  // namespace hexpop
