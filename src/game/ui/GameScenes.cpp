#include "game/ui/GameScenes.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/features/ChinaShopView.h"
#include "game/features/HuaGame.h"
#include "game/features/HuaScene.h"
#include "game/features/ShopComponents.h"
#include "game/features/WheelTaskComponents.h"
#include "game/platform/HostReceivers.h"
#include "game/platform/InitAndroid.h"
#include "game/play/BoosterComponents.h"
#include "game/play/PlaySound.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/ui/BuyLivesChinaUIPanel.h"
#include "game/ui/InitGameBoot.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/StartToMap.h"
#include "game/ui/UI.h"
#include "game/ui/UIComponents.h"
#include "game/ui/WindowFollowUps.h"

namespace hexpop {
namespace {

constexpr eng::Color kBackdrop{0.31f, 0.70f, 0.93f, 1};

}  // namespace

void GameScenes::AddCamera(eng::World& world) {
    eng::Node* cam = eng::Node::Create("Main Camera", world.sceneRoot());
    cam->SetTag("MainCamera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->SetBackgroundColor(kBackdrop);
}

eng::Node* GameScenes::AddScreen(eng::World& world, const char* path) {
    eng::Node* n = eng::Instantiate(path, world.sceneRoot());
    if (!n)
        eng::Log::Error(std::string("Scene ") + world.sceneName() + ": its screen " + path +
                        " could not be built");
    return n;
}

void GameScenes::Register() {
    // What the profile's operations ask of the panel stack.
    ProfileHooks& hooks = ProfileHooks::Get();
    hooks.IsPanelOpen = [](const std::string& name) {
        const auto type = ParseUIPanelType(name);
        return type && UI::Instance().IsPanelOpen(*type);
    };
    hooks.TopPanel = [] { return UIPanelTypeName(UI::Instance().GetTopPanelType()); };
    hooks.CloseTopPanel = [] { UI::Instance().ClosePanel(true, false); };
    hooks.OpenPanel = [](const std::string& name) {
        if (const auto type = ParseUIPanelType(name)) UI::Instance().OpenPanel(*type);
    };
    hooks.OpenLevelWindow = [] { WindowFollowUps::OpenLevelWindow(); };
    // The profile's own sounds (a coin spent, a purchase) through the sound player.
    hooks.PlaySound = [](const std::string& name) { PlaySound::Effect(name); };
    // A change of lives shows on the map's counter and on an open lives panel; bought lives cost
    // diamonds, so the map's balances follow.
    hooks.LoadLove = [] {
        MapHooks::Call(MapHooks::RefreshCounters);
        if (BuyLivesChinaUIPanel::panel) BuyLivesChinaUIPanel::panel->Refresh();
    };
    // A change of the balances shows on the map's counters (with its lives) and in open shops.
    hooks.LoadGold = [](bool) {
        MapHooks::Call(MapHooks::RefreshCounters);
        ChinaShopView::RefreshAll();
    };
    ShopComponents::InstallHooks();
    WheelTaskComponents::InstallHooks();
    // The host's quit request opens the level-quit panel while the shooter is ready.
    HostReceivers::Get().OpenQuit = [] {
        if (BubbleSpawner::IsWait) UI::Instance().OpenPanel(UIPanelType::QuitUI);
    };
    WindowFollowUps::Install();
    UIComponents::Register();
    BoosterComponents::Register();
    eng::World::RegisterScene("InitGame", &BuildInitGame);
    eng::World::RegisterScene("LoadingScene", &BuildLoadingScene);
    eng::World::RegisterScene("SplashScene", &BuildSplashScene);
    HuaScene::Register();
    MapHooks::OpenScenes["HuaScene"] = [](std::vector<std::string> rest) {
        HuaGame::OpenOnStart = std::move(rest);
        HuaGame::Enter();
    };
}

void GameScenes::BuildInitGame(eng::World& world) {
    AddCamera(world);
    // The long-lived managers keep themselves across scenes; second copies destroy themselves.
    eng::Node::Create("PayManager", world.sceneRoot())->AddComponent<PayManager>();
    eng::Node::Create("SoundController", world.sceneRoot())->AddComponent<SoundController>();
    eng::Node* host = eng::Node::Create("InitAndroid", world.sceneRoot());
    host->AddComponent<InitAndroid>();
    if (!LoadingSceneUI::action) AddScreen(world, kOverlayTemplate);
    eng::Node* boot = eng::Node::Create("InitGame", world.sceneRoot());
    auto* init = boot->AddComponent<InitGameBoot>();
    init->InitAndroidObj = host;
    eng::Node::Create("StartToMap", world.sceneRoot())->AddComponent<StartToMap>();
}

void GameScenes::BuildLoadingScene(eng::World& world) {
    AddCamera(world);
    AddScreen(world, kLoadingTemplate);
}

void GameScenes::BuildSplashScene(eng::World& world) {
    AddCamera(world);
    AddScreen(world, kSplashTemplate);
}

}  // namespace hexpop
