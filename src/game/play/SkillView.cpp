/*
 * Drives one booster button: its icon, count badge, glow and tap. LoadSkillType picks the booster
 * and redraws the button from the player's stock, with SetSkillCount adding a tutorial gift on
 * top. SkillClick checks that play allows a booster, then either opens the purchase panel or
 * applies the effect to the board, pays for it and has the button redrawn.
 */
#include "game/play/SkillView.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/play/Booster.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// Where each button's glow sits on the button's first child (layout pixels).
constexpr eng::Vec3 kGlowAt[Booster::kButtons] = {{27.3f, -14.6f, 0}, {22.0f, -0.9f, 0}, {-5.0f, 5.0f, 0}};

eng::Node* Part(eng::Node* root, const char* path) {
    return root ? root->Find(path) : nullptr;
}

bool Won() {
    return PassLevel::bWin;
}

}  // namespace

void SkillView::Awake() {
    Bind();
    if (auto* b = node()->GetComponent<eng::Button>()) {
        // The listener holds a Ref and checks it on each click, so a tap does nothing once the Ref
        // no longer yields the view.
        eng::Ref<SkillView> self(this);
        b->onClick.AddListener([self] {
            if (SkillView* v = self.get()) v->SkillClick();
        });
    }
}

// Looks the child parts up once. LoadSkillType calls it as well, so the button can be loaded
// before Awake has run. A part that is not found leaves its field empty, which is why each use
// tests it.
void SkillView::Bind() {
    if (bound_) return;
    bound_ = true;
    eng::Node* n = node();
    if (eng::Node* icon = Part(n, "IconSp")) IconSp = icon->GetComponent<eng::Image>();
    ViewCountObj = Part(n, "ViewCountObj");
    if (eng::Node* t = Part(n, "ViewCountObj/SkillCountText")) SkillCountText = t->GetComponent<eng::Text>();
    bag_icon_timelimit = Part(n, "bag_icon_timelimit");
    if (eng::Node* b = bag_icon_timelimit.get()) {
        b->SetActive(false);
        if (auto* img = b->GetComponent<eng::Image>(); img && InitGame::bEnios)
            img->SetSprite(std::string(SPen));
    }
}

void SkillView::LoadSkillType(int n) {
    Bind();
    // The number is used less one as an index into the sprite, glow and position tables, so
    // anything outside 1 to kButtons is ignored and the button stays as it was.
    if (n < 1 || n > Booster::kButtons) return;
    SkillType = n;
    SkillDBID = Booster::ButtonType(n);
    eng::Image* icon = IconSp.get();
    if (icon) icon->SetSprite(std::string(LSkillType[n - 1]));
    if (!Booster::Unlocked(SkillDBID)) {
        // A locked booster shows the fourth icon and no count. The early return leaves bloadFx
        // set, so the glow is still made by a later load once the booster is unlocked.
        if (icon) icon->SetSprite(std::string(LSkillType[3]));
        if (eng::Node* c = ViewCountObj.get()) c->SetActive(false);
        return;
    }
    if (eng::Node* c = ViewCountObj.get()) c->SetActive(true);
    if (bloadFx) {
        // The button is reloaded after uses, and clearing the flag keeps a second glow from being
        // stacked on the first.
        bloadFx = false;
        eng::Node* holder = node()->ChildCount() > 0 ? node()->Child(0) : node();
        if (eng::Node* fx = eng::Instantiate(SkillFxObj[n - 1], holder)) {
            fx->SetLocalPosition(kGlowAt[n - 1]);
            glow = fx;
        }
    }
    SetSkillCount(PayManager::GetSkillCount(SkillDBID));
    if (InitGame::bChinaVersion)
        if (eng::Node* b = bag_icon_timelimit.get())
            b->SetActive(PayManager::GetSkillTimeCount(SkillDBID) > 0);
}

void SkillView::SetSkillCount(int count) {
    // The gift is granted once per view: the flag drops here, so later redraws do not hand it out
    // again. A stock of 0 with the gift shows 1.
    if (bindexyindaoSkillCount && Booster::IsGift(SkillDBID, LevelManager::Instance().iNowSelectLevelIndex)) {
        bindexyindaoSkillCount = false;
        indexyindaoSkillCount = 1;
    }
    iSkillCount = count + indexyindaoSkillCount;
    const bool some = iSkillCount >= 1;
    if (eng::Node* badge = ViewCountObj.get())
        if (auto* img = badge->GetComponent<eng::Image>())
            img->SetSprite(std::string(some ? SpriteCountBg : NullSpriteBg));
    if (eng::Text* t = SkillCountText.get()) {
        t->node()->SetActive(some);
        t->SetText(std::to_string(iSkillCount));
    }
}

void SkillView::SkillClick() {
    if (Won()) return;
    // The guide hears of the tap before the checks below, so even a tap they turn down reaches it.
    if (GameGuide* guide = GameGuide::Instance) guide->usedownSkill();
    PassLevel* flow = PassLevel::action;
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!flow || !flow->bGameStart || !board || !board->isCanUseSkill()) return;
    if (!Booster::Unlocked(SkillDBID)) return;
    LevelManager& lm = LevelManager::Instance();
    if (lm.iBubbleCount < 1 || Won()) return;

    // With neither stock nor gift the tap leads to the purchase panel, and iSkillOpenType records
    // which button asked. This comes before the queued-shot check, so the panel opens even while
    // an effect is waiting.
    if (iSkillCount < 1 && indexyindaoSkillCount == 0) {
        DataManager::iSkillOpenType = SkillType;
        UI::Instance().OpenPanel(InitGame::bChinaVersion ? UIPanelType::BuySkillUIChina
                                                         : UIPanelType::BuySkillUI);
        return;
    }
    // A queued shot already carries an effect.
    if (!board->isCanUseDownSkill()) return;

    // The button number and the number in the board's method name differ: button 1 calls
    // useSkill3, button 2 useSkill1_in and button 3 useSkill3_in.
    switch (SkillType) {
        case 1:
            board->useSkill3();
            break;
        case 2:
            board->useSkill1_in();
            break;
        default:
            board->useSkill3_in();
            break;
    }
    bUse = true;
    // A pending tutorial gift pays for the use; otherwise one from the stock.
    const bool gift = indexyindaoSkillCount == 1;
    // Must be cleared after `gift` is read and before the redraw, which adds it to the stock
    // again. A stock of 2 with a gift showed 3 and now shows 2.
    indexyindaoSkillCount = 0;
    TestScript::Operation([&] {
        if (!gift) PayManager::DeleteSkill(SkillDBID);
        // The task progress counts gifted uses too; only the stock is spared. A SkillDBID of 1
        // reports as SKILL4.
        UserManager::Instance().SetPassTask("SKILL" + std::to_string(SkillDBID + 3), 1);
    });
    if (GameUI* ui = GameUI::instance) {
        ui->ResSkillCount(SkillType);
    } else {
        LoadSkillType(SkillType);
    }
}

}  // namespace hexpop
