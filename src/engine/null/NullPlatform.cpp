/*
 * Keeps simulated time: each poll adds a frame, and sleeping jumps ahead.
 */
#include "engine/null/NullPlatform.h"

#include "engine/core/GameTime.h"

namespace eng {

void NullPlatform::PollEvents(std::vector<InputEvent>&) {
    now_ += GameTime::kFrameSeconds;
}

// A time already past leaves the clock unmoved.
void NullPlatform::SleepUntil(double t) {
    if (t > now_) now_ = t;
}

}  // namespace eng
