#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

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

    // The level score shown on the HUD.
    int iSkillCountText = 0;
    // The barrel whose booster purchase panel is open.
    int iGangType = 0;

    // The one way the level score grows.
    void AddScore(int iScore);
    // Adds a score with a popup at obj (isMuTong: the barrel variant; bShow: boss levels may
    // defer it by dtime; bPos: the popup is scattered).
    void ShowScore(int iScore, eng::Node* obj, bool isMuTong, bool bShow, float dtime, bool bPos);
    // Shows game text "KillBubble" + iType at HUD position (x, y, z) and adds score.
    void ShowGameText(int iType, float x, float y, float z, int score);
    // Reacts to the combo counter after every resolved shot.
    void BubbleCombo(int iCombo);
    // The boss loses iHp health.
    void CutHp(int iHp);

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
