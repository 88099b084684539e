#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// The in-game HUD: shots left, goal, score, and the in-game windows opened by name. One per
// game scene, published as instance; callers check that it exists.
class GameUI : public eng::Behaviour {
public:
    static inline GameUI* instance = nullptr;

    // Won latch: the result window has been asked for.
    bool gameIsWin = false;
    // A pre-level booster presentation is running.
    bool bUseSkill = false;

    // One of the shop, reward, result and feature windows is open.
    bool CheckOpenUI();

    // Opens an in-game window by name ("ReadyGoWindow", "LoseWindow", ...).
    void showWindow(const std::string& wd);
    // Shows the shots-left counter with the current count.
    void ShowBubbleCountText();
    // Shows or hides the flying-layer background of flying-elf levels.
    void ShowFlyBg(bool show);

    // Name of the last window asked for (empty when none).
    const std::string& LastWindow() const { return lastWindow_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::string lastWindow_;
};

}  // namespace hexpop
