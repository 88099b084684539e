// The cloud over a map and the zoom-in that follows its clearing.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/MapCloud.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"

namespace hexpop {

MapCloud* MapManagerUI::NewCloud(int iMapID, bool unlock) {
    if (cloud_) eng::Object::Destroy(cloud_->node());
    cloud_ = nullptr;
    eng::Node* parent = cloudMain_ ? cloudMain_.get() : node();
    eng::Node* n = eng::Instantiate(MapCloud::kTemplate, parent);
    MapCloud* c = n ? n->GetComponent<MapCloud>() : nullptr;
    if (!c) return nullptr;
    cloud_ = c;
    if (!unlock) c->Play(MapCloud::StaticClip(iMapID), true);
    return c;
}

void MapManagerUI::LoadCloud(int iMapID) {
    LevelManager& lm = LevelManager::Instance();
    if (lm.bRstart3) {
        lm.bRstart3 = false;
        return;
    }
    const bool firstDisplay = DataManager::Instance().iFirstLoginGameLoadCloud == 0;
    if (iMapID <= UserManager::Instance().iNowMapID) {
        if (cloud_) eng::Object::Destroy(cloud_->node());
        cloud_ = nullptr;
        if (firstDisplay) PlayMapCloud(iMapID);
        return;
    }
    NewCloud(iMapID, false);
    if (firstDisplay) PlayMapCloud(iMapID);
}

void MapManagerUI::PlayMapCloud(int iMapID) {
    clearing_ = true;
    MapCloud* c = NewCloud(iMapID, true);
    eng::Ref<MapManagerUI> self(this);
    auto zoom = [self] {
        if (self) self->StartCoroutine(self->IEZoomIn());
    };
    if (!c || !c->Play(MapCloud::UnlockClip(iMapID), false, zoom)) zoom();
}

eng::Task MapManagerUI::IEZoomIn() {
    zooming_ = true;
    co_await eng::Wait(kZoomStartDelay);
    const int p = DataManager::Instance().GetUserDataI("DB_iNowPassLevelID");
    // Towards the marker's button at the most zoom, or the shown map's first button when the
    // marker is elsewhere.
    OldPos = CentreOn(BtnManager::instance ? BtnManager::instance->ZoomTarget() : eng::Vec3{}, NowMapSaleMax);
    // Each step covers its share of what is left, so the last one arrives at the button at the
    // most zoom (a fixed 1/30 of the rest would stop two thirds of the way, the marker's
    // button often under the header).
    for (int step = 0; step < kZoomSteps; ++step) {
        co_await eng::Wait(kZoomStepSeconds);
        const float share = 1.0f / static_cast<float>(kZoomSteps - step);
        eng::Vec3 at = node()->localPosition();
        at.x += (OldPos.x - at.x) * share;
        at.y += (OldPos.y - at.y) * share;
        const float s = scale();
        if (s < NowMapSaleMax) SetScale(s + (NowMapSaleMax - s) * share);
        node()->SetLocalPosition(Clamp(at, scale()));
    }
    zooming_ = false;
    clearing_ = false;
    LevelManager& lm = LevelManager::Instance();
    // The map change the unlock showed has been used.
    lm.bGoNextMap = false;
    if (DataManager::Instance().iFirstLoginGameLoadCloud == 0 && p == 1) {
        if (BtnManager* buttons = BtnManager::instance) buttons->GirlMove(false);
        co_return;
    }
    if (p == 0) co_return;
    co_await eng::Wait(kZoomWindowDelay);
    if (lm.iNowSelectLevelIndex > LevelManager::iMaxLevelID) co_return;
    MapUI::OpenSignOrPlay();
}

}  // namespace hexpop
