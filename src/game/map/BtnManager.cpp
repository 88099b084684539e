/*
 * Builds the level buttons, dots, pin and character of one map from the position tables and the
 * player's progress. GoMap is the way in: it sets the map's index, height and positions, then
 * CreateMapBtn clears the old nodes, creates the new ones and gives the character's button to
 * CheckCreateGirl. BtnPos, LBtnObj and LBtnObjMin share one index, where level = FirstLevel() +
 * index, and the lookups rely on it.
 */
#include "game/map/BtnManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/LevelBtnScript.h"
#include "game/map/LevelBtnScriptMin.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"

namespace hexpop {

void BtnManager::Awake() {
    instance = this;
    buttons_ = node();
}

void BtnManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BtnManager::Start() {
    DataManager::Instance().bGrilMoveing = false;
    LoadLMapCount();
    Btnsale.fill(1.0f);
    LBtnMainPos.fill(eng::Vec3{});
    LevelManager::Instance().bRstart4 = false;
    // Runs after the fills above, because building a map reads Btnsale and LBtnMainPos.
    GoMap(MapUI::instance ? MapUI::instance->iMapIndex : UserManager::Instance().iNowMapID);
    StartCoroutine(RearmTaps());
}

eng::Task BtnManager::RearmTaps() {
    for (;;) {
        co_await eng::Wait(kRearmSeconds);
        // A bClickBtn left false becomes true again within one interval, unless bClickTimeDown
        // holds it back.
        if (!bClickTimeDown) bClickBtn = true;
    }
}

void BtnManager::LoadLMapCount() {
    for (int m = 0; m < MapLayout::kMapCount; ++m) LMapCount[m] = MapTables::Instance().LMapCount(m);
}

int BtnManager::FirstLevel() const {
    // Levels count from 1 across all maps: with 40 levels on the earlier maps, this one starts at
    // 41.
    return MapLayout::LevelsBefore(iMapIndex) + 1;
}

eng::Vec3 BtnManager::Place(MapPoint p) const {
    // Converts picture coordinates, with y running down from the top left, to local ones centred
    // on the picture with y up. At a height of 1000, y = 0 becomes 500 and y = 1000 becomes -500.
    return {static_cast<float>(p.x) - MapLayout::kPictureWidth / 2.0f,
            pictureHeight_ / 2 - static_cast<float>(p.y), 0};
}

LevelBtnScript* BtnManager::Button(int level) const {
    const int i = level - FirstLevel();
    // A level of another map falls outside the range and gives nullptr, as does a button that is
    // gone.
    if (i < 0 || i >= static_cast<int>(LBtnObj.size()) || !LBtnObj[i]) return nullptr;
    return LBtnObj[i]->GetComponent<LevelBtnScript>();
}

eng::Vec3 BtnManager::ZoomTarget() const {
    // Prefers the button the character stands on, then the map's first button, then the origin.
    if (girlButton_ >= 0 && girlButton_ < static_cast<int>(LBtnObj.size()) && LBtnObj[girlButton_])
        return LBtnObj[girlButton_]->localPosition();
    if (!LBtnObj.empty() && LBtnObj[0]) return LBtnObj[0]->localPosition();
    return {};
}

void BtnManager::HideTips() {
    if (!instance) return;
    for (const auto& b : instance->LBtnObj)
        if (b)
            if (auto* s = b->GetComponent<LevelBtnScript>()) s->HideTip();
}

void BtnManager::ClearMap() {
    // Single dots need no loop of their own: they are children of dots_ and go with it.
    for (eng::Ref<eng::Node>* n : {&girl_, &pin_, &dots_})
        if (*n) eng::Object::Destroy(n->get());
    girl_ = pin_ = dots_ = nullptr;
    for (const auto& b : LBtnObj)
        if (b) eng::Object::Destroy(b.get());
    LBtnObj.clear();
    LBtnObjMin.clear();
    bGril = false;
    // Reset here because a locked map returns right after the clearing and must not keep the last
    // map's index.
    girlButton_ = -1;
    iGirlNextID = 0;
}

void BtnManager::GoMap(int iIndex) {
    iIndex = std::clamp(iIndex, 0, MapLayout::kMapCount - 1);
    node()->SetLocalScale(eng::Vec3{1, 1, 1});
    iMapIndex = iIndex;
    // Must be set before CreateMapBtn, since Place uses the height for every button and dot.
    pictureHeight_ = static_cast<float>(MapLayout::PictureHeight(MapLayout::kLevelsPerMap[iIndex]));
    BtnPos = MapTables::Instance().ButtonPositions(iIndex);
    CreateMapBtn();
    const eng::Vec3 at = LBtnMainPos[iIndex];
    node()->SetLocalPosition({at.x, at.y, node()->localPosition().z});
}

void BtnManager::CreateMapBtn() {
    ClearMap();
    UserManager& user = UserManager::Instance();
    LevelManager& lm = LevelManager::Instance();
    const int m = iMapIndex;
    if (user.iNowMapID < m) return;  // a locked map shows its cloud and no buttons
    const int P = user.iNowPassLevelID;
    const int D = DataManager::Instance().GetUserDataI("DB_iNowPassLevelID");
    const bool open = lm.bOpenNewLevel;
    // The dots go under the buttons, the marker over them.
    dots_ = eng::Node::Create("Dots", node());
    const int first = FirstLevel();
    const int count = static_cast<int>(BtnPos.size());
    // Sized up front so that the dots can be stored by index; a dot that is not created leaves its
    // slot as it was.
    LBtnObjMin.resize(count);
    // Index of the character's button, or -1 when it belongs on another map. Below the last level
    // it is the button of level P + 1: with P = 12, level 13. Once D reaches iMaxLevelID, it is
    // level P, capped at that maximum.
    int girlAt = -1;
    for (int i = 0; i < count; ++i) {
        const int L = first + i;
        eng::Node* b = eng::Instantiate(kButtonTemplate, node());
        if (!b) break;
        b->SetName("Level" + std::to_string(L));
        b->SetLocalPosition(Place(BtnPos[i]));
        b->SetLocalScale(eng::Vec3{Btnsale[m], Btnsale[m], 1});
        // Stored before the script is checked, so a button without one still keeps the later
        // indices aligned.
        LBtnObj.emplace_back(b);
        LevelBtnScript* s = b->GetComponent<LevelBtnScript>();
        if (!s) continue;
        // After the last level the marker stays on it.
        if ((D >= LevelManager::iMaxLevelID && L == std::min(P, LevelManager::iMaxLevelID)) ||
            (D < LevelManager::iMaxLevelID && L == P + 1))
            girlAt = i;
        s->SelectLevelIndex(L);
        s->SetRewardState(L);
        const int stars = user.GetLevelStar(L);
        s->SetBtnState(stars);
        const auto& dots = MapTables::Instance().DotPositions(L);
        // With P = 12, levels from 14 up are locked, and 13 is locked only while bOpenNewLevel is
        // set. In that same state level 12 counts as just passed: its stars are hidden and its
        // dots drawn as not passed.
        const bool locked = L > P + 1 || (L == P + 1 && open);
        const bool justPassed = open && L == P;
        // Stops at the shorter of the table row and the fixed slots; further positions are
        // ignored.
        for (size_t k = 0; k < dots.size() && k < MapLayout::kDotsPerButton; ++k) {
            eng::Node* d = eng::Instantiate(kDotTemplate, dots_.get());
            if (!d) break;
            d->SetLocalPosition(Place(dots[k]));
            d->SetLocalScale(eng::Vec3{Btnsale[m], Btnsale[m], 1});
            LevelBtnScriptMin* dot = d->GetComponent<LevelBtnScriptMin>();
            if (!dot) continue;
            LBtnObjMin[i][k] = dot;
            if (stars > 0 && !justPassed && !locked)
                dot->SetPassLevel();
            else
                dot->SetNoPassLevel();
        }
        if (justPassed) s->HideStar();
        if (locked)
            s->SetLocked();
        else
            s->SetPassLevel();
    }
    // Waits until the loop is done, so the character is added after the buttons and lies over
    // them.
    if (girlAt >= 0) CheckCreateGirl(girlAt);
}

// Needs the index of an existing button, because LBtnObj is read without a check.
void BtnManager::CheckCreateGirl(int index) {
    LevelManager& lm = LevelManager::Instance();
    iGirlNextID = index;
    int standOn = index;
    // With a newly opened level at index 5 the character stands on 4 and no pin is placed yet;
    // otherwise both go to 5. Index 0 has no earlier button on this map, so the character stands
    // there directly.
    if (lm.bOpenNewLevel && !lm.bGoNextMap && index > 0) {
        standOn = index - 1;  // on the level just passed: it walks from there
    } else {
        PlacePin(index);
    }
    girlButton_ = standOn;
    eng::Node* b = LBtnObj[standOn].get();
    if (eng::Node* girl = eng::Instantiate(kGirlTemplate, node())) {
        const eng::Vec3 p = b->localPosition();
        girl->SetLocalPosition({p.x, p.y + kGirlLift, p.z});
        girl_ = girl;
        bGril = true;
    }
    MapManagerUI* view = MapManagerUI::instance;
    if (view && !lm.bGoNextMap && DataManager::Instance().iFirstLoginGameLoadCloud != 0) view->SetMapMax();
    // The button's position is relative to this node, so the map's own offset is added for the
    // view.
    if (view) view->SetMapGirlPos(b->localPosition() + LBtnMainPos[iMapIndex]);
    UserManager::Instance().SetNowMapID(iMapIndex);
    // Started last, when iGirlNextID, girlButton_ and the character are already set.
    StartCoroutine(IEOpenNextLevel(iMapIndex));
}

void BtnManager::PlacePin(int index) {
    // The old pin goes first, so there is at most one; an index out of range leaves none.
    if (pin_) eng::Object::Destroy(pin_.get());
    pin_ = nullptr;
    if (index < 0 || index >= static_cast<int>(LBtnObj.size()) || !LBtnObj[index]) return;
    eng::Node* pin = eng::Instantiate(kPinTemplate, node());
    if (!pin) return;
    pin->SetLocalPosition(LBtnObj[index]->localPosition());
    // Under the buttons: just after the dots.
    pin->SetSiblingIndex(dots_ ? dots_->SiblingIndex() + 1 : 0);
    pin_ = pin;
}

void BtnManager::Effect(const char* path, int index) {
    if (index < 0 || index >= static_cast<int>(LBtnObj.size()) || !LBtnObj[index]) return;
    if (eng::Node* fx = eng::Instantiate(path, node())) {
        fx->SetLocalPosition(LBtnObj[index]->localPosition());
        // The effect removes itself after kEffectSeconds, so no reference to it is kept.
        eng::Object::Destroy(fx, static_cast<float>(kEffectSeconds));
    }
}

void BtnManager::ResNowBtnReward() {
    const int level = DataManager::Instance().iLevelRewardLevelID;
    // Does nothing when the rewarded level is not on the map being shown.
    if (LevelBtnScript* b = Button(level)) b->SetRewardState(level);
}

}  // namespace hexpop
