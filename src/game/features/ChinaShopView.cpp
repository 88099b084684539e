/*
 * Runs the shop body: a tab change recolours the buttons, shows one page, builds that page on its
 * first showing and refreshes the balances. Update drives Tick about once a second, which redraws
 * the balances and, on the item tab, the countdown, replacing the list when its time is almost up.
 * The list comes from ChinaShopList, so the views only draw what it returns, and the static live
 * vector lets one call reach each registered view. Awake has to run before ShowTab, because it
 * binds the page nodes that ShowTab switches.
 */
#include "game/features/ChinaShopView.h"

#include <algorithm>
#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/features/ChinaPaySon.h"
#include "game/features/ChinaShopList.h"
#include "game/features/DiamondPackagBtn.h"
#include "game/features/ShopDaoju.h"
#include "game/features/ShopLibao.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "ChinaShopView";

// Returns null after logging when the template can't be built, so callers skip that entry and go
// on with the rest.
eng::Node* Make(const char* path, eng::Node* parent, eng::Vec3 at) {
    eng::Node* n = eng::Instantiate(path, parent);
    if (!n) {
        eng::Log::Error(std::string("shop: ") + path + " could not be built");
        return nullptr;
    }
    n->SetLocalPosition(at);
    return n;
}

}  // namespace

void ChinaShopView::Awake() {
    live.push_back(this);
    const PanelBind b(node(), kOwner);
    libaoobj = b.Node("libaoobj");
    daojuobj = b.Node("daojuobj");
    zuanshiobj = b.Node("zuanshiobj");
    b.Button("propshop_btn/tab1", [this] { Clicklibaoobj(); });
    b.Button("propshop_btn/tab2", [this] { Clicklidaojuobj(); });
    b.Button("propshop_btn/tab3", [this] { Clickzuanshiobj(); });
    b.Label("propshop_btn/tab1/Text", "ChinaShopUI1");
    b.Label("propshop_btn/tab2/Text", "ChinaShopUI2");
    b.Label("propshop_btn/tab3/Text", "ChinaShopUI3");
    b.Label("daojuobj/Label", "ChinaShopUI8");
    b.Label("daojuobj/btnRefresh/Text", "ChinaShopUI7");
    if (eng::Text* t = b.Text("daojuobj/btnRefresh/Price"))
        t->SetText(std::to_string(ChinaShopList::kRefreshPrice));
    b.Button("daojuobj/btnRefresh", [this] { OndaojuResBtn(); });
    b.Label("zuanshiobj/Packages", "ChinaShopPackages");
    // Fills only the balances, as zuanshiSon is still empty; no page is chosen or built until
    // ShowTab runs.
    Refresh();
}

void ChinaShopView::OnDestroy() {
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// nextTick_ starts at 0, so the first Update ticks at once and later ticks come at least
// kTickSeconds apart on the unscaled clock.
void ChinaShopView::Update() {
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + kTickSeconds;
    Tick();
}

void ChinaShopView::OpenAsAsked() {
    DataManager& dm = DataManager::Instance();
    const int tab = dm.ChinaShopOpendaoju ? kItems : dm.ChinaShopOpenZuanshi ? kDiamonds : kGift;
    // Cleared before the tab is shown, so a later opening without a request lands on the gift tab.
    dm.ChinaShopOpendaoju = false;
    dm.ChinaShopOpenZuanshi = false;
    ShowTab(tab);
}

void ChinaShopView::Clicklibaoobj() {
    UISound::Play("ButtonClick");
    ShowTab(kGift);
}

void ChinaShopView::Clicklidaojuobj() {
    UISound::Play("ButtonClick");
    ShowTab(kItems);
}

void ChinaShopView::Clickzuanshiobj() {
    UISound::Play("ButtonClick");
    ShowTab(kDiamonds);
}

void ChinaShopView::ShowTab(int tab) {
    clickIndex = tab;
    const PanelBind b(node(), kOwner);
    for (int i = 1; i <= 3; ++i) {
        // Tab nodes count from 1 like the tab constants: for tab 2, "tab2" gets btn_orange and
        // btn_orange_pressed, the other two the blue pair.
        eng::Node* button = b.Node("propshop_btn/tab" + std::to_string(i));
        if (!button) continue;
        const std::string sprite = i == tab ? kTabOn : kTabOff;
        if (auto* image = button->GetComponent<eng::Image>()) image->SetSprite(sprite);
        if (auto* press = button->GetComponent<eng::Button>()) press->SetPressedSprite(sprite + "_pressed");
    }
    if (eng::Node* n = libaoobj.get()) n->SetActive(tab == kGift);
    if (eng::Node* n = daojuobj.get()) n->SetActive(tab == kItems);
    if (eng::Node* n = zuanshiobj.get()) n->SetActive(tab == kDiamonds);
    // The page is already active here, so an exception from a build is logged, the tab stays
    // switched and the balances are still refreshed below.
    try {
        if (tab == kGift) BuildGifts();
        if (tab == kItems) BuildItems();
        if (tab == kDiamonds) BuildDiamonds();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("shop: tab ") + std::to_string(tab) + ": " + e.what());
    }
    Refresh();
}

void ChinaShopView::BuildGifts() {
    if (bInitLB) return;
    // Set before building, so the page is attempted once; a second pass would stack duplicate rows
    // on the same father.
    bInitLB = true;
    eng::Node* father = PanelBind(node(), kOwner).Node("libaoobj/LBFather");
    if (!father) return;
    // Rows step down from kGiftTopY: y is 232, -14 and -260 for packs 1 to 3.
    for (int i = 1; i <= kGiftRows; ++i)
        if (eng::Node* n = Make(kGiftTemplate, father, {0, kGiftTopY - (i - 1) * kGiftPitchY, 0}))
            if (auto* row = n->GetComponent<ShopLibao>()) row->Init(i);
}

void ChinaShopView::BuildDiamonds() {
    if (bInitZs) return;
    bInitZs = true;
    const PanelBind b(node(), kOwner);
    // Rows sit at y 300, 192, 84, -24 and -132; each is kept in zuanshiSon so that Refresh can
    // update it later.
    if (eng::Node* father = b.Node("zuanshiobj/zuanshiFather"))
        for (int n = 1; n <= kDiamondRows; ++n)
            if (eng::Node* row =
                    Make(kDiamondTemplate, father, {0, kDiamondTopY - (n - 1) * kDiamondPitchY, 0})) {
                if (auto* son = row->GetComponent<ChinaPaySon>()) son->Init(n);
                zuanshiSon.emplace_back(row);
            }
    // Subtracting 3 centres the five packages on x 0: -240, -120, 0, 120 and 240. Another
    // kPackages would need another middle index.
    if (eng::Node* father = b.Node("zuanshiobj/PackageFather"))
        for (int i = 1; i <= kPackages; ++i)
            if (eng::Node* n = Make(kPackageTemplate, father, {(i - 3) * kPackagePitchX, 0, 0}))
                if (auto* btn = n->GetComponent<DiamondPackagBtn>()) btn->Init(i);
}

// The slots are made once, but ShowItems also runs on later showings, so the page picks up a list
// that changed while another tab was open.
void ChinaShopView::BuildItems() {
    if (!bLoadDaojuIcon) {
        bLoadDaojuIcon = true;
        eng::Node* father = PanelBind(node(), kOwner).Node("daojuobj/DaojuObjFatch");
        if (!father) return;
        for (int i = 0; i < ChinaShopList::kSlots; ++i) {
            // Negative for the hidden entries. They are parked at 0, 0 and switched off, but still
            // added to L_DaojuObjIcon, because ShowItems pairs icons with list entries by index.
            const int shown = i - ChinaShopList::kHiddenSlots;
            // A shown index of 5 falls in column 1 of row 1: x = (1 - 1.5) * 152 = -76 and y = 125
            // - 290 = -165.
            const float x = (shown % kItemColumns - (kItemColumns - 1) / 2.0f) * kItemPitchX;
            const float y = kItemTopY - (shown / kItemColumns) * kItemPitchY;
            eng::Node* n = Make(kItemTemplate, father, {shown < 0 ? 0 : x, shown < 0 ? 0 : y, 0});
            if (!n) continue;
            n->SetActive(shown >= 0);
            L_DaojuObjIcon.emplace_back(n->GetComponent<ShopDaoju>());
        }
    }
    ShowItems();
}

void ChinaShopView::ShowItems() {
    if (!bLoadDaojuIcon) return;
    const std::vector<int> ids = ChinaShopList::Create9Shop();
    // Stops at the shorter of the two lists, so a missing icon or id can't be read past the end.
    for (size_t i = 0; i < L_DaojuObjIcon.size() && i < ids.size(); ++i)
        if (ShopDaoju* item = L_DaojuObjIcon[i].get()) item->SetType(ids[i]);
    Tick();
}

// The click only opens the panel; nothing is charged or redrawn here.
void ChinaShopView::OndaojuResBtn() {
    UISound::Play("ButtonClick");
    UI::Instance().OpenPanel(UIPanelType::okbuyPanel);
}

void ChinaShopView::Refresh() {
    DataManager& dm = DataManager::Instance();
    const PanelBind b(node(), kOwner);
    if (eng::Text* t = b.Text("balances/diamonds/Text"))
        t->SetText(std::to_string(dm.GetUserDataI("DB_GOLD")));
    if (eng::Text* t = b.Text("balances/gold/Text")) t->SetText(std::to_string(dm.GetUserDataI("DB_GB")));
    // Empty until the diamond tab has been shown once, so before that only the balances change.
    for (const auto& row : zuanshiSon)
        if (eng::Node* n = row.get())
            if (auto* son = n->GetComponent<ChinaPaySon>()) son->Refresh();
}

void ChinaShopView::Tick() {
    Refresh();
    if (clickIndex != kItems || !bLoadDaojuIcon) return;
    int left = ChinaShopList::SecondsLeft();
    // The new list must exist before the redraw: ShowItemsAll reaches Tick again through
    // ShowItems, on this view too, and that nesting ends only because the new list has at least
    // kRemakeLeftSeconds left.
    if (left < ChinaShopList::kRemakeLeftSeconds) {
        ChinaShopList::Create9Shop(true, true);
        ShowItemsAll();
        // Read again, as the earlier value belonged to the replaced list.
        left = ChinaShopList::SecondsLeft();
    }
    if (eng::Text* t = PanelBind(node(), kOwner).Text("daojuobj/Time"))
        t->SetText(ChinaShopList::Countdown(left));
}

void ChinaShopView::ShowItemsAll() {
    // Loops over a copy, so that a change to live during the calls can't invalidate the iteration.
    for (ChinaShopView* v : std::vector<ChinaShopView*>(live)) v->ShowItems();
}

void ChinaShopView::ToDiamondsAll() {
    for (ChinaShopView* v : std::vector<ChinaShopView*>(live)) v->ShowTab(kDiamonds);
}

void ChinaShopView::RefreshAll() {
    for (ChinaShopView* v : std::vector<ChinaShopView*>(live)) v->Refresh();
}

}  // namespace hexpop
