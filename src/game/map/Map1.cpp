/*
 * Swaps the map's background picture and releases the pixels of the one it replaces. Start picks
 * the first map, from MapUI when it exists and otherwise from the player's profile, then has MapUI
 * refresh that map's reward.
 */
#include "game/map/Map1.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "game/data/LevelManager.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/rules/MapLayout.h"

namespace hexpop {

void Map1::Awake() {
    instance = this;
}

void Map1::OnDestroy() {
    if (!path_.empty()) eng::Sprite::ReleasePixels(path_);
    if (instance == this) instance = nullptr;
}

void Map1::Start() {
    LevelManager::Instance().bRstart2 = false;
    const int map = MapUI::instance ? MapUI::instance->iMapIndex : UserManager::Instance().iNowMapID;
    GoMap(map);
    if (MapUI::instance) MapUI::instance->ResRewardMap(map);
}

void Map1::GoMap(int index) {
    const std::string path = MapLayout::BackgroundPath(index);
    // Showing the same map again keeps its pixels loaded.
    if (path != path_ && !path_.empty()) eng::Sprite::ReleasePixels(path_);
    path_ = path;
    auto* img = node()->GetComponent<eng::Image>();
    if (!img) return;
    img->SetSprite(path);
    // The native size comes from the sprite, so it is applied after the sprite is set.
    img->SetNativeSize();
    node()->SetLocalPosition({0, 0, node()->localPosition().z});
    node()->SetLocalScale(1.0f);
}

}  // namespace hexpop
