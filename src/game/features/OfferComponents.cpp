/*
 * Links the component names written in templates to the classes that implement them. Register has
 * to run before a template using one of these names is built, and the string must match the
 * template's spelling exactly.
 */
#include "game/features/OfferComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/BeibaoBtn.h"
#include "game/features/BuyGoldSon.h"
#include "game/features/BuyGoldUI.h"
#include "game/features/FirstPacksUI.h"
#include "game/features/MapOfferMarks.h"
#include "game/features/Reward24UIPanel.h"
#include "game/features/Vip7BtnClick.h"
#include "game/features/Vip7UI.h"
#include "game/features/shouchong.h"
#include "game/features/xinshou.h"
#include "game/features/yiyuanlibao.h"
#include "game/ui/BuyLivesUI.h"

namespace hexpop {

void OfferComponents::Register() {
    // The flag lasts for the whole process, so a repeated call returns before it registers a name
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    using eng::ComponentRegistry;
    ComponentRegistry::Register<Reward24UIPanel>("Reward24UIPanel");
    ComponentRegistry::Register<FirstPacksUI>("FirstPacksUI");
    ComponentRegistry::Register<Vip7UI>("Vip7UI");
    ComponentRegistry::Register<BuyGoldUI>("BuyGoldUI");
    ComponentRegistry::Register<BuyGoldSon>("BuyGoldSon");
    ComponentRegistry::Register<BuyLivesUI>("BuyLivesUI");
    // The map's offer buttons and marks.
    ComponentRegistry::Register<xinshou>("xinshou");
    ComponentRegistry::Register<yiyuanlibao>("yiyuanlibao");
    ComponentRegistry::Register<shouchong>("shouchong");
    ComponentRegistry::Register<Vip7BtnClick>("Vip7BtnClick");
    // The callback copies a template property into the new component. The field's current value is
    // passed as the fallback, so a template that leaves "Spen" out keeps the class's default.
    ComponentRegistry::Register<BeibaoBtn>(
        "BeibaoBtn", [](BeibaoBtn& c, eng::TemplateProps& p) { c.Spen = p.String("Spen", c.Spen); });
    ComponentRegistry::Register<MapOfferMarks>(
        "MapOfferMarks", [](MapOfferMarks& c, eng::TemplateProps& p) { c.kind = p.String("kind", c.kind); });
}

}  // namespace hexpop
