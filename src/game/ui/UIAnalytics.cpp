#include "game/ui/UIAnalytics.h"

namespace hexpop {

void UIAnalytics::PanelOpened(UIPanelType type) {
    (void)type;
}

void UIAnalytics::LevelEvent(const std::string& event, int level) {
    (void)event;
    (void)level;
}

}  // namespace hexpop
