#pragma once
#include <cstdint>

namespace eng {

// Game time of a World, kept in whole ticks of 1/300 s: a frame (60 per second) is 5 ticks
// and a fixed step (50 per second) is 6, so neither drifts. Scaled time advances by
// 5 x timeScale ticks a frame (the fraction is carried); unscaled time by 5.
class GameTime {
public:
    static constexpr int64_t kTicksPerSecond = 300;
    static constexpr int64_t kFrameTicks = 5;
    static constexpr int64_t kFixedTicks = 6;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kFixedSeconds = 1.0 / 50.0;

    // Advances one frame; returns the scaled ticks this frame added.
    int64_t Advance();

    int64_t frame() const { return frame_; }
    int64_t scaledTicks() const { return scaled_; }
    int64_t unscaledTicks() const { return unscaled_; }
    int64_t frameScaledTicks() const { return lastScaled_; }
    double time() const { return static_cast<double>(scaled_) / kTicksPerSecond; }
    double unscaledTime() const { return static_cast<double>(unscaled_) / kTicksPerSecond; }
    double deltaTime() const { return static_cast<double>(lastScaled_) / kTicksPerSecond; }
    double unscaledDeltaTime() const { return kFrameSeconds; }

    double timeScale() const { return timeScale_; }
    void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

    // Fixed steps due this frame (consumes them).
    int TakeFixedSteps();

private:
    int64_t frame_ = 0;
    int64_t scaled_ = 0;
    int64_t unscaled_ = 0;
    int64_t lastScaled_ = 0;
    double carry_ = 0;
    double timeScale_ = 1;
    int64_t fixedAccum_ = 0;
};

}  // namespace eng
