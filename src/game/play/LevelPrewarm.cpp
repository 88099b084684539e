#include "game/play/LevelPrewarm.h"

#include "engine/core/Prewarm.h"
#include "engine/core/Resources.h"
#include "game/features/SaleAdPage.h"
#include "game/play/GameUI.h"
#include "game/play/TipWinPanel.h"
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
    if (!canvas) return;
    for (UIPanelType type : kPanels)
        if (auto it = ui.PanelPaths().find(type); it != ui.PanelPaths().end())
            eng::Prewarm::Request(it->second, canvas);
    // The complete banner's effect, built when the banner shows.
    eng::Prewarm::Request(TipWinPanel::fx_completeObj, canvas);
}

void LevelPrewarm::Offer(const std::string& key) {
    UI& ui = UI::Instance();
    eng::Node* canvas = ui.CanvasTransform();
    const auto it = ui.PanelPaths().find(UIPanelType::SaleAdUI);
    // An offer without a poster is reported when its panel opens.
    if (!canvas || it == ui.PanelPaths().end() ||
        !eng::Resources::Resolve(SaleAdPage::kPictureBase + key, {".png"}))
        return;
    eng::Prewarm::Request(it->second, canvas,
                          [key](eng::Node& root) { SaleAdPage::Show(&root, key, "LevelPrewarm"); });
}

}  // namespace hexpop
