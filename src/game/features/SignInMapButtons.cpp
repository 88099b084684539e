/*
 * Keeps the sign-in buttons and red dots of the level map in step with what SignInMap reports.
 * Start looks the nodes up once, binds the chooser's tap and hooks SignInMap::DotsChanged; Refresh
 * then writes the whole state, and runs again on that hook or when Update finds a dot that differs
 * from the one last shown.
 */
#include "game/features/SignInMapButtons.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/features/SignInMap.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {

constexpr const char* kOwner = "SignInMapButtons";

eng::Node* Child(eng::Node* n, const char* name) {
    return n ? n->FindChild(name) : nullptr;
}

void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

}  // namespace

void SignInMapButtons::Awake() {
    instance = this;
}

void SignInMapButtons::Start() {
    const PanelBind b(node(), kOwner);
    sevenDay_ = b.Node(kSevenDayButton);
    sevenDayDot_ = Child(sevenDay_.get(), kDot);
    menuDot_ = b.Node(kMenuDot);
    gift_ = b.Node(kGiftButton);
    giftDot_ = Child(gift_.get(), kDot);
    if (InitGame::bEnios)
        if (eng::Node* icon = Child(gift_.get(), "icon"))
            if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(kGiftIconEn);
    b.Button(kChooserButton, [] { SignInMap::ClickSigninUI(); });
    // The weekly window's claims need the host's network date: the button is the store
    // edition's, whose host sends one.
    Show(b.Node(kWeeklyButton), DataManager::Instance().bGooglePay);
    SignInMap::InitShowGuan();
    SignInMap::DotsChanged = [] {
        if (instance) instance->Refresh();
    };
    Refresh();
}

void SignInMapButtons::OnDestroy() {
    // If another component's Awake has already replaced instance, the pointer and the hook are
    // left to it; clearing them here would cut the newer one off from refreshes.
    if (instance != this) return;
    instance = nullptr;
    SignInMap::DotsChanged = nullptr;
}

void SignInMapButtons::Refresh() {
    Show(sevenDay_.get(), SignInMap::QiandaoButtonShown());
    sevenDayDotShown_ = SignInMap::QiandaoDot();
    Show(sevenDayDot_.get(), sevenDayDotShown_);
    // The menu's dot repeats the 7-day sign-in's dot; the gift's dot does not light it.
    Show(menuDot_.get(), sevenDayDotShown_);
    Show(gift_.get(), SignInMap::Sev7LoginButtonShown());
    giftDotShown_ = SignInMap::Sev7LoginDot();
    Show(giftDot_.get(), giftDotShown_);
}

void SignInMapButtons::Update() {
    // The dots follow the day as it turns.
    if (SignInMap::QiandaoDot() != sevenDayDotShown_ || SignInMap::Sev7LoginDot() != giftDotShown_) Refresh();
}

}  // namespace hexpop
