/*
 * Fills the star reward panel of the selected map. The base class binds `detail` in its Start and
 * then calls InitUI, which reads the map number from DataManager, creates one row per tier and
 * hands each row its SetReward call. The same star count feeds the rows, the text, the bar and the
 * star picture, so they agree.
 */
#include "game/map/MapRewardUIPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LanguageLabels.h"
#include "game/map/MapRewardPanelSon.h"
#include "game/map/MapTables.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/rules/MapLayout.h"

namespace hexpop {

void MapRewardUIPanel::Awake() {
    panel = this;
}

void MapRewardUIPanel::OnDestroy() {
    // Only the current holder clears the pointer, so a panel destroyed after a newer one woke
    // leaves the newer one registered.
    if (panel == this) panel = nullptr;
}

void MapRewardUIPanel::InitUI() {
    DataManager& dm = DataManager::Instance();
    dm.bbeibaoFlay = false;
    // n counts maps from 1, while GetMapStar and kLevelsPerMap take n - 1; the clamp keeps that
    // index inside the table.
    const int n = std::clamp(dm.iSelectMapRewardID, 1, MapLayout::kMapCount);
    const int stars = UserManager::Instance().GetMapStar(n - 1);
    // Three stars a level: a map of 20 levels gives 60.
    const int most = 3 * MapLayout::kLevelsPerMap[n - 1];
    if (eng::Text* t = detail.title.get())
        BaseUIAnimation::SetLanguageFont(("MapNameRemark" + std::to_string(n)).c_str(), t, "");
    if (eng::Text* t = detail.remark1.get()) BaseUIAnimation::SetLanguageFont("MapRewardUIRemark1", t, "");
    if (eng::Node* group = detail.rowGroup.get()) {
        for (int tier = 1; tier <= MapTables::kTiers; ++tier) {
            eng::Node* row = eng::Instantiate(kRowTemplate, group);
            if (!row) break;
            row->SetName("Tier" + std::to_string(tier));
            // Centres the rows on the second tier: tiers 1, 2 and 3 land at y = 170, 0 and -170.
            row->SetLocalPosition({0, -kRowPitch * (tier - 2), 0});
            if (auto* son = row->GetComponent<MapRewardPanelSon>()) son->SetReward(n, tier, stars);
            row->SetActive(true);
        }
    }
    if (eng::Text* t = detail.starText.get()) t->SetText(std::to_string(stars) + "/" + std::to_string(most));
    if (eng::Image* bar = detail.bar.get()) bar->SetFillAmount(MapTables::StarFill(stars, most));
    if (eng::Image* icon = detail.starIcon.get()) {
        const float r = MapTables::StarFill(stars, most);
        // Picture 0 is kept for no stars at all; a single star shows at least picture 1. The
        // higher limit is tested first, as a full catcher passes both.
        const int picture = stars == 0 ? 0 : r >= MapUI::kCatcherFull ? 3 : r >= MapUI::kCatcherHigh ? 2 : 1;
        icon->SetSprite(MapUI::kStarCatcherBase + std::to_string(picture));
    }
    if (eng::Text* t = detail.remark2.get()) {
        const auto [first, last] = MapTables::Instance().MapLevelRange(n);
        LanguageLabels::Compose(t, [first = first, last = last] {
            std::string text = BaseUIAnimation::GetLanguage("MapRewardUI1");
            // Replaces the first "A1" and the first "A2": with the range 1 to 20, "A1-A2" becomes
            // "1-20". A text without a placeholder stays as it is.
            for (const auto& [from, to] : {std::pair<std::string, int>{"A1", first}, {"A2", last}})
                if (const auto at = text.find(from); at != std::string::npos)
                    text.replace(at, from.size(), std::to_string(to));
            return text;
        });
    }
}

}  // namespace hexpop
