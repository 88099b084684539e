#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The splash of the template scenes: the cover fades away, the bar and a percentage count up
// over three seconds while the logo and the loading text pulse, then the cover comes back and
// the menu scene loads.
class SplashManager : public eng::Behaviour {
public:
    static constexpr const char* kNextScene = "MenuScene";
    static constexpr double kStartDelay = 0.5, kCoverSeconds = 0.5, kFillSeconds = 3.0;
    static constexpr float kLogoPulseX = 1.05f, kLogoPulseY = 1.08f, kLogoPulseSeconds = 1.0f;
    static constexpr float kTextBlinkSeconds = 0.5f;

    void Start() override;
    int Percent() const { return percent_; }

private:
    eng::Task Run();
    eng::Ref<eng::Image> cover_, fill_;
    eng::Ref<eng::Node> logo_;
    eng::Ref<eng::Text> loading_, percentLabel_;
    int percent_ = 0;
};

}  // namespace hexpop
