#pragma once
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/features/DareChain.h"
#include "game/ui/BaseUI.h"

namespace eng {
class Node;
}

namespace hexpop {

class PlaySkillSelect;

// The challenge's start window: what a chain is, the chains left today, the pre-level booster
// tiles 1..3 (the choice stays in the profile for the chain's first level), and the start
// button, which shows the price when the start is not the day's first. Starting goes through
// DareChain::Begin; without the lives a chain needs the lives panel opens over the window, and
// with too few diamonds the diamond shop opens and this window comes back when it closes.
// Closed by the player in the game scene (after the won window's shop), it goes to the map.
//
// Template parts (under "Panel"): "tiaozhan1", "tiaozhan5", "tiaozhan3", "LevelRemarkText",
// "SelectSkillFather", "EnterBtn" with "Login_Play" and "FreeObj", "CloseBtn".
class DareUI : public BaseUI {
public:
    static inline DareUI* action = nullptr;
    static constexpr int kFirstTile = 1, kLastTile = 3;  // booster 0 has no tile here
    static constexpr float kTilePitch = 140;

    EnumUIType GetUIType() override { return EnumUIType::DareUI; }
    void OnStart() override;
    void OnRelease() override;
    void OnDestroy() override;

    void LoadSelectSkill();
    void ClickStart();
    void _CloseDareUI();

    // The diamond shop now and the start window again when it closes (the edition's shop window).
    static void OpenShopThenStart();
    // DareChain::Begin, then the chain's first level when it started.
    static DareChain::Outcome StartChain();
    // A start pressed on `window` (the start or the won window): the chain starts, or the shop
    // opens (and `window` closes), or the lives panel. True when the start or the shop took over.
    static bool StartFrom(BaseUI& window, const char* owner);
    // The map, a frame later (a window's release must not change the scene under the manager).
    static void HomeLater();
    // The press of a window's button before its action.
    static void Press(eng::Node* button);

    const PlaySkillSelect* Tile(int type) const;

private:
    eng::Task CloseAfterPress();

    std::array<eng::Ref<PlaySkillSelect>, kLastTile + 1> tiles_;
    bool leaving_ = false;  // a start or the shop took over: closing goes nowhere
};

}  // namespace hexpop
