#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The start banner: its popup opens, "ready" grows and goes, "go" comes and goes, the popup
// closes; then shooting starts, the chosen boosters are applied, the level's guide starts and
// the banner is destroyed.
// Runs once per attempt. Children: "popup" (with a CanvasGroup or Image to fade) holding "img".
class ReadyGoWindow : public eng::Behaviour {
public:
    static constexpr const char* kGoSprite = "Img/gameui/go";
    static constexpr const char* kReadySprite = "Img/gameui/ready";
    // Numbered sounds of the banner: open, "ready", "go", close.
    static constexpr int kSoundOpen = 4, kSoundReady = 6, kSoundGo = 7, kSoundClose = 5;
    // Length of the whole timeline (seconds).
    static constexpr float kSeconds = 0.5f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f + 0.5f;

    void Start() override;
    // The banner has ended: play starts.
    void Finish();
    bool finished() const { return finished_; }

private:
    void ReadyStep();
    void GoStep();
    void CloseStep();

    eng::Ref<eng::Node> popup_, img_;
    bool finished_ = false;
};

}  // namespace hexpop
