#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The level's result while the result windows are not built: a plain window that says whether
// the level was won or lost, shows the score and stars, and offers to play the level again (and,
// after a win, the next level). A won level's window shows once its fireworks are over.
// It records the result once: a win when the fireworks are over (stars, score and the attempt's
// counters, the life back), a loss when it opens.
class PlainResultWindow : public eng::Behaviour {
public:
    static constexpr const char* kWonTitle = "Level complete!";
    static constexpr const char* kLostTitle = "Out of shots";

    // Set by the template: the window of a won level.
    bool won = false;

    void Start() override;
    void Update() override;

    // The buttons: play this level again, or the next one.
    void Replay();
    void NextLevel();
    bool recorded() const { return recorded_; }

private:
    void Record();
    void ShowScore();
    bool FireworksOver() const;
    void Reveal();

    eng::Ref<eng::Text> score_;
    eng::Ref<eng::Node> stars_;
    int shownScore_ = -1;
    int shownStars_ = -1;
    bool recorded_ = false;
    bool hidden_ = false;
};

}  // namespace hexpop
