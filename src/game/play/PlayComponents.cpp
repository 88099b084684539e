#include "game/play/PlayComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateProps.h"
#include "game/data/LanguageLabel.h"
#include "game/play/BallFlyObj.h"
#include "game/play/BoosterComponents.h"
#include "game/play/PauseWindow.h"
#include "game/play/PlainResultWindow.h"
#include "game/play/ReadyGoWindow.h"
#include "game/ui/UIComponents.h"

namespace hexpop {

void PlayComponents::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    BoosterComponents::Register();
    UIComponents::Register();
    LanguageLabel::Register();
    eng::ComponentRegistry::Register<BallFlyObj>("BallFlyObj");
    eng::ComponentRegistry::Register<ReadyGoWindow>("ReadyGoWindow");
    eng::ComponentRegistry::Register<PauseWindow>("PauseWindow");
    eng::ComponentRegistry::Register<PlainResultWindow>(
        "PlainResultWindow",
        [](PlainResultWindow& w, eng::TemplateProps& p) { w.won = p.Bool("won", false); });
}

}  // namespace hexpop
