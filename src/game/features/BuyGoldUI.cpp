/*
 * Builds the rows of both tabs once at start and afterwards only switches which page is active, so
 * changing tabs creates nothing. ShowTab keeps `tab`, the pages and the tab pictures in step,
 * while OnUpdate re-reads the diamond balance about once a second. The static `instance` points at
 * the window from OnAwake until its release or destruction.
 */
#include "game/features/BuyGoldUI.h"

#include <iterator>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/features/BuyGoldSon.h"
#include "game/features/DiamondPackagBtn.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "BuyGoldUI";
constexpr const char* kGemKeys[] = {"Bubble_GOLD1", "Bubble_GOLD2", "Bubble_GOLD3", "Bubble_GOLD4",
                                    "Bubble_GOLD5"};
constexpr const char* kGemPictureBase = "Img/shop/diamond_";
constexpr const char* kPackagePicture = "Img/shop/package";
constexpr const char* kTabOn = "Img/ui/btn_orange";
constexpr const char* kTabOff = "Img/ui/btn_blue";

const char* PageName(int t) {
    return t == BuyGoldUI::kPackages ? "Panel/bg/packages" : "Panel/bg/gems";
}

}  // namespace

void BuyGoldUI::OnAwake() {
    BaseUI::OnAwake();
    instance = this;
}

void BuyGoldUI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/bg/title", "BuyGoldTitle");
    b.Label("Panel/bg/tab1/Text", "BuyGoldTitle1");
    b.Label("Panel/bg/tab2/Text", "BuyGoldTitle2");
    b.Button("Panel/bg/btnClose", [this] { CloseUI(); });
    b.Button("Panel/bg/tab1", [this] { ShowTab(kGems); });
    b.Button("Panel/bg/tab2", [this] { ShowTab(kPackages); });
    MakeRows(kGems, kGemKeys, static_cast<int>(std::size(kGemKeys)), false);
    MakeRows(kPackages, DiamondPackagBtn::kKeys, DiamondPackagBtn::kCount, true);
    // `tab` already equals kGems, so this call sets up the pages and pictures without the click
    // sound.
    ShowTab(kGems);
    Refresh();
}

// Rows hang downwards from kFirstRowY: with a pitch of 124 the first three lie at y 190, 66 and
// -58. Gem pictures are numbered from 1 in key order, so reordering the keys changes which picture
// a product gets; packages share one picture.
void BuyGoldUI::MakeRows(int page, const char* const* keys, int count, bool packages) {
    eng::Node* parent = PanelBind(node(), kOwner).Node(PageName(page));
    if (!parent) return;
    for (int i = 0; i < count; ++i) {
        eng::Node* n = eng::Instantiate(BuyGoldSon::kTemplate, parent);
        // A failed build gives up the rest of this page; rows made before it stay.
        if (!n) {
            eng::Log::Error(std::string(kOwner) + ": " + BuyGoldSon::kTemplate + " could not be built");
            return;
        }
        n->SetName("Row" + std::to_string(i + 1));
        n->SetLocalPosition({0, kFirstRowY - kRowPitch * static_cast<float>(i), 0});
        auto* son = n->GetComponent<BuyGoldSon>();
        if (!son) continue;
        son->Init(keys[i], packages ? std::string(kPackagePicture) : kGemPictureBase + std::to_string(i + 1));
        rows_.emplace_back(son);
    }
}

void BuyGoldUI::ShowTab(int t) {
    if (t != tab) UISound::Play("ButtonClick");
    tab = t;
    const PanelBind b(node(), kOwner);
    for (int page : {kGems, kPackages}) {
        if (eng::Node* n = b.Node(PageName(page))) n->SetActive(page == tab);
        // The page constants 1 and 2 are also the suffixes of the tab node names, so renumbering
        // them breaks this lookup.
        if (eng::Image* i = b.Image("Panel/bg/tab" + std::to_string(page)))
            i->SetSprite(page == tab ? kTabOn : kTabOff);
    }
}

void BuyGoldUI::OnUpdate(float deltaTime) {
    // Purchases are credited while the window is open.
    sinceTick_ += deltaTime;
    if (sinceTick_ < kTickSeconds) return;
    // The overshoot is dropped, so ticks are at least a second apart and a long frame causes one
    // refresh, not several.
    sinceTick_ = 0;
    Refresh();
}

void BuyGoldUI::Refresh() {
    if (eng::Text* t = PanelBind(node(), kOwner).Text("Panel/bg/balance/Text"))
        t->SetText(std::to_string(DataManager::Instance().GetUserDataI("DB_GOLD")));
}

void BuyGoldUI::OnRelease() {
    BaseUI::OnRelease();
    // Another window may have taken over `instance` by now, so it is cleared only while it still
    // points here.
    if (instance == this) instance = nullptr;
}

void BuyGoldUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
