#pragma once

namespace eng {
class Node;
class World;
}  // namespace eng

namespace hexpop {

// The scenes of the boot and the scene flow, built from their templates: "InitGame" (the first
// scene: the long-lived managers and the loading overlay), "LoadingScene", "SplashScene" (the
// splash of the template scenes) and the flower garden's "HuaScene" (HuaScene). The level map
// registers "MapScene" and "MenuScene" itself (MapScene::Register), as the level registers
// "GameScene".
class GameScenes {
public:
    static constexpr const char* kFirstScene = "InitGame";
    static constexpr const char* kLoadingTemplate = "Prefabs/UI/Scene/LoadingScene";
    static constexpr const char* kOverlayTemplate = "Prefabs/UI/Scene/LoadingSceneUI";
    static constexpr const char* kSplashTemplate = "Prefabs/UI/Scene/SplashScene";

    // Registers the scenes (again after a runtime reset) and the components their templates use.
    static void Register();

    static void BuildInitGame(eng::World& world);
    static void BuildLoadingScene(eng::World& world);
    static void BuildSplashScene(eng::World& world);

    // The scenes' camera, and a screen built from a template at the scene's root (logged when it
    // cannot be built).
    static void AddCamera(eng::World& world);
    static eng::Node* AddScreen(eng::World& world, const char* path);
};

}  // namespace hexpop
