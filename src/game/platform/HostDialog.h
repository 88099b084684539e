#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace eng {
class Text;
}

namespace hexpop {

// The desktop host's own screens, drawn over the game on a canvas of their own: the store's
// purchase question with Buy and Cancel, and a short rewarded video, a countdown the player
// may close early. Each answers once and then removes itself (a screen removed otherwise, as at
// the end of the program, answers nothing); while one is up the game below takes no taps.
class HostDialog : public eng::Behaviour {
public:
    static constexpr int kSortingOrder = 1000;  // above every game canvas
    static constexpr int kVideoSeconds = 5;

    // "Buy <product> for <price>?": answer(true) for Buy, answer(false) for Cancel.
    static HostDialog* Confirm(const std::string& question, std::function<void(bool buy)> answer);
    // The video: done(true) when the countdown ends, done(false) when closed before.
    static HostDialog* Video(std::function<void(bool watched)> done);
    // Installs both as the desktop host's screens.
    static void InstallScreens();

    void Start() override;

    // Answers and removes the screen (what the buttons do).
    void Answer(bool yes);
    bool video() const { return video_; }
    int secondsLeft() const { return secondsLeft_; }

private:
    eng::Task Countdown();
    void ShowSeconds();

    std::function<void(bool)> answer_;
    bool video_ = false;
    bool answered_ = false;
    int secondsLeft_ = 0;
    eng::Text* seconds_ = nullptr;
};

}  // namespace hexpop
