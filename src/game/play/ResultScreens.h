#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/ui/UIPanelType.h"

namespace hexpop {

class GameUI;
class PanelBind;

// The screens that follow the end of a level, in the order of the edition (DESIGN.md "Level
// play"). Domestic edition: the win panel once the fireworks are over; the out-of-shots offer,
// then the fail banner and the lose panel. Other editions: the win window once the fireworks are
// over; the offer, then the lose window. One per HUD, on its node.
//
// The win is recorded (InitGame::WInData) as soon as the fireworks are over, before any screen
// shows and whatever the player taps later; the loss is counted once per attempt, when the
// player has declined the offer and the lose screen opens.
class ResultScreens : public eng::Behaviour {
public:
    // The HUD's result screens, made on first use.
    static ResultScreens& Of(GameUI& hud);
    // Those of the live HUD (made on first use), or null outside a level.
    static ResultScreens* Current();

    // The result request of a won level; the win window's template is `windowPath`. Once per
    // attempt.
    void RequestWin(const std::string& windowPath);
    // The lose request: opens the out-of-shots offer; the lose window is `windowPath`.
    void RequestLose(const std::string& windowPath);
    // The offer closed with no shots: the fail banner (domestic edition) or the lose window.
    void Declined();
    // The fail banner has closed: the lose panel.
    void FailBannerClosed();
    // Leaves the level from a result panel: into the offer pack panel when one was chosen and
    // the edition shows packs (and the panel can be built), otherwise to the map.
    static void ToOfferOrMap(bool offerChosen);
    // Fills the label at `path` with the level's title: `key` with the level number, or the
    // boss levels' title.
    static void LevelTitle(const PanelBind& b, const std::string& path, const char* key);
    // Counts this attempt's loss in the profile (UserLevelManager::Gamelose); once per attempt.
    void CountLoss();

    bool winRequested() const { return winRequested_; }
    bool lossCounted() const { return lossCounted_; }

private:
    eng::Task WinAfterFireworks();
    // Opens `type` and tells whether it is open now.
    static bool Open(UIPanelType type);
    // No lose screen could be built: the loss is counted and the player goes back to the list.
    void LoseWithoutScreen();

    std::string winPath_, losePath_;
    bool winRequested_ = false;
    bool lossCounted_ = false;
};

}  // namespace hexpop
