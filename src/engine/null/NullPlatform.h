#pragma once
#include "engine/core/FontApproxMetrics.h"
#include "engine/core/Platform.h"

namespace eng {

// The headless back-end: no window and no drawing, text measured without a font, sprite sizes
// from the PNG headers (eng::Sprite), and a clock that advances one frame per poll so nothing
// ever waits. Input comes only from replays and injected events.
class NullPlatform final : public Platform {
public:
    std::string name() const override { return "null"; }
    void PollEvents(std::vector<InputEvent>& out) override;
    RenderDevice* renderDevice() override { return nullptr; }
    FontMetrics& fontMetrics() override { return metrics_; }
    bool realTime() const override { return false; }
    double Now() override { return now_; }
    void SleepUntil(double t) override;

private:
    FontApproxMetrics metrics_;
    double now_ = 0;
};

}  // namespace eng
