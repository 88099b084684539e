/*
 * Passes each event to the optional analytics hook as a name and a text value; with no hook
 * installed nothing happens.
 */
#include "game/ui/UIAnalytics.h"

#include "game/profile/ProfileHooks.h"

namespace hexpop {

void UIAnalytics::PanelOpened(UIPanelType type) {
    if (auto& f = ProfileHooks::Get().Analytics) f("OpenPanel", UIPanelTypeName(type));
}

void UIAnalytics::LevelEvent(const std::string& event, int level) {
    if (auto& f = ProfileHooks::Get().Analytics) f(event, std::to_string(level));
}

}  // namespace hexpop
