/*
 * Sets the container's zoom and position for the shown map and keeps the view inside its picture.
 * Start fills the zoom and border arrays, and GoMap copies one map's entries into the Now...
 * values that clamping, centring and the double tap read, so InitMapSale must come before GoMap.
 * Start then uses the result flags in LevelManager and DataManager to decide whether a level
 * window reopens, clearing those it acts on. Presses are checked every frame, and a double tap
 * returns an enlarged map to its default zoom.
 */
#include "game/map/MapManagerUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/WallClock.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/MapCloud.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/ui/MapHooks.h"
#include "game/ui/UI.h"

namespace hexpop {

void MapManagerUI::Awake() {
    instance = this;
    // The hook looks the object up through instance on each call instead of capturing it, so it
    // does nothing once instance is null.
    MapHooks::ResetDoubleTap = [] {
        if (MapManagerUI* m = instance) m->DoubleCliclOldPos = {-100, -100};
    };
}

void MapManagerUI::OnDestroy() {
    // If another container has already taken over instance, its hook and the pending map change
    // must survive this one's destruction.
    if (instance != this) return;
    instance = nullptr;
    MapHooks::ResetDoubleTap = nullptr;
    // A map change the scene did not get to show is over with the scene.
    LevelManager::Instance().bGoNextMap = false;
}

void MapManagerUI::InitMapSale() {
    for (int m = 0; m < MapLayout::kMapCount; ++m) {
        const float h = static_cast<float>(MapLayout::PictureHeight(MapLayout::kLevelsPerMap[m]));
        // The zoom that shows the whole strip from top to bottom.
        const float whole = std::min(1.0f, 2 * kViewHalfHeight / h);
        MapSaleMax[m] = kZoomMax;
        MapSale[m] = std::clamp(whole, kOverviewZoom, kZoomMax);
        // The default zoom is the upper bound here, so the least zoom cannot exceed it. A picture
        // 1600 high gives 0.8 for both; one 2560 high gives a default of 0.75 and a least zoom of
        // 0.5.
        MapSaleMin[m] = std::clamp(whole, kZoomMin, MapSale[m]);
        MapBorder[m] = {MapLayout::kPictureWidth / 2.0f, h / 2};
    }
}

void MapManagerUI::Start() {
    if (eng::Node* parent = node()->parent()) cloudMain_ = parent->FindChild(kCloudContainer);
    InitMapSale();
    LevelManager& lm = LevelManager::Instance();
    DataManager& dm = DataManager::Instance();
    const int map = MapUI::instance ? MapUI::instance->iMapIndex : UserManager::Instance().iNowMapID;
    GoMap(map, true);
    // The flag is raised only after a delay, so SetMapGirlPos and LoadCloud still see a first
    // display while the scene starts.
    if (dm.iFirstLoginGameLoadCloud == 0) StartCoroutine(SetCloudFlagLater());
    if (lm.bOpenNewLevel) return;  // the unlock takes over
    if (!lm.bExit && !lm.bFirstInMap && !lm.bGoNextMap && lm.bLastWin) {
        lm.bLastWin = false;
        StartCoroutine(ReopenLevel(true));
    } else if (lm.bRstart || dm.bopenMaxGuide) {
        // The same level again: a restart, or the lose panel's restart.
        lm.bRstart = false;
        dm.bopenMaxGuide = false;
        StartCoroutine(ReopenLevel(false));
    }
}

eng::Task MapManagerUI::SetCloudFlagLater() {
    co_await eng::Wait(kCloudFlagDelay);
    DataManager& dm = DataManager::Instance();
    dm.iFirstLoginGameLoadCloud = 1;
    dm.SaveUserDate("DB_FirstLoginGameLoadCloud", 1);
}

eng::Task MapManagerUI::ReopenLevel(bool next) {
    co_await eng::Wait(kReopenDelay);
    LevelManager& lm = LevelManager::Instance();
    // A win moves the selection on by one, and past the last level no window opens. A restart
    // keeps the level but stops if OfferLives returns true.
    if (next) ++lm.iNowSelectLevelIndex;
    if (lm.iNowSelectLevelIndex > LevelManager::iMaxLevelID) co_return;
    if (!next && MapUI::OfferLives()) co_return;
    MapUI::OpenSignOrPlay();
}

void MapManagerUI::GoMap(int iIndex, bool binit) {
    iIndex = std::clamp(iIndex, 0, MapLayout::kMapCount - 1);
    if (!binit && MapUI::instance) MapUI::instance->ShowLodingUI();
    iMapIndex = iIndex;
    NowMapSale = MapSale[iIndex];
    NowMapSaleMin = MapSaleMin[iIndex];
    NowMapSaleMax = MapSaleMax[iIndex];
    NowMapBorder = MapBorder[iIndex];
    // The scale and position of the previous map are replaced together, as an old offset could lie
    // outside the new picture.
    SetScale(NowMapSale);
    node()->SetLocalPosition({0, 0, node()->localPosition().z});
    if (!LevelManager::bWwwDataFlag) LoadCloud(iIndex);
}

float MapManagerUI::scale() const {
    return node()->localScale().x;
}

void MapManagerUI::SetScale(float s) {
    node()->SetLocalScale(eng::Vec3{s, s, 1});
}

eng::Vec3 MapManagerUI::Clamp(eng::Vec3 p, float s) const {
    // Half the scaled picture minus half the view is the travel each way: a half height of 1280 at
    // zoom 0.75 gives 960 - 640 = 320. A picture smaller than the view gives 0, which holds that
    // axis at the centre.
    const float bx = std::max(0.0f, NowMapBorder.x * s - kViewHalfWidth);
    const float by = std::max(0.0f, NowMapBorder.y * s - kViewHalfHeight);
    return {std::clamp(p.x, -bx, bx), std::clamp(p.y, -by, by), p.z};
}

eng::Vec3 MapManagerUI::CentreOn(eng::Vec3 v, float s) const {
    // The container moves opposite to the point it shows: (100, 400) at zoom 0.75 asks for (-75,
    // -300) before clamping.
    return Clamp({-v.x * s, -v.y * s, node()->localPosition().z}, s);
}

void MapManagerUI::SetMapGirlPos(eng::Vec3 vPos) {
    const float s = scale();
    if (LevelManager::Instance().bGoNextMap) {
        OldPos = CentreOn(vPos, s);
        return;
    }
    // On the first display the view stays where GoMap put it, and the zoom-in after the cloud does
    // the travelling.
    if (DataManager::Instance().iFirstLoginGameLoadCloud == 0) return;
    node()->SetLocalPosition(CentreOn(vPos, s));
}

void MapManagerUI::SetMapMax() {
    SetScale(NowMapSaleMax);
}

void MapManagerUI::SetMapStock() {
    SetScale(NowMapSale);
}

void MapManagerUI::DoubleClickMap() {
    if (UI::Instance().GetPanelCount() > 0) return;
    DoubleCliclOldPos = {-100, -100};
    // Only a map zoomed in past its default reacts; at or below it the double tap changes nothing.
    if (scale() > NowMapSale) {
        SetScale(NowMapSale);
        node()->SetLocalPosition(Clamp({0, 0, node()->localPosition().z}, NowMapSale));
    }
}

void MapManagerUI::Update() {
    if (eng::Input::GetMouseButtonDown()) CheckDoubleTap();
}

void MapManagerUI::CheckDoubleTap() {
    const int64_t now = eng::WallClock::Get().MonotonicMillis();
    const int64_t previous = DoubleCliclOldTime;
    // The time is stored for every press, even one that misses the map area, while the position
    // changes only for presses on it. The interval below is therefore measured from the latest
    // press anywhere.
    DoubleCliclOldTime = now;
    if (InitGame::bChinaVersion) BtnManager::HideTips();
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Graphic* hit = es ? es->Raycast(eng::Input::mousePosition()) : nullptr;
    if (!hit || hit->node()->name() != kDoubleTapArea) return;
    const eng::Vec2 at = eng::Canvas::ScreenToCanvas(eng::Input::mousePosition());
    const bool near = std::fabs(at.x - DoubleCliclOldPos.x) <= kDoubleTapPixels &&
                      std::fabs(at.y - DoubleCliclOldPos.y) <= kDoubleTapPixels;
    if (!near) {
        DoubleCliclOldPos = at;
        return;
    }
    // A near press that comes too late still counts as the first of a new pair, because its time
    // is already stored. With presses on one spot at 0, 400 and 600 ms, the third makes the double
    // tap.
    if (now - previous <= kDoubleTapMillis) DoubleClickMap();
}

}  // namespace hexpop
