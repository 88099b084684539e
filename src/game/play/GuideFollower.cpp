/*
 * Turns what the tutorial shows at this moment into one script command, and a command into its
 * script line. Next checks the open panel first, then the swap finger, then the barrels, and
 * returns the first match. It reads the guide's state and changes nothing, so the caller must
 * carry the command out.
 */
#include "game/play/GuideFollower.h"

#include "engine/core/Node.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/MuTong2.h"
#include "game/features/GameGuide.h"
#include "game/features/GuideMaxUIPanel.h"

namespace hexpop {
namespace {

bool Shown(const eng::Ref<eng::Node>& n) {
    const eng::Node* p = n.get();
    return p && p->activeInHierarchy();
}

}  // namespace

std::optional<PlayScript::Command> GuideFollower::Next() {
    using T = PlayScript::Command::Type;
    PlayScript::Command c;
    if (const GuideMaxUIPanel* panel = GuideMaxUIPanel::panel; panel && !panel->exiting()) {
        c.type = T::Guide;
        return c;
    }
    const GameGuide* guide = GameGuide::Instance;
    // Past the panel, the guide asks for something just while it holds shooting back.
    if (!guide || guide->isCanShoot) return std::nullopt;
    if (Shown(guide->shouzhi)) {
        c.type = T::Swap;
        return c;
    }
    for (const eng::Ref<MuTong2>& target : guide->PowerUp) {
        const MuTong2* t = target.get();
        const MuTong* barrel = t ? t->mutong.get() : nullptr;
        // Target order decides when several barrels qualify; one that is not full or whose finger
        // is hidden is passed over.
        if (!barrel || !Shown(t->BoxShouzhi) || !barrel->isSkill || !barrel->IsFull()) continue;
        c.type = T::Barrel;
        c.barrel = barrel->mtIndex;
        return c;
    }
    return std::nullopt;
}

std::string GuideFollower::Line(const PlayScript::Command& c) {
    using T = PlayScript::Command::Type;
    switch (c.type) {
        case T::Guide:
            return "guide";
        case T::Swap:
            return "swap";
        case T::Barrel:
            return "barrel " + std::to_string(c.barrel);
        default:
            return {};
    }
}

}  // namespace hexpop
