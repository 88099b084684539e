#pragma once
#include <string>

#include "game/ui/BasePanel.h"

namespace hexpop {

// Buying one item of the shop's list (panel type BuyDaoju): item DataManager.BuyDaojuID with its
// icon, amount, name and description ("ShopDaojuInfo" + itype and its "_1"), the price in the
// item's currency and the balance of that currency. The buy button buys it (ChinaShopList::Buy);
// with too few diamonds the panel closes and the shop shows its diamonds, with too few gold coins
// nothing happens (the button is greyed).
class BuyDaojuPanel : public BasePanel {
public:
    static inline BuyDaojuPanel* panel = nullptr;
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";

    int _iType = 0;
    int iconID = 0, money = 0, number = 0;
    std::string umeng;
    int iMyGold = 0;
    int iNumber = 1;
    bool ChinaShopbGBBuy = false;
    int BuyMoney = 0;
    bool bPay = false;  // a purchase went through: further presses do nothing

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void InitUI();
    void OnPayBubble();
    void OnCloseButton();
};

}  // namespace hexpop
