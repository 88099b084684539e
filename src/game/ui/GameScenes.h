#pragma once

namespace eng {
class World;
}

namespace hexpop {

// The scenes of the boot and the scene flow, built from their templates: "InitGame" (the first
// scene: the long-lived managers and the loading overlay), "LoadingScene", "MapScene" (the
// simple level list until the level map exists), "MenuScene" (the same list, as the template
// windows know it), "SplashScene" (the splash of the template scenes) and the flower garden's
// "HuaScene" (HuaScene).
class GameScenes {
public:
    static constexpr const char* kFirstScene = "InitGame";
    static constexpr const char* kLoadingTemplate = "Prefabs/UI/Scene/LoadingScene";
    static constexpr const char* kOverlayTemplate = "Prefabs/UI/Scene/LoadingSceneUI";
    static constexpr const char* kMenuTemplate = "Prefabs/UI/Menu/MenuScene";
    static constexpr const char* kSplashTemplate = "Prefabs/UI/Scene/SplashScene";

    // Registers the scenes (again after a runtime reset) and the components their templates use.
    static void Register();

    static void BuildInitGame(eng::World& world);
    static void BuildLoadingScene(eng::World& world);
    static void BuildMapScene(eng::World& world);
    static void BuildMenuScene(eng::World& world);
    static void BuildSplashScene(eng::World& world);
};

}  // namespace hexpop
