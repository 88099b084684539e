#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

class ShopDaoju;

// The body both shop screens share (template "Prefabs/UI/Parts/ChinaShopBody"): the balances,
// the three tabs (1 gift packs, 2 items, 3 diamonds) and their pages, each built the first time it
// is shown. The item page shows the list of ChinaShopList (the first three entries are made but
// hidden), a countdown to its end (a new list is made when fewer than two seconds are left) and
// the paid refresh, which both screens confirm with okbuyPanel.
class ChinaShopView : public eng::Behaviour {
public:
    static constexpr int kGift = 1, kItems = 2, kDiamonds = 3;
    static constexpr int kGiftRows = 3;     // "Bubble_LB1".."Bubble_LB3"
    static constexpr int kDiamondRows = 5;  // "Bubble_GOLD1".."Bubble_GOLD5" (three rows and two fixed)
    static constexpr int kPackages = 5;     // DiamondPackagBtn 1..5
    static constexpr float kItemPitchX = 152, kItemPitchY = 290, kItemTopY = 125;
    static constexpr int kItemColumns = 4;
    static constexpr float kGiftPitchY = 246, kGiftTopY = 232;
    static constexpr float kDiamondPitchY = 108, kDiamondTopY = 300;
    static constexpr float kPackagePitchX = 120;
    static constexpr double kTickSeconds = 1.0;
    static constexpr const char* kItemTemplate = "Prefabs/UI/Parts/ShopDaoju";
    static constexpr const char* kDiamondTemplate = "Prefabs/UI/Parts/ChinaPaySon";
    static constexpr const char* kGiftTemplate = "Prefabs/UI/Parts/ShopLibao";
    static constexpr const char* kPackageTemplate = "Prefabs/UI/Parts/DiamondPackagBtn";
    static constexpr const char* kTabOn = "Img/ui/btn_orange";
    static constexpr const char* kTabOff = "Img/ui/btn_blue";

    // The views of the shop screens that are open.
    static inline std::vector<ChinaShopView*> live;

    int clickIndex = 0;
    bool bInitZs = false, bInitLB = false, bLoadDaojuIcon = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The tab the opener asked for (DataManager.ChinaShopOpendaoju, else ChinaShopOpenZuanshi,
    // else the gift tab); both flags are cleared.
    void OpenAsAsked();
    // The player's tab buttons (with the click sound).
    void Clicklibaoobj();
    void Clicklidaojuobj();
    void Clickzuanshiobj();
    // Shows tab 1..3 (building its page the first time).
    void ShowTab(int tab);
    // The refresh button: the confirmation panel.
    void OndaojuResBtn();

    // Redraws the item list from the stored list (after a purchase or a refresh).
    void ShowItems();
    // Balances, the countdown and the marks that purchases change (first-purchase ribbons).
    void Refresh();

    const std::vector<eng::Ref<ShopDaoju>>& Items() const { return L_DaojuObjIcon; }

    // Every open shop screen: redraw the items / switch to the diamond tab / refresh.
    static void ShowItemsAll();
    static void ToDiamondsAll();
    static void RefreshAll();

private:
    void BuildGifts();
    void BuildDiamonds();
    void BuildItems();
    void Tick();

    eng::Ref<eng::Node> libaoobj, daojuobj, zuanshiobj;
    std::vector<eng::Ref<ShopDaoju>> L_DaojuObjIcon;
    std::vector<eng::Ref<eng::Node>> zuanshiSon;
    double nextTick_ = 0;
};

}  // namespace hexpop
