// The map header (title, star counter, level range, star catcher, reward dots) and the counters.
#include <string>

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LanguageLabels.h"
#include "game/map/MapTables.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/rules/MapLayout.h"
#include "game/ui/LivesLabel.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {

// Changes only the first occurrence, and returns the text unchanged when `from` is not in it.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void MapUI::SetMapName(int index) {
    const PanelBind b(node(), "MapScene");
    // The keys count from 1, so map index 0 uses MapNameRemark1.
    const std::string key = "MapNameRemark" + std::to_string(index + 1);
    const std::string header = kHeader;
    eng::Text* domestic = b.Text(header + "/CNMapNameRemark");
    eng::Text* global = b.Text(header + "/MapNameRemark");
    // The header holds one title per edition. Each is switched on or off by comparing it with the
    // chosen one, so the two never show together.
    eng::Text* shown = InitGame::bChinaVersion ? domestic : global;
    if (domestic) domestic->node()->SetActive(shown == domestic);
    if (global) global->node()->SetActive(shown == global);
    if (shown) BaseUIAnimation::SetLanguageFont(key.c_str(), shown, "");
}

void MapUI::ResRewardMap(int index) {
    // The index goes straight into kLevelsPerMap below, so one out of range is dropped here rather
    // than clamped as in GoMap.
    if (index < 0 || index >= MapLayout::kMapCount) return;
    const PanelBind b(node(), "MapScene");
    const std::string header = kHeader;
    const int stars = UserManager::Instance().GetMapStar(index);
    // Three stars per level: a map of 20 levels reads "45/60" when 45 are earned.
    const int most = MapLayout::kLevelsPerMap[index] * 3;
    if (eng::Text* t = b.Text(header + "/StarText"))
        t->SetText(std::to_string(stars) + "/" + std::to_string(most));
    if (eng::Text* t = b.Text(header + "/LevelRange")) {
        const auto [first, last] = MapTables::Instance().MapLevelRange(index + 1);
        // The label is given a function that builds the text. The two numbers are copied into it,
        // so it does not depend on this call's locals, and they are named again because older C++
        // standards do not let a lambda capture structured bindings directly.
        LanguageLabels::Compose(t, [first = first, last = last] {
            const std::string text = BaseUIAnimation::GetLanguage("MapLevelText1");
            // With 21 and 40, a text "A1-A2" becomes "21-40". The digits put in for A1 cannot form
            // a new A2.
            return Replace(Replace(text, "A1", std::to_string(first)), "A2", std::to_string(last));
        });
    }
    if (eng::Image* icon = b.Image(header + "/StarIcon")) {
        const float r = most > 0 ? static_cast<float>(stars) / most : 0;
        // Zero stars is tested first, so picture 1 means at least one star. Of 60 stars, 20 give
        // picture 1, 45 give 2 (0.75 is over 0.6) and all 60 give 3.
        const int picture = stars == 0 ? 0 : r >= kCatcherFull ? 3 : r >= kCatcherHigh ? 2 : 1;
        icon->SetSprite(kStarCatcherBase + std::to_string(picture));
    }
    MapRewardHondianRes(index);
}

// A tier missing from the table counts as nothing to collect. A stored 1 marks a tier as
// collected, under a key such as DB_MapReward2_3 for map 2, tier 3; any other value leaves it
// open.
bool MapUI::GetRewardFlag(int iMapID, int iIndex, int iMapStart) {
    const MapRewardRow* row = MapTables::Instance().MapRewardTier(iMapID, iIndex);
    if (!row || iMapStart < row->iStar) return false;
    return DataManager::Instance().GetUserDataI("DB_MapReward" + std::to_string(iMapID) + "_" +
                                                std::to_string(iIndex)) != 1;
}

bool MapUI::MapHasReward(int index) {
    const int stars = UserManager::Instance().GetMapStar(index);
    // Tiers count from 1, and GetRewardFlag wants the map counted from 1 as well, hence index + 1.
    for (int tier = 1; tier <= MapTables::kTiers; ++tier)
        if (GetRewardFlag(index + 1, tier, stars)) return true;
    return false;
}

void MapUI::MapRewardHondianRes(int index) {
    const PanelBind b(node(), "MapScene");
    if (eng::Node* dot = b.Node(std::string(kHeader) + "/mapRewardIconClick/RenwuHongDian"))
        dot->SetActive(MapHasReward(index));
    bool any = false;
    // Stops at the first map with something to collect. The two dots below get the same answer.
    for (int m = 0; m < MapLayout::kMapCount && !any; ++m) any = MapHasReward(m);
    if (eng::Node* dot = b.Node("Leftdown/btnMap/mapBtnHongdian")) dot->SetActive(any);
    if (eng::Node* dot = b.Node("Leftdown/leftdown/mapBtnHongdian")) dot->SetActive(any);
}

void MapUI::RefreshBalances() {
    const PanelBind b(node(), "MapScene");
    DataManager& dm = DataManager::Instance();
    if (eng::Text* t = b.Text(std::string(kGold) + "/Text"))
        t->SetText(std::to_string(dm.GetUserDataI("DB_GB")));
    // The keys do not match their labels: diamonds are kept under DB_GOLD and gold under DB_GB.
    // Swapping them would show each balance under the other's icon.
    if (eng::Text* t = b.Text(std::string(kDiamonds) + "/Text"))
        t->SetText(std::to_string(dm.GetUserDataI("DB_GOLD")));
}

void MapUI::RefreshLives() {
    const PanelBind b(node(), "MapScene");
    LivesLabel::Show(b.Text(std::string(kLives) + "/Text"), b.Text(std::string(kLives) + "/Time"));
}

}  // namespace hexpop
