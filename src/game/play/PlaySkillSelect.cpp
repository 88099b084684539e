/*
 * Drives one booster tile. SetType gives it its kind and draws the icon and count, and a tap
 * enters ClickSelectSkill, which opens the purchase panel or passes on to LoadSelect. LoadSelect
 * flips bSelect, redraws the tick, has the open panel or window refresh its arrow, and stores the
 * choice through Booster. The number drawn and the test for an empty stock both come from Count,
 * so they agree.
 */
#include "game/play/PlaySkillSelect.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/Booster.h"
#include "game/play/PlayPanel.h"
#include "game/play/PlayWindow.h"
#include "game/profile/PayManager.h"
#include "game/ui/UI.h"

namespace hexpop {

void PlaySkillSelect::Awake() {
    Bind();
    if (auto* b = node()->GetComponent<eng::Button>()) {
        eng::Ref<PlaySkillSelect> self(this);
        b->onClick.AddListener([self] {
            if (PlaySkillSelect* t = self.get()) t->ClickSelectSkill();
        });
    }
}

// Both Awake and SetType call this, so the parts are found whichever runs first. Without bound_ a
// later Awake would hide the time-limit badge that SetType had just shown.
void PlaySkillSelect::Bind() {
    if (bound_) return;
    bound_ = true;
    eng::Node* n = node();
    if (eng::Node* i = n->Find("Icon")) Icon = i->GetComponent<eng::Image>();
    SkillNumberBg = n->Find("SkillNumberBg");
    if (eng::Node* t = n->Find("SkillNumberBg/SkillCountText")) SkillCountText = t->GetComponent<eng::Text>();
    if (eng::Node* t = n->Find("UnSkillRemark")) UnSkillRemark = t->GetComponent<eng::Text>();
    SkillSelect = n->Find("SkillSelect");
    bag_icon_timelimit = n->Find("bag_icon_timelimit");
    if (eng::Node* s = SkillSelect.get()) s->SetActive(false);
    if (eng::Node* b = bag_icon_timelimit.get()) {
        b->SetActive(false);
        if (auto* img = b->GetComponent<eng::Image>(); img && InitGame::bEnios)
            img->SetSprite(std::string(Sp_bag_icon_timelimit));
    }
}

void PlaySkillSelect::SetType(int type) {
    Bind();
    iSkillType = type;
    LoadSKillType();
    LoadSKillCount();
}

void PlaySkillSelect::LoadSKillType() {
    const bool open = Booster::Unlocked(iSkillType);
    // Index 4 is the lock, one past the last booster type, so iSkillType must stay within 0 to 3.
    if (eng::Image* i = Icon.get()) i->SetSprite(std::string(LSkillSprite[open ? iSkillType : 4]));
    eng::Text* remark = UnSkillRemark.get();
    if (open) {
        if (remark) remark->node()->SetActive(false);
        return;
    }
    // The count text is a child of this badge, so a locked tile shows no number even though
    // LoadSKillCount still fills it in.
    if (eng::Node* badge = SkillNumberBg.get()) badge->SetActive(false);
    if (!remark) return;
    remark->node()->SetActive(InitGame::bChinaVersion);
    if (InitGame::bChinaVersion)
        BaseUIAnimation::SetLanguageFont(("UnSkillRemark" + std::to_string(iSkillType)).c_str(), remark, "");
}

// Redraws without touching the choice, so it can be repeated whenever the stock may have changed,
// as PlayPanel does on resume and after a rewarded video.
void PlaySkillSelect::LoadSKillCount() {
    const int count = Count();
    if (eng::Text* t = SkillCountText.get()) {
        if (count < 1) {
            t->SetText("+");
        } else {
            t->SetFontSize(kCountFontSize);
            t->SetText(std::to_string(count));
        }
    }
    // In other editions the badge stays hidden, as Bind left it.
    if (InitGame::bChinaVersion)
        if (eng::Node* b = bag_icon_timelimit.get())
            b->SetActive(PayManager::GetSkillTimeCount(iSkillType) > 0 && Booster::Unlocked(iSkillType));
}

// With an empty stock on the gift level this gives 0 + 1 = 1, so the tile reads "1" and can be
// chosen without a purchase.
int PlaySkillSelect::Count() const {
    const bool gift = Booster::IsGift(iSkillType, LevelManager::Instance().iNowSelectLevelIndex);
    return PayManager::GetSkillCount(iSkillType) + (gift ? 1 : 0);
}

void PlaySkillSelect::ClickSelectSkill() {
    // A locked booster cannot be chosen.
    if (!Booster::Unlocked(iSkillType)) return;
    // Set before the stock is tested, so it is already in place when the purchase panel opens.
    DataManager::iSkillOpenType = iSkillType;
    // Nothing to choose: the tile offers the purchase instead (a choice is always taken back).
    if (!bSelect && Count() < 1) {
        UI::Instance().OpenPanel(UIPanelType::BuySkillUI);
        return;
    }
    LoadSelect();
}

// Checks neither lock nor stock; that is up to the caller. A ticked tile hides its count, and a
// second call restores it.
void PlaySkillSelect::LoadSelect() {
    bSelect = !bSelect;
    if (eng::Text* t = SkillCountText.get()) t->node()->SetActive(!bSelect);
    if (eng::Node* s = SkillSelect.get()) s->SetActive(bSelect);
    // Comes after the flip because both RefreshArrow methods read bSelect from the tile.
    if (PlayPanel* p = PlayPanel::panel) p->RefreshArrow();
    if (PlayWindow* w = PlayWindow::instance) w->RefreshArrow();
    Booster::SetSelected(iSkillType, bSelect);
}

}  // namespace hexpop
