/*
 * Shows one reward tier and pays it out on a click. Awake binds the scene references, SetReward
 * fills them and keeps the tier's numbers in members, and ClickReward later pays from those
 * members, so both must have run before a click can credit anything. Collected state lives in the
 * profile under Key, not in the row. The click latch is a DataManager flag shared by the rows:
 * ClickReward sets it and Update clears it.
 */
#include "game/map/MapRewardPanelSon.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/map/MapTables.h"
#include "game/map/MapUI.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

// Map 3, tier 2 gives "DB_MapReward3_2". Saved progress is found by this exact text, so changing
// the format would make collected tiers look uncollected.
std::string MapRewardPanelSon::Key(int iMapID, int iIndex) {
    return "DB_MapReward" + std::to_string(iMapID) + "_" + std::to_string(iIndex);
}

void MapRewardPanelSon::Awake() {
    const PanelBind b(node(), "MapRewardPanelSon");
    starText_ = b.Text("StarText");
    countText_ = b.Text("CountText");
    icon_ = b.Image("icon");
    pass_ = b.Node("RewardPass");
    button_ = b.Button("btnReward", [this] { ClickReward(); });
    b.Label("btnReward/Text", kButtonKey);
}

void MapRewardPanelSon::Update() {
    if (eng::Input::GetMouseButtonUp()) DataManager::Instance().bclicktow = false;
}

void MapRewardPanelSon::SetReward(int iMapID, int iIndex, int iMapStart) {
    TempiMap = iMapID;
    TempiIndex = iIndex;
    // Cleared first, so each early return below leaves the row unable to pay; just the last branch
    // sets it.
    bReward = false;
    const MapRewardRow* row = MapTables::Instance().MapRewardTier(iMapID, iIndex);
    if (!row) {
        node()->SetActive(false);
        return;
    }
    // Copied because the row pointer is good only until MapTables parses again, while the click
    // comes later.
    RType1 = row->Reward;
    RCount1 = row->RewardCount;
    if (eng::Text* t = starText_.get())
        t->SetText(std::to_string(iMapStart) + "/" + std::to_string(row->iStar));
    if (eng::Text* t = countText_.get()) t->SetText("x" + std::to_string(row->RewardCount));
    if (eng::Image* img = icon_.get()) {
        img->SetSprite(kIconBase + std::to_string(row->Reward));
        img->SetNativeSize();
    }
    const bool collected = DataManager::Instance().GetUserDataI(Key(iMapID, iIndex)) == 1;
    if (eng::Node* p = pass_.get()) p->SetActive(collected);
    eng::Button* button = button_.get();
    if (!button) return;
    button->node()->SetActive(!collected);
    if (collected) return;
    // The threshold itself is enough: a tier needing 20 stars opens at 20 and is locked at 19.
    if (iMapStart < row->iStar) {
        if (auto* img = button->node()->GetComponent<eng::Image>())
            img->SetSprite(std::string(kRewardBtnSprite));
        button->SetInteractable(false);
    } else {
        bReward = true;
    }
}

void MapRewardPanelSon::ClickReward() {
    DataManager& dm = DataManager::Instance();
    if (dm.bclicktow) return;
    // Latched before the bReward test, so a click on a row with nothing to give also blocks
    // further clicks until the release.
    dm.bclicktow = true;
    if (!bReward) return;
    // Dropped before paying, so another click on this row stops above.
    bReward = false;
    if (Collect(TempiMap, TempiIndex, RType1, RCount1)) BaseUIAnimation::ShowProp_2(RType1, RCount1);
    // Runs even when Collect returned false: the tier was then marked already, and the row should
    // show that without the reward animation.
    if (eng::Node* p = pass_.get()) p->SetActive(true);
    if (eng::Button* b = button_.get()) b->node()->SetActive(false);
    if (MapUI* map = MapUI::instance) map->MapRewardHondianRes(map->iMapIndex);
}

bool MapRewardPanelSon::Collect(int iMapID, int iIndex, int code, int amount) {
    DataManager& dm = DataManager::Instance();
    const std::string key = Key(iMapID, iIndex);
    // The mark and the credit land together or not at all, and a tier marked already (by a tap
    // that got in first, or before a restart) credits nothing.
    return TestScript::Operation([&] {
        if (dm.GetUserDataI(key) == 1) return false;
        dm.SaveUserDate(key, 1);
        ChinaPay::addRewardAll(code, amount, false);
        // Written with the first tier collected and left alone by later ones.
        if (dm.GetUserDataI("DB_First_Reward") == 0) dm.SaveUserDate("DB_First_Reward", 1);
        return true;
    });
}

}  // namespace hexpop
