#pragma once
#include <functional>
#include <vector>

#include "game/core/EnumUIType.h"
#include "game/ui/UIPanelType.h"

namespace hexpop {

// What the window systems ask of the features built on them. A feature installs its entry
// when it is set up; an empty entry is a feature that is not there.
struct WindowHooks {
    // Advances the running tutorial guide when its window closes.
    static inline std::function<void()> AdvanceGuide;
    // The flower shop closed: the garden's guide step that follows it.
    static inline std::function<void()> FlowerShopClosed;
    // The win window was asked for on a boss level whose reward is pending: give it.
    static inline std::function<void()> BossWinReward;

    // Follow-up rules of the features, asked in order after a window closed and the built-in
    // rules did not apply; the first that returns true ends the search.
    using FollowUp =
        std::function<bool(EnumUIType closed, bool bDouble, bool bOpenOther, bool bChangeScenes)>;
    static inline std::vector<FollowUp> FollowUps;
    // Follow-up rules asked in order once a panel of the panel stack has gone (its exit
    // finished); the first that returns true ends the search.
    using PanelFollowUp = std::function<bool(UIPanelType closed)>;
    static inline std::vector<PanelFollowUp> PanelFollowUps;

    static void PanelClosed(UIPanelType closed) {
        const auto rules = PanelFollowUps;
        for (const auto& rule : rules)
            if (rule && rule(closed)) return;
    }
};

}  // namespace hexpop
