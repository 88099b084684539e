/*
 * Decides whether a luxury offer comes before a level and, if so, opens it. Open repeats the
 * checks of Applies itself, then sets the sale flags in DataManager before the panel appears.
 */
#include "game/features/PreLevelOffer.h"

#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/features/MapOffers.h"
#include "game/rules/MapLayout.h"
#include "game/ui/UI.h"

namespace hexpop {

bool PreLevelOffer::Applies(int level) {
    DataManager& dm = DataManager::Instance();
    if (!InitGame::bChinaVersion || InitGame::bCloseLBForEnIos) return false;
    if (level < 1 || level > MapLayout::kLevelCount) return false;
    // The third loss is the first that qualifies, since counts of 0 to 2 are turned away.
    if (dm.GetUserDataI("UserLevelGamelose" + std::to_string(level)) < kLosses) return false;
    if (dm.GetUserDataS(kDayKey) == Util::GetNowTime_Day()) return false;
    return MapOffers::LuxuryOffer(dm.GetUserDataI("DB_NextLb2")).panel != UIPanelType::NONE;
}

bool PreLevelOffer::Open(int level) {
    if (!Applies(level)) return false;
    DataManager& dm = DataManager::Instance();
    const MapOffers::Offer offer = MapOffers::LuxuryOffer(dm.GetUserDataI("DB_NextLb2"));
    // Stamped before opening, so an attempt whose panel does not appear also uses up the day.
    dm.SaveUserDate(kDayKey, Util::GetNowTime_Day());
    dm.bBuyLi1 = false;
    dm.bBuyLi2 = true;
    dm.PlayGameOpenSale = true;
    MapOffers::Open(offer);
    if (UI::Instance().IsPanelOpen(offer.panel)) return true;
    // The panel could not be built: the level starts as if there were no offer.
    dm.PlayGameOpenSale = false;
    return false;
}

}  // namespace hexpop
