#include "game/features/OfferComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/BuyGoldSon.h"
#include "game/features/BuyGoldUI.h"
#include "game/features/FirstPacksUI.h"
#include "game/features/Reward24UIPanel.h"
#include "game/features/Vip7UI.h"
#include "game/ui/BuyLivesUI.h"

namespace hexpop {

void OfferComponents::Register() {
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
}

}  // namespace hexpop
