#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/play/ResultWindowBase.h"

namespace eng {
class Node;
}

namespace hexpop {

// The lose window ("Windows/LoseCanvas", the other editions' lose screen), after the
// out-of-shots offer was declined: it counts the loss (once per attempt), comes in with its
// header and two footer buttons, and restarts the level or goes to the map.
class LoseWindow : public ResultWindowBase {
public:
    // Entrance (seconds): the popup fades in while it rises from kRiseFrom to the middle, the
    // header fades in, the footer buttons grow in one after the other.
    static constexpr float kFadeSeconds = 0.5f, kRiseSeconds = 0.25f, kRiseFrom = -400;
    static constexpr float kHeaderSeconds = 0.25f, kButtonSeconds = 0.25f;
    // Leaving (seconds): the buttons shrink, the popup fades and drops, the cover fades in.
    static constexpr float kLeaveSeconds = 0.25f, kDrop = 400;
    static constexpr int kSoundOpen = 4, kSoundClose = 5;

    void Start() override;
    // The footer buttons: "RestartBtn" or "HomeBtn".
    void loseWindowBtn(const std::string& btn);

protected:
    void OnButton(const std::string& name) override { loseWindowBtn(name); }
    eng::Task Leave() override;

private:
    eng::Task Entrance();
    eng::Ref<eng::Node> header_;
};

}  // namespace hexpop
