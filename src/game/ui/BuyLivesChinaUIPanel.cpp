/*
 * Sells lives from the rows of one table, either for diamonds or by handing a product key to the
 * store. Start binds the buttons and fills in the prices once; Refresh recomputes the lives, the
 * countdown and which offers are usable, at start, about once a second and after a diamond refill.
 * The buying methods run the refill rule and check the missing lives again themselves, so a tap
 * between two refreshes is judged by the current count and not by the greyed state.
 */
#include "game/ui/BuyLivesChinaUIPanel.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/Lives.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "BuyLivesChinaUI";
constexpr int kDiamondRows[2] = {1, 2};
constexpr int kProductRows[2] = {3, 4};

// A missing row or column reads as an empty string, which OfferMoney turns into 0 and OfferProduct
// into no product, so a gap in the table disables the offer.
std::string Cell(int row, const char* column) {
    const std::string* cell = DataManager::Instance().dDataChinaBuyLive.FindCell(std::to_string(row), column);
    return cell ? *cell : std::string();
}

// Lives a refill would add now (after the refill rule has run): none while infinite lives run
// or the lives are full.
int MissingLives() {
    if (UserManager::Instance().getLoveInfinite() > 0) return 0;
    // Counted against 5 and not against iLoveMaxAll. 3 stored lives give 2, while 7 would give -2,
    // so callers must test for less than 1 and not for exactly 0.
    return BuyLivesChinaUIPanel::kLivesShown - DataManager::Instance().GetUserDataI("DB_LoveCount");
}

// A refill offer that would add nothing is greyed and takes no taps.
void Offer(const PanelBind& b, const std::string& path, bool on) {
    eng::Node* n = b.Node(path);
    if (!n) return;
    if (auto* button = n->GetComponent<eng::Button>()) button->SetInteractable(on);
    if (auto* image = n->GetComponent<eng::Image>())
        image->SetColor(on ? eng::Color{1, 1, 1, 1} : eng::Color{0.62f, 0.62f, 0.66f, 1});
}

}  // namespace

// "30" gives 30, and so does "30x", because parsing stops at the first non-digit. Empty, negative
// or overflowing text gives 0, which BuyTiLi refuses to sell.
int BuyLivesChinaUIPanel::OfferMoney(int row) {
    const std::string s = Cell(row, "money");
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && v > 0 ? v : 0;
}

std::string BuyLivesChinaUIPanel::OfferProduct(int row) {
    const std::string key = Cell(row, "paykey");
    // The table writes "0" for a row without a store product; it becomes empty here so callers
    // have one case to test.
    return key == "0" ? std::string() : key;
}

void BuyLivesChinaUIPanel::Awake() {
    panel = this;
}

void BuyLivesChinaUIPanel::OnDestroy() {
    // If a newer panel has already taken the pointer, the late destruction of this one must not
    // clear it.
    if (panel == this) panel = nullptr;
}

void BuyLivesChinaUIPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnDiamond1", [this] { OnS_Button(); });
    b.Button("bg/btnDiamond2", [this] { Buy(); });
    b.Button("bg/btnProduct1", [this] { BuyProduct(kProductRows[0]); });
    b.Button("bg/btnProduct2", [this] { BuyProduct(kProductRows[1]); });
    b.Label("bg/title", "BuyLivesChinaTitle");
    b.Label("bg/btnDiamond1/Label", "BuyLivesChinaRefill");
    b.Label("bg/btnDiamond2/Label", "BuyLivesChinaRefill");
    b.Label("bg/btnProduct1/Label", "BuyLivesChinaFive");
    b.Label("bg/btnProduct2/Label", "BuyLivesChinaTwoHours");
    // Button numbers start at 1 and the row arrays at 0: i = 0 pairs btnDiamond1 with row 1 and
    // btnProduct1 with row 3, i = 1 pairs the second buttons with rows 2 and 4.
    for (int i = 0; i < 2; ++i) {
        if (eng::Text* t = b.Text("bg/btnDiamond" + std::to_string(i + 1) + "/Price"))
            t->SetText(std::to_string(OfferMoney(kDiamondRows[i])));
        // The price every screen shows for the product, the store dialog's included.
        const std::string product = OfferProduct(kProductRows[i]);
        if (eng::Text* t = b.Text("bg/btnProduct" + std::to_string(i + 1) + "/Price"))
            t->SetText(product.empty() ? std::string() : ChinaShopPrice::Text(product));
    }
    Refresh();
}

void BuyLivesChinaUIPanel::OnUpdate() {
    // Unscaled time keeps the countdown moving while the game's time scale is 0. The next tick is
    // counted from now, so a long frame causes one refresh and no burst to catch up.
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + 1.0;
    Refresh();
}

void BuyLivesChinaUIPanel::Refresh() {
    const PanelBind b(node(), kOwner);
    const int infinite = UserManager::Instance().getLoveInfinite();
    // Must come before the lives are read: CalcTime also runs the refill rule, so reading first
    // could show a count that is one refill behind.
    const int toNext = Lives::CalcTime(DataManager::Instance().iLoveMaxAll);
    const int lives = Lives::Available();
    const bool refill = MissingLives() > 0;
    Offer(b, "bg/btnDiamond1", refill);
    Offer(b, "bg/btnDiamond2", refill);
    // The store's five lives fill up to five: with nothing missing the player would pay for nothing.
    Offer(b, "bg/btnProduct1", refill || OfferProduct(kProductRows[0]) != "Fivelives");
    if (eng::Text* t = b.Text("bg/lives/Text")) t->SetText(std::to_string(lives));
    if (infinite > 0) {
        b.Label("bg/next", "BuyLivesChinaInfinite");
        if (eng::Text* t = b.Text("bg/time")) t->SetText(Lives::FormatInfinite(infinite));
    } else if (toNext > 0 || lives < DataManager::Instance().iLoveMaxAll) {
        b.Label("bg/next", "BuyLivesChinaNext");
        if (eng::Text* t = b.Text("bg/time")) t->SetText(Lives::FormatNextLife(toNext));
    } else {
        // Reached only when no countdown runs and the lives are at iLoveMaxAll, a different limit
        // from the 5 that decides whether a refill is offered.
        b.Label("bg/next", "BuyLivesChinaFull");
        if (eng::Text* t = b.Text("bg/time")) t->SetText("");
    }
}

void BuyLivesChinaUIPanel::OnS_Button() {
    BuyTiLi(OfferMoney(kDiamondRows[0]), kLivesShown);
}

void BuyLivesChinaUIPanel::Buy() {
    BuyTiLi(OfferMoney(kDiamondRows[1]), kLivesShown);
}

// The price is the same however few lives are missing: with 2 stored lives, 3 are added for the
// full amount. The count of 5 goes only to ExpendGDP.
void BuyLivesChinaUIPanel::BuyTiLi(int money, int count) {
    DataManager& dm = DataManager::Instance();
    Lives::CalcTime(dm.iLoveMaxAll);
    const int missing = MissingLives();
    // Nothing to refill: selling it would take the diamonds for nothing.
    if (money < 1 || missing < 1) return;
    if (dm.GetUserDataI("DB_GOLD") < money) {
        dm.ChinaShopOpenZuanshi = true;
        dm.ChinaShopOpendaoju = false;
        UI::Instance().OpenPanel(UIPanelType::ChinaShop);
        return;
    }
    // The lambda borrows money, missing and count by reference, so it must not be kept beyond this
    // call.
    TestScript::Operation([&] {
        ChinaPay::addRewardAll(ChinaPay::kLives, missing, true);
        PayManager::ExpendGDP(money, GDPType::BUYLOVE, count);
    });
    PayManager::LoadLove();
    Refresh();
}

void BuyLivesChinaUIPanel::BuyProduct(int row) {
    const std::string key = OfferProduct(row);
    if (key.empty()) return;
    Lives::CalcTime(DataManager::Instance().iLoveMaxAll);
    // Only the five-lives product is refused when nothing is missing; the timed one can be bought
    // with full lives.
    if (key == "Fivelives" && MissingLives() < 1) return;
    PayManager::Pay(key);
}

void BuyLivesChinaUIPanel::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
