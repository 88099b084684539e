/*
 * Makes the garden known to the engine and builds it on request. Register adds the component
 * types, the scene's builder and the boss reward callback; Build later creates a camera and the
 * screen template, whose components do the rest.
 */
#include "game/features/HuaScene.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/features/HuaGame.h"
#include "game/features/HuaHelpUI.h"
#include "game/features/HuaMapButton.h"
#include "game/features/HuaShopUI.h"
#include "game/features/HuaShowUI.h"
#include "game/features/HuaZhanbu.h"
#include "game/features/MapHuaTopUI.h"
#include "game/play/PassLevel.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

constexpr eng::Color kBackdrop{0.55f, 0.82f, 0.96f, 1};

}  // namespace

void HuaScene::RegisterComponents() {
    static bool done = false;
    // The static flag makes repeated calls harmless, so each type is registered once.
    if (done) return;
    done = true;
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HuaGame>("HuaGame");
    ComponentRegistry::Register<MapHuaTopUI>("MapHuaTopUI");
    ComponentRegistry::Register<HuaZhanbu>("HuaZhanbu");
    ComponentRegistry::Register<HuaShopUI>("HuaShopUI");
    ComponentRegistry::Register<HuaHelpUI>("HuaHelpUI");
    ComponentRegistry::Register<HuaShowUI>("HuaShowUI");
    ComponentRegistry::Register<HuaMapButton>("HuaMapButton");
}

void HuaScene::Register() {
    RegisterComponents();
    eng::World::RegisterScene(kName, &Build);
    // A boss level's win window gives the boss reward instead (its garden health among it).
    WindowHooks::BossWinReward = [] {
        // Looks up the level when the callback runs, not when it is installed; with no level in
        // progress nothing happens.
        if (PassLevel* flow = PassLevel::action) flow->huangbosswin();
    };
}

void HuaScene::Build(eng::World& world) {
    // The camera is created before the template because HuaGame::Start hands eng::Camera::main()
    // to the loading overlay.
    eng::Node* cam = eng::Node::Create("Main Camera", world.sceneRoot());
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->SetBackgroundColor(kBackdrop);
    // On failure the scene still exists, with only the camera's backdrop, and the log names the
    // template.
    if (!eng::Instantiate(kTemplate, world.sceneRoot()))
        eng::Log::Error(std::string("Scene HuaScene: its screen ") + kTemplate + " could not be built");
}

}  // namespace hexpop
