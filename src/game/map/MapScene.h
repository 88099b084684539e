#pragma once

namespace eng {
class World;
}

namespace hexpop {

// The level map's scenes: "MapScene" (the map between levels) and "MenuScene" (the same map as
// the template scenes' splash reaches it, its cover held a second), and the components of their
// templates.
class MapScene {
public:
    static constexpr const char* kTemplate = "Prefabs/Map/MapScene";
    static constexpr float kMenuCoverSeconds = 1.0f;

    // Registers both scenes (again after a runtime reset) and the map's components.
    static void Register();
    static void BuildMapScene(eng::World& world);
    static void BuildMenuScene(eng::World& world);
};

}  // namespace hexpop
