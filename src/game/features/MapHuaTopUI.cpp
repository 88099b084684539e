/*
 * Binds the garden header's three taps and keeps its lives and coin texts current. Each tap asks
 * HuaGame::Idle when it happens, so a tap during other activity is dropped. Start fills the texts
 * once, and Update repeats Refresh on a timer.
 */
#include "game/features/MapHuaTopUI.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/features/HuaGame.h"
#include "game/play/LevelEntry.h"
#include "game/profile/UserManager.h"
#include "game/ui/LivesLabel.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"

namespace hexpop {

void MapHuaTopUI::Awake() {
    action = this;
}

void MapHuaTopUI::OnDestroy() {
    // A newer header may already have taken over the pointer, so it is cleared only while it still
    // points here.
    if (action == this) action = nullptr;
}

void MapHuaTopUI::Start() {
    const PanelBind b(node(), "MapHuaTopUI");
    b.Button("btnBack", [] {
        if (HuaGame::Idle()) HuaGame::LeaveToMap();
    });
    b.Button("Lives", [] {
        if (HuaGame::Idle()) LevelEntry::OpenLivesPanel();
    });
    b.Button("Coins", [] {
        if (HuaGame::Idle()) OpenShop();
    });
    Refresh();
}

void MapHuaTopUI::OpenShop() {
    UIManager::Instance().OpenUI(EnumUIType::HuaShopUI);
}

void MapHuaTopUI::Refresh() {
    const PanelBind b(node(), "MapHuaTopUI");
    LivesLabel::Show(b.Text("Lives/Text"), b.Text("Lives/Time"));
    if (eng::Text* t = b.Text("Coins/Text")) t->SetText(std::to_string(UserManager::Instance().GetHuaBi()));
}

void MapHuaTopUI::Update() {
    // Unscaled time keeps the countdown going when the game's time scale is zero.
    const double now = node()->world()->time().unscaledTime();
    if (now < next_) return;
    next_ = now + kRefreshSeconds;
    Refresh();
}

}  // namespace hexpop
