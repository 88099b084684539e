/*
 * Ties the component names of the play windows and panels to their C++ types in the engine's
 * registry, so that a component can be made from its name. One call also brings in the booster,
 * general UI and language label components, and repeated calls do nothing.
 */
#include "game/play/PlayComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateProps.h"
#include "game/data/LanguageLabel.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/features/GuideMinUIPanel.h"
#include "game/play/BallFlyObj.h"
#include "game/play/BoosterComponents.h"
#include "game/play/GuideWindow.h"
#include "game/play/LosePanel.h"
#include "game/play/LoseWindow.h"
#include "game/play/NoMoreMovesWindow.h"
#include "game/play/NowBuyBubbleUIPanel.h"
#include "game/play/PauseWindow.h"
#include "game/play/ReadyGoWindow.h"
#include "game/play/TipFailPanel.h"
#include "game/play/TipWinPanel.h"
#include "game/play/WinPanel.h"
#include "game/play/WinWindow.h"
#include "game/ui/UIComponents.h"

namespace hexpop {

void PlayComponents::Register() {
    static bool done = false;
    if (done) return;
    // Set before the registrations rather than after them, so a call that came back here from one
    // of the nested Register functions would return at once instead of starting over.
    done = true;
    BoosterComponents::Register();
    UIComponents::Register();
    LanguageLabel::Register();
    // The string is the lookup key and is independent of the class name: renaming the class leaves
    // the key valid, while changing the string breaks whatever still asks for the old one.
    eng::ComponentRegistry::Register<BallFlyObj>("BallFlyObj");
    eng::ComponentRegistry::Register<ReadyGoWindow>("ReadyGoWindow");
    eng::ComponentRegistry::Register<PauseWindow>("PauseWindow");
    eng::ComponentRegistry::Register<TipWinPanel>("TipWinPanel");
    eng::ComponentRegistry::Register<WinPanel>("WinPanel");
    eng::ComponentRegistry::Register<WinWindow>("WinWindow");
    // This registration also takes a reader for template properties. The field's current value
    // serves as the fallback, so a template that gives no iBubblePrice keeps the price the
    // component was constructed with.
    eng::ComponentRegistry::Register<NowBuyBubbleUIPanel>(
        "NowBuyBubbleUIPanel", [](NowBuyBubbleUIPanel& c, eng::TemplateProps& p) {
            c.iBubblePrice = p.Int("iBubblePrice", c.iBubblePrice);
        });
    eng::ComponentRegistry::Register<TipFailPanel>("TipFailPanel");
    eng::ComponentRegistry::Register<LosePanel>("LosePanel");
    eng::ComponentRegistry::Register<LoseWindow>("LoseWindow");
    eng::ComponentRegistry::Register<NoMoreMovesWindow>("NoMoreMovesWindow");
    eng::ComponentRegistry::Register<GuideWindow>("GuideWindow");
    eng::ComponentRegistry::Register<GuideMinUIPanel>("GuideMinUIPanel");
    eng::ComponentRegistry::Register<GuideMaxUIPanel>("GuideMaxUIPanel");
}

}  // namespace hexpop
