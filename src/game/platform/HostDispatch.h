#pragma once
#include "game/platform/HostReport.h"

namespace hexpop {

// Hands a host report to the game's entry point of that name (InitAndroid.onPaySuccessChina,
// PayManager.CommodityPricesSave, InitGame.InitTimeChina, ...). The name may carry its class
// ("InitAndroid.PayError") or not ("PayError"); "NowBuyBubbleUIPanel.AdReward" needs its class.
// An unknown operation, a wrong number of arguments, or an entry point that fails: one log line
// naming the report, and the game goes on. Returns true when the entry point ran.
// Hosts post their reports to HostInbox, which calls this once the game can take them.
class HostDispatch {
public:
    static bool Deliver(const HostReport& report);
};

}  // namespace hexpop
