#include "game/play/LevelPrewarm.h"

#include "engine/core/Prewarm.h"
#include "game/play/GameUI.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

// In the order a level meets them: the pause window first, the results last.
constexpr const char* kWindows[] = {"PauseWindow", "NoMoreBubbles", "GuideWindow", "WinWindow", "LoseWindow"};
constexpr UIPanelType kPanels[] = {UIPanelType::NowBuyBubbleUI, UIPanelType::TipWin, UIPanelType::WinPanel,
                                   UIPanelType::TipFail, UIPanelType::Lose};

}  // namespace

void LevelPrewarm::Request(GameUI& hud) {
    eng::Node* keeper = hud.windowsKeeper.get();
    for (const char* name : kWindows) {
        const std::string path = GameUI::WindowTemplate(name);
        if (!path.empty() && keeper) eng::Prewarm::Request(path, keeper);
    }
    UI& ui = UI::Instance();
    eng::Node* canvas = ui.CanvasTransform();
    for (UIPanelType type : kPanels)
        if (auto it = ui.PanelPaths().find(type); it != ui.PanelPaths().end() && canvas)
            eng::Prewarm::Request(it->second, canvas);
}

}  // namespace hexpop
