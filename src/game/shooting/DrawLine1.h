#pragma once
#include "game/shooting/DrawLine2.h"

namespace hexpop {

// The coarser guide aiming 300 layout pixels to the right of the pointer.
class DrawLine1 : public DrawLine2 {
public:
    static constexpr float kAimShiftX = 300.0f;

    DrawLine1() : DrawLine2(Variant(kAimShiftX)) {}
};

}  // namespace hexpop
