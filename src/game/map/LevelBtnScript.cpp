/*
 * Runs one level button: look, stars, level reward and taps. Awake binds the child elements, and
 * SelectLevelIndex then stores the level that both tap handlers and the reward tip work from.
 * SetBtnState records the star count that HideStar later replays as an animation. Taps on the
 * button and on the reward are ignored while the marker walks or a drag has disarmed the buttons.
 * The reward tap passes its data to the reward window through DataManager.
 */
#include "game/map/LevelBtnScript.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Ease.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/MapTables.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"

namespace hexpop {

void LevelBtnScript::Awake() {
    const PanelBind b(node(), "LevelBtnScript");
    number_ = b.Text("Text");
    for (int k = 0; k < 3; ++k) stars_[k] = b.Image("Stars/star" + std::to_string(k + 1));
    reward_ = b.Node("RewardObj");
    if (eng::Node* r = reward_.get()) {
        // The template's place is kept because SetRewardState moves the node; a reward that is not
        // ready goes back here.
        rewardPlace_ = r->localPosition();
        rewardIcon_ = r->FindChild("icon");
        rewardIconMax_ = r->FindChild("iconmax");
        rewardText_ = r->FindChild("Text");
        if (auto* button = r->GetComponent<eng::Button>())
            button->onClick.AddListener([this] { ClickLevelReward(); });
    }
    tip_ = b.Node("Tip");
    tipText_ = b.Text("Tip/Text");
    button_ = node()->GetComponent<eng::Button>();
    if (eng::Button* button = button_.get()) button->onClick.AddListener([this] { OpenPlayUI(); });
}

void LevelBtnScript::OnDestroy() {
    // Star tweens are stopped with the button, so none keeps running on its stars.
    for (auto& s : stars_)
        if (s) eng::KillTweens(s->node());
}

void LevelBtnScript::SelectLevelIndex(int index) {
    iNowBtnSelectLevelIndex = iLevelIndexID = index;
    if (eng::Text* t = number_.get()) {
        t->SetText(std::to_string(index));
        t->SetFontSize(index >= kSmallFontFrom ? kSmallFontSize : kFontSize);
    }
}

// Also stores the count in istarNb, which IEHideStar reads, so call this before HideStar.
void LevelBtnScript::SetBtnState(int iStarNumber) {
    istarNb = iStarNumber;
    for (int k = 0; k < 3; ++k) {
        eng::Image* star = stars_[k].get();
        if (!star) continue;
        star->node()->SetActive(k < iStarNumber);
        if (k < iStarNumber) star->SetSprite(std::string(kStarSprite));
    }
}

void LevelBtnScript::HideStar() {
    for (auto& s : stars_)
        if (s) s->node()->SetActive(false);
    StartCoroutine(IEHideStar());
}

// Star k starts about 0.1 + 0.2 * k seconds after the call: with three stars, at 0.1, 0.3 and 0.5.
// It grows from the button's centre to its place in 0.35 seconds, stretched to 1.2 in height, then
// settles to scale 0.8 in 0.15.
eng::Task LevelBtnScript::IEHideStar() {
    co_await eng::Wait(kStarFirstDelay);
    for (int k = 0; k < istarNb && k < 3; ++k) {
        if (k > 0) co_await eng::Wait(kStarStep);
        eng::Image* star = stars_[k].get();
        if (!star) continue;
        eng::Node* n = star->node();
        n->SetActive(true);
        star->SetSprite(std::string(kStarSprite));
        n->SetLocalPosition({0, 0, n->localPosition().z});
        n->SetLocalScale(eng::Vec3{kStarScale, kStarScale, 1});
        // The move ends after this coroutine has gone on, so the callback holds its own reference
        // and checks it before adding the effect.
        eng::Ref<eng::Node> at(node());
        const eng::Vec3 to{kStarPlaces[k].x, kStarPlaces[k].y, n->localPosition().z};
        eng::DOScale(n, eng::Vec3{1, kStarStretchY, 1}, kStarStretchSeconds)
            ->OnComplete([n = eng::Ref<eng::Node>(n)] {
                if (n) eng::DOScale(n.get(), eng::Vec3{kStarScale, kStarScale, 1}, kStarSettleSeconds);
            });
        eng::DOLocalMove(n, to, kStarStretchSeconds)->OnComplete([at] {
            if (!at) return;
            if (eng::Node* fx = eng::Instantiate(kStarFxTemplate, at.get()))
                eng::Object::Destroy(fx, static_cast<float>(kStarFxSeconds));
        });
    }
}

void LevelBtnScript::SetPassLevel() {
    locked_ = false;
    if (auto* img = node()->GetComponent<eng::Image>()) img->SetSprite(std::string(kOpenSprite));
    if (eng::Text* t = number_.get()) t->node()->SetActive(true);
    if (eng::Button* b = button_.get()) b->SetInteractable(true);
}

void LevelBtnScript::SetLocked() {
    locked_ = true;
    if (auto* img = node()->GetComponent<eng::Image>()) img->SetSprite(std::string(kLockedSprite));
    if (eng::Text* t = number_.get()) t->node()->SetActive(false);
    if (eng::Button* b = button_.get()) b->SetInteractable(false);
}

void LevelBtnScript::SetRewardState(int indexLevel) {
    eng::Node* r = reward_.get();
    if (!r) return;
    // Hidden first, so every early return below leaves no reward showing.
    r->SetActive(false);
    HideTip();
    if (!InitGame::bChinaVersion) return;
    const LevelRewardRow* row = MapTables::Instance().LevelReward(indexLevel);
    if (!row || !DataManager::Instance().LevelRewardDataCache.count(std::to_string(indexLevel))) return;
    // A collected reward is gone from the map.
    if (DataManager::Instance().GetUserDataI("DB_LevelReward_" + std::to_string(indexLevel)) != 0) return;
    // The reward is ready once the level before is passed: for level 10, when iNowPassLevelID is 9
    // or more.
    const bool ready = UserManager::Instance().iNowPassLevelID >= indexLevel - 1;
    // Ready rewards move to (0, -92) and keep the template's depth; others stand at the template's
    // place with the label shown.
    r->SetLocalPosition(ready ? eng::Vec3{kRewardReadyPlace.x, kRewardReadyPlace.y, rewardPlace_.z}
                              : rewardPlace_);
    if (eng::Node* t = rewardText_.get()) t->SetActive(!ready);
    // Level 251 uses the iconmax element, other levels use icon. The one not used is switched off,
    // as either may be on from an earlier call.
    const bool big = indexLevel == kBigRewardLevel;
    eng::Node* icon = big ? rewardIconMax_.get() : rewardIcon_.get();
    if (eng::Node* other = big ? rewardIcon_.get() : rewardIconMax_.get()) other->SetActive(false);
    if (icon) {
        icon->SetActive(true);
        if (auto* img = icon->GetComponent<eng::Image>())
            img->SetSprite(std::string(kRewardIconBase) + (ready ? row->icon : row->unicon));
    }
    if (eng::Text* label = rewardText_ ? rewardText_->GetComponent<eng::Text>() : nullptr)
        BaseUIAnimation::SetLanguageFont(kRewardLabelKey, label, "");
    // The node is reached through reward_ from here on, so renaming it does not break later calls.
    r->SetName("RewardObj_" + std::to_string(indexLevel));
    r->SetActive(true);
}

void LevelBtnScript::OpenPlayUI() {
    DataManager& dm = DataManager::Instance();
    if (dm.bGrilMoveing || !BtnManager::bClickBtn) return;
    const int level = iNowBtnSelectLevelIndex;
    // Stored before the checks below, so the level is already the selected one when the lives
    // offer takes over.
    LevelManager::Instance().iNowSelectLevelIndex = level;
    const int passed = dm.GetUserDataI("DB_iNowPassLevelID");
    // With 4 levels passed, level 5 opens and level 6 is refused. Level 1 needs no progress, and
    // nothing opens beyond iMaxLevelID.
    if ((level > 1 && passed + 1 < level) || level > LevelManager::iMaxLevelID) return;
    // A true result means the lives offer has taken the tap, so the level window stays closed.
    if (MapUI::OfferLives(false)) return;
    MapUI::OpenLevelWindow(level);
}

void LevelBtnScript::ClickLevelReward() {
    DataManager& dm = DataManager::Instance();
    if (dm.bGrilMoveing || !BtnManager::bClickBtn) return;
    const int level = iNowBtnSelectLevelIndex;
    const LevelRewardRow* row = MapTables::Instance().LevelReward(level);
    if (!row) return;
    // No score on the level before means the reward is not earned yet, so the tap shows the tip in
    // place of the window.
    if (dm.GetUserDataI("DB_LevelScore_" + std::to_string(level - 1)) == 0) {
        StartCoroutine(ShowTipLater());
        return;
    }
    if (dm.GetUserDataI("DB_LevelReward_" + std::to_string(level)) != 0) return;
    // LevelRewardUI reads these three values when it starts and again on collecting, so they must
    // be set before it opens.
    dm.iLevelRewardLevelID = level;
    dm.iLevelRewardID = row->RewardID;
    dm.iLevelRewardCount = row->RewardCount;
    UIManager::Instance().OpenUI(EnumUIType::LevelRewardUI);
}

eng::Task LevelBtnScript::ShowTipLater() {
    co_await eng::Wait(kTipDelay);
    const LevelRewardRow* row = MapTables::Instance().LevelReward(iNowBtnSelectLevelIndex);
    eng::Node* tip = tip_.get();
    if (!row || !tip) co_return;
    // Hiding comes before showing, because HideTips covers this button's tip too; the other order
    // would hide it again.
    BtnManager::HideTips();
    tip->SetActive(true);
    // The tip's text is given the number of the level to pass: on button 10 that is 9.
    if (eng::Text* t = tipText_.get())
        BaseUIAnimation::SetLanguageFont(row->Remark.c_str(), t, std::to_string(iNowBtnSelectLevelIndex - 1));
}

void LevelBtnScript::HideTip() {
    if (eng::Node* t = tip_.get()) t->SetActive(false);
}

}  // namespace hexpop
