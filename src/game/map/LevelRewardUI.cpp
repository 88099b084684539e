/*
 * Shows the level reward chosen on the map and pays it out. OnStart fills the window from the
 * DataManager values set by the reward tap. CloseReward collects, refreshes the map button and
 * closes, while the close button leaves the reward uncollected.
 */
#include "game/map/LevelRewardUI.h"

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/map/BtnManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

// LevelBtnScript builds the same key by hand to hide a collected reward, so both must keep this
// form: level 10 gives "DB_LevelReward_10".
std::string LevelRewardUI::Key(int level) {
    return "DB_LevelReward_" + std::to_string(level);
}

void LevelRewardUI::OnStart() {
    const DataManager& dm = DataManager::Instance();
    const PanelBind b(node(), "LevelRewardUI");
    b.Label("Panel/title", kTitleKey);
    if (eng::Image* icon = b.Image("Panel/icon"))
        icon->SetSprite(kIconBase + std::to_string(dm.iLevelRewardID));
    if (eng::Text* t = b.Text("Panel/CountText")) t->SetText("x" + std::to_string(dm.iLevelRewardCount));
    b.Button("Panel/btnOk", [this] { CloseReward(); });
    b.Label("Panel/btnOk/Text", kButtonKey);
    b.Button("Panel/btnClose", [this] { CloseUI(); });
}

void LevelRewardUI::CloseReward() {
    // A second tap on the same window stops here, before the profile is touched.
    if (collected_) return;
    collected_ = true;
    DataManager& dm = DataManager::Instance();
    const int level = dm.iLevelRewardLevelID, code = dm.iLevelRewardID, amount = dm.iLevelRewardCount;
    if (Collect(level, code, amount)) BaseUIAnimation::ShowProp_2(code, amount);
    // Runs after Collect, so the button's reward is redrawn with the collected mark already
    // stored.
    if (BtnManager* buttons = BtnManager::instance) buttons->ResNowBtnReward();
    CloseUI();
}

bool LevelRewardUI::Collect(int level, int code, int amount) {
    DataManager& dm = DataManager::Instance();
    // The credit and the mark land together; a reward marked already credits nothing.
    return TestScript::Operation([&] {
        if (dm.GetUserDataI(Key(level)) != 0) return false;
        dm.SaveUserDate(Key(level), 1);
        ChinaPay::addRewardAll(code, amount, false);
        return true;
    });
}

}  // namespace hexpop
