/*
 * Counts frames in whole ticks and hands out the fixed steps that have come due.
 */
#include "engine/core/GameTime.h"

#include <cmath>

namespace eng {

int64_t GameTime::Advance() {
    ++frame_;
    unscaled_ += kFrameTicks;
    int64_t add;
    if (timeScale_ == 1.0) {
        add = kFrameTicks;
    } else {
        // At time scale 0.5 a frame is worth 2.5 ticks: one adds 2 and carries 0.5, the next adds
        // 3.
        const double exact = kFrameTicks * timeScale_ + carry_;
        add = static_cast<int64_t>(std::floor(exact));
        carry_ = exact - static_cast<double>(add);
    }
    scaled_ += add;
    lastScaled_ = add;
    fixedAccum_ += add;
    return add;
}

int GameTime::TakeFixedSteps() {
    int n = 0;
    while (fixedAccum_ >= kFixedTicks) {
        fixedAccum_ -= kFixedTicks;
        ++n;
    }
    return n;
}

}  // namespace eng
