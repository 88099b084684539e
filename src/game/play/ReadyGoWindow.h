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
// Runs once per attempt. Children: "popup" (with a CanvasGroup or Image to fade) holding "img",
// the badge, whose words are the labels "ready" and "go" on it (texts of the language table):
// the ready step shows the first, the go step the go badge with the second.
class ReadyGoWindow : public eng::Behaviour {
public:
    static constexpr const char* kGoSprite = "Img/gameui/go";
    static constexpr const char* kReadySprite = "Img/gameui/ready";
    // The badge's word labels.
    static constexpr const char* kReadyLabel = "ready";
    static constexpr const char* kGoLabel = "go";
    // Numbered sounds of the banner: open, "ready", "go", close.
    static constexpr int kSoundOpen = 4, kSoundReady = 6, kSoundGo = 7, kSoundClose = 5;
    // Length of the whole timeline (seconds).
    static constexpr float kSeconds = 0.5f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f + 0.3f + 0.5f;

    void Start() override;
    // The banner has ended: play starts.
    void Finish();
    // What the end of a level's start window does (the banner, the guide window, or none when
    // it cannot be opened): shooting starts, the chosen boosters are applied, the level's guide
    // starts.
    static void StartPlay();
    bool finished() const { return finished_; }

private:
    void ReadyStep();
    void GoStep();
    void CloseStep();

    // Shows the word of one step on the badge.
    void ShowWord(const char* label);

    eng::Ref<eng::Node> popup_, img_;
    bool finished_ = false;
};

}  // namespace hexpop
