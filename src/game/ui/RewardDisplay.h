#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/profile/ProfileHooks.h"
#include "game/ui/BackKey.h"

namespace hexpop {

// The reward display (BaseUIAnimation.ShowProp): one window over every screen of the scene that
// shows what a claim credited, a tile per (reward code, amount) pair with the code's picture and
// "x" + amount, to the sound "ui_reward". A tap anywhere (or the back key) closes it once it has
// shown for a moment. It is a screen of the scene's "Canvas" raised above the screens open, so it
// shows over the map and over the level's HUD alike; it holds no gate of the window systems, and
// a scene change simply takes it away. A claim shown while one is up waits until that one closes.
class RewardDisplay : public eng::Behaviour, public BackKeyHandler {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/RewardDisplay";
    static constexpr const char* kTileTemplate = "Prefabs/UI/Parts/RewardTile";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr const char* kSound = "ui_reward";
    static constexpr const char* kTitleKey = "RewardShowTitle";
    static constexpr const char* kHintKey = "RewardShowTap";
    // Layout pixels: the icon box, the tile pitch, tiles per row, and the board around them.
    static constexpr float kIconWidth = 138, kIconHeight = 114;
    static constexpr int kPerRow = 3;
    static constexpr float kPitchX = 162, kPitchY = 182;
    static constexpr float kMinBoardWidth = 560, kBoardPadX = 100;
    static constexpr float kTitleSpace = 150, kHintSpace = 96;  // above and below the tiles
    static constexpr float kMaxBoardHeight = 1100;
    // Seconds (unscaled: the display plays while the game is paused).
    static constexpr float kFadeSeconds = 0.15f, kOpenSeconds = 0.3f;
    static constexpr float kTileStartSeconds = 0.15f, kTileStepSeconds = 0.08f, kTileGrowSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kRaysTurnSeconds = 12;
    static constexpr double kTapArmSeconds = 0.4;

    // The picture of a reward code ("Img/SigninUI/signin_icon_" + code).
    static std::string IconPath(int code);
    // Shows the pairs of one claim. A pair whose code is no reward code is logged and left out;
    // with nothing left, or no scene, nothing shows. While a display is up the claim waits for
    // it. The display showing it (or the one it waits for), or null.
    static RewardDisplay* Show(const RewardList& rewards);
    // The display up in the current scene, or null.
    static RewardDisplay* Current();
    // The scene components that credit rewards install the display as the profile's ShowProp
    // when they start and clear it when they go.
    static void Install();
    static void Uninstall();

    // The pairs on show, and the claims waiting behind them.
    const RewardList& shown() const { return shown_; }
    const std::vector<RewardList>& waiting() const { return waiting_; }
    bool closing() const { return closing_; }
    // Taps close the display from kTapArmSeconds after it opened.
    bool armed() const;

    // Fades the display out; the next waiting claim then shows.
    void Close();
    void OnBackKey() override { Close(); }

private:
    static RewardDisplay* Open(const RewardList& rewards);
    void Fill();
    void Animate();

    RewardList shown_;
    std::vector<RewardList> waiting_;
    double openedAt_ = 0;
    bool closing_ = false;
};

}  // namespace hexpop
