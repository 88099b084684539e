#pragma once
#include <string>

namespace hexpop {

// A store purchase the game asks the host to show.
struct PayRequest {
    std::string key;      // product key of the "ChinaPay" table
    std::string storeId;  // the store's identifier of the product (empty when the edition has none)
    float price = 0;      // "iMoney" of the "PayGold" row
    int diamonds = 0;     // "iGold" of the "PayGold" row
    // The price as the game's own screens show it (ChinaShopPrice), so that a store dialog
    // asks the price the player tapped; empty for a product without a "ChinaPay" row.
    std::string shownPrice;
};

// Where a rewarded video is offered; each has its own completion report.
enum class VideoPlacement {
    PreLevel,    // InitAndroid.AdReward(true)
    OutOfShots,  // NowBuyBubbleUIPanel.AdReward()
    Shop,        // InitAndroid.voidvideoReward()
};

// The requests the game makes of the host application (the store dialog, rewarded videos). The
// host answers later, if at all, through the game's entry points (InitAndroid and the others):
// a request that is never answered leaves the game unchanged.
class Host {
public:
    virtual ~Host() = default;
    virtual void Pay(const PayRequest& request) = 0;
    virtual void ShowRewardedVideo(VideoPlacement placement) = 0;

    // The host of this run; null when there is none (requests are then logged and dropped).
    static Host* Current();
    static void Install(Host* host);
};

}  // namespace hexpop
