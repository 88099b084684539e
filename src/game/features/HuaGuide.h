#pragma once
#include <string>

#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The garden's tutorial: six steps, each shown once ("DB_ShowGuideChong" + step): 1 the seed
// received, 2 water and fertiliser are both needed, 3 the shop sells them (pointing at it),
// 6 growth has started (after the shop closes), 7 the snail (pointing at it), 8 the flower is
// mature (pointing at the reward bubble; HuaGame.bguide8). Steps 1 and 2 lead on to the next
// step when tapped. A text step takes the tap that closes it; a pointing step lets the tap
// through to what it points at.
class HuaGuide {
public:
    static constexpr int kSeed = 1, kBoth = 2, kShop = 3, kGrowing = 6, kSnail = 7, kHarvest = 8;
    static constexpr const char* kShownKey = "DB_ShowGuideChong";  // + step
    static constexpr const char* kTextKey = "HuaGuide";            // + step: the "Language" row
    static constexpr float kArrowLift = 100;  // the arrow stands this far above its target

    explicit HuaGuide(eng::Node* root);

    static bool Shown(int step);
    // Shows the step when it was never shown and no other step is showing (and marks it);
    // false otherwise.
    bool Show(int step);
    // The step on screen (0: none).
    int Showing() const { return step_; }
    void Close();
    // Once a frame: a release closes the step (and leads on from steps 1 and 2).
    void Update();

private:
    // Where a pointing step points: a part of the scene, or null for a text step.
    eng::Node* Target(int step) const;

    eng::Node* root_;
    eng::Ref<eng::Node> guide_, catcher_, tip_, arrow_;
    int step_ = 0;
    bool armed_ = false;  // the press that opened the step has been released
};

}  // namespace hexpop
