/*
 * Fills one row of the map list from the layout, the reward table, the player's stars and the
 * saved reward marks, and handles its taps. Awake binds the row's parts and has to run before
 * Load, which silently skips a part that is not bound. Load also sets iMapIndex, which the dot and
 * both tap handlers rely on. A tap on the row is left to the list panel to judge, while a tap on
 * the reward opens the reward panel from here.
 */
#include "game/map/MapObjChina.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LanguageLabels.h"
#include "game/map/MapPanelUI.h"
#include "game/map/MapRewardPanelSon.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/rules/MapLayout.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void MapObjChina::Awake() {
    const PanelBind b(node(), "MapObjChina");
    back_ = node()->GetComponent<eng::Image>();
    icon_ = b.Image("icon");
    name_ = b.Text("Name");
    range_ = b.Text("Range");
    stars_ = b.Text("StarText");
    fill_ = b.Image("bar/fill");
    for (int t = 0; t < MapTables::kTiers; ++t) thresholds_[t] = b.Text("bar/t" + std::to_string(t + 1));
    reward_ = b.Node("Reward");
    rewardIcon_ = b.Image("Reward/icon");
    dot_ = b.Node("Reward/hongdian");
    b.Button("Reward", [this] { ClickReward(); });
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { ClickMap(); });
}

void MapObjChina::Load(int i) {
    iMapIndex = i;
    // Two numberings meet here: the layout and the star count take the 0-based i, while the name
    // keys, reward rows and saved marks take n. Index 4 uses the name key ending in 5.
    const int n = i + 1;
    MapTables& tables = MapTables::Instance();
    if (eng::Image* img = icon_.get()) img->SetSprite(MapLayout::ListIconPath(i));
    if (eng::Text* t = name_.get())
        BaseUIAnimation::SetLanguageFont((kNameKey + std::to_string(n)).c_str(), t, "");
    if (eng::Text* t = range_.get()) {
        // The count before the next map includes this one, so it is also this map's last level.
        // With 20 levels before it and 45 before the next, the row shows 21 to 45.
        const int first = MapLayout::LevelsBefore(i) + 1, last = MapLayout::LevelsBefore(i + 1);
        // Both numbers are captured by value, so the text function does not depend on Load's local
        // variables. A marker absent from the translated text is simply skipped.
        LanguageLabels::Compose(t, [first, last] {
            std::string text = BaseUIAnimation::GetLanguage(kRangeKey);
            for (const auto& [from, to] : {std::pair<std::string, int>{"A1", first}, {"A2", last}})
                if (const auto at = text.find(from); at != std::string::npos)
                    text.replace(at, from.size(), std::to_string(to));
            return text;
        });
    }
    const int stars = UserManager::Instance().GetMapStar(i);
    if (eng::Text* t = stars_.get()) t->SetText(std::to_string(stars));
    std::array<int, MapTables::kTiers> thresholds{};
    std::array<int, MapTables::kTiers> codes{};
    for (int t = 0; t < MapTables::kTiers; ++t) {
        // A tier without a table row counts as threshold 0 and reward code 0.
        const MapRewardRow* row = tables.MapRewardTier(n, t + 1);
        thresholds[t] = row ? row->iStar : 0;
        codes[t] = row ? row->Reward : 0;
        if (eng::Text* label = thresholds_[t].get()) label->SetText(std::to_string(thresholds[t]));
    }
    const MapTables::ListProgress progress = MapTables::ListFill(stars, thresholds);
    iTiers = progress.tiers;
    fFill = progress.fill;
    if (eng::Image* f = fill_.get()) f->SetFillAmount(fFill);
    // The reward shown: the first tier reached that is not collected, else tier 1's.
    iRewardTier = 1;
    // Only a map with every tier reached can count as fully collected, and one uncollected tier
    // overturns that. With two tiers reached and the first collected, the loop stops at tier 2;
    // with none reached, tier 1 stays as a preview.
    bool allCollected = iTiers == MapTables::kTiers;
    for (int t = 1; t <= iTiers; ++t) {
        if (DataManager::Instance().GetUserDataI(MapRewardPanelSon::Key(n, t)) != 1) {
            iRewardTier = t;
            allCollected = false;
            break;
        }
    }
    if (allCollected) iRewardTier = 0;
    if (eng::Node* r = reward_.get()) r->SetActive(!allCollected);
    // When all is collected iRewardTier is 0 and would index codes at -1, so the test on
    // allCollected has to stay.
    if (eng::Image* img = rewardIcon_.get(); img && !allCollected)
        img->SetSprite(kIconBase + std::to_string(codes[iRewardTier - 1]));
    if (eng::Image* bg = back_.get())
        bg->SetSprite(std::string(allCollected ? kFinishedSprite : kBackSprite));
    RefreshDot();
}

void MapObjChina::RefreshDot() {
    // This asks MapUI afresh and uses nothing but the index, so the list can refresh the dot
    // without a full Load.
    if (eng::Node* d = dot_.get()) d->SetActive(MapUI::MapHasReward(iMapIndex));
}

void MapObjChina::ClickReward() {
    // A press that scrolled the list may end on the reward and must not open it.
    if (MapPanelUI::panel && MapPanelUI::panel->dragged()) return;
    // OpenPanel is given only the panel type, so the map's 1-based number is stored before the
    // call.
    DataManager::Instance().iSelectMapRewardID = iMapIndex + 1;
    MapUI::CloseSideMenus();
    if (UI::Instance().GetTopPanelType() != UIPanelType::MapRewardUI)
        UI::Instance().OpenPanel(UIPanelType::MapRewardUI);
}

void MapObjChina::ClickMap() {
    if (MapPanelUI::panel) MapPanelUI::panel->Pick(iMapIndex, node());
}

}  // namespace hexpop
