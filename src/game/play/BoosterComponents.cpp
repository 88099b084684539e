/*
 * Binds the type names used by templates to their classes, so that a component can be created from
 * its name. Each string must match the name in the templates, so renaming a class means keeping
 * its string or changing both.
 */
#include "game/play/BoosterComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/play/BuyGangUIPanel.h"
#include "game/play/BuySkillUIChinaPanel.h"
#include "game/play/BuySkillUIPanel.h"
#include "game/play/PackSkillIcon.h"
#include "game/play/PackSkillIconUIPanel.h"
#include "game/play/PlayPanel.h"
#include "game/play/PlaySkillSelect.h"
#include "game/play/SkillView.h"

namespace hexpop {

void BoosterComponents::Register() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a later call returns at once, even if one of them was cut
    // short by an exception.
    done = true;
    eng::ComponentRegistry::Register<SkillView>("SkillView");
    eng::ComponentRegistry::Register<PlaySkillSelect>("PlaySkillSelect");
    eng::ComponentRegistry::Register<PlayPanel>("PlayPanel");
    eng::ComponentRegistry::Register<BuySkillUIChinaPanel>("BuySkillUIChinaPanel");
    eng::ComponentRegistry::Register<BuyGangUIPanel>("BuyGangUIPanel");
    eng::ComponentRegistry::Register<BuySkillUIPanel>("BuySkillUIPanel");
    eng::ComponentRegistry::Register<PackSkillIcon>("PackSkillIcon");
    eng::ComponentRegistry::Register<PackSkillIconUIPanel>("PackSkillIconUIPanel");
}

}  // namespace hexpop
