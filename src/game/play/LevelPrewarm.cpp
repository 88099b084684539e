#include "game/play/LevelPrewarm.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Prewarm.h"
#include "engine/core/Resources.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/features/SaleAdPage.h"
#include "game/play/GameUI.h"
#include "game/play/TipWinPanel.h"
#include "game/rules/GuideBook.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

// Only what would keep a first opening over 5 ms at 450 x 800 (the result windows and the complete
// banner, whose pictures are large); the pause and out-of-shots windows open in 2-3 ms cold, and
// preparing them too would keep their textures in every level that never opens them.
constexpr const char* kWindows[] = {"WinWindow", "LoseWindow"};
constexpr UIPanelType kPanels[] = {UIPanelType::TipWin};
// The steps of a level's tutorial searched for its large guide panels.
constexpr int kGuideSteps = 16;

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
    // The large guide panel, with each picture the level's tutorial shows in it.
    const auto guide = ui.PanelPaths().find(UIPanelType::GuideMaxPanel);
    const GuideScript& script = GuideBook::Instance().Script();
    const int level = LevelManager::Instance().iNowSelectLevelIndex;
    if (guide == ui.PanelPaths().end() || !script.HasScript(level)) return;
    for (int step = 1; step <= kGuideSteps; ++step) {
        const std::vector<GuideAction>* actions = script.Step(level, step);
        if (!actions) continue;
        for (const GuideAction& a : *actions) {
            if (a.op != GuideAction::Op::Big) continue;
            const std::string picture = GameGuide::kPicturePath + std::to_string(a.number);
            eng::Prewarm::Request(guide->second, canvas, [picture](eng::Node& root) {
                if (eng::Node* n = root.Find("popup/img"))
                    if (auto* img = n->GetComponent<eng::Image>()) img->SetSprite(picture);
            });
        }
    }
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
