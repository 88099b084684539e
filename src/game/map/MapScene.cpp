/*
 * Registers the map's components and its two scenes, and builds either scene on request. Both
 * scenes share one template and differ only in the cover delay that Build gives the MapUI.
 * Register has to run before a scene is built, since the template's components are looked up by
 * the names given here.
 */
#include "game/map/MapScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/map/BtnManager.h"
#include "game/map/ClickBtnFun.h"
#include "game/map/LevelBtnScript.h"
#include "game/map/LevelBtnScriptMin.h"
#include "game/map/LevelRewardUI.h"
#include "game/map/Map1.h"
#include "game/map/MapCloud.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapObjChina.h"
#include "game/map/MapPanelUI.h"
#include "game/map/MapRewardPanelSon.h"
#include "game/map/MapRewardUIPanel.h"
#include "game/map/MapUI.h"
#include "game/map/OpenScript.h"
#include "game/map/SimpleMove.h"
#include "game/map/SimpleRotateScale.h"
#include "game/map/rightdown.h"
#include "game/ui/GameScenes.h"

namespace hexpop {
namespace {

void Build(eng::World& world, float coverDelay) {
    GameScenes::AddCamera(world);
    // Set after the template is loaded, so the scene's delay replaces a "coverDelay" property
    // written there.
    if (eng::Node* n = GameScenes::AddScreen(world, MapScene::kTemplate))
        if (auto* map = n->GetComponent<MapUI>()) map->coverDelay = coverDelay;
}

}  // namespace

void MapScene::Register() {
    // Guards the components alone: they are registered on the first call, while the two scenes
    // below are registered on each call.
    static bool registered = false;
    if (!registered) {
        registered = true;
        using eng::ComponentRegistry;
        ComponentRegistry::Register<MapUI>("MapUI", [](MapUI& c, eng::TemplateProps& p) {
            // The fallback is the member's own value, so a template that omits the property keeps
            // the class default. The other property readers below work the same way.
            c.coverDelay = p.Float("coverDelay", c.coverDelay);
        });
        ComponentRegistry::Register<MapManagerUI>("MapManagerUI");
        ComponentRegistry::Register<BtnManager>("BtnManager");
        ComponentRegistry::Register<LevelBtnScript>("LevelBtnScript");
        ComponentRegistry::Register<LevelBtnScriptMin>("LevelBtnScriptMin");
        ComponentRegistry::Register<Map1>("Map1");
        ComponentRegistry::Register<MapCloud>("MapCloud");
        ComponentRegistry::Register<SimpleMove>("SimpleMove");
        ComponentRegistry::Register<SimpleRotateScale>("SimpleRotateScale");
        ComponentRegistry::Register<LevelRewardUI>("LevelRewardUI");
        ComponentRegistry::Register<MapRewardUIPanel>("MapRewardUIPanel");
        // The name is what a template writes to get the component; renaming it here breaks the row
        // template that MapRewardUIPanel instantiates.
        ComponentRegistry::Register<MapRewardPanelSon>("MapRewardPanelSon");
        ComponentRegistry::Register<MapPanelUI>("MapPanelUI");
        ComponentRegistry::Register<rightdown>(
            "rightdown", [](rightdown& c, eng::TemplateProps& p) { c.ftime = p.Float("ftime", c.ftime); });
        ComponentRegistry::Register<MapObjChina>("MapObjChina");
        ComponentRegistry::Register<ClickBtnFun>(
            "ClickBtnFun", [](ClickBtnFun& c, eng::TemplateProps& p) { c.kind = p.String("kind", c.kind); });
        ComponentRegistry::Register<OpenScript>("OpenScript", [](OpenScript& c, eng::TemplateProps& p) {
            c.SevLogin1 = p.Int("SevLogin1", c.SevLogin1);
        });
    }
    eng::World::RegisterScene("MapScene", &BuildMapScene);
    eng::World::RegisterScene("MenuScene", &BuildMenuScene);
}

void MapScene::BuildMapScene(eng::World& world) {
    Build(world, 0.0f);
}

void MapScene::BuildMenuScene(eng::World& world) {
    // The same map as BuildMapScene, with the cover held for one second instead of none.
    Build(world, kMenuCoverSeconds);
}

}  // namespace hexpop
