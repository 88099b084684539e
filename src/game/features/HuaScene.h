#pragma once

namespace eng {
class World;
}

namespace hexpop {

// The flower garden's scene "HuaScene": a camera and the garden's screen, whose HuaGame runs it.
class HuaScene {
public:
    static constexpr const char* kName = "HuaScene";
    static constexpr const char* kTemplate = "Prefabs/Hua/HuaScene";

    // Registers the scene (again after a runtime reset), the garden's components and what the
    // window systems ask of the garden.
    static void Register();
    // The garden's components (its scene, its windows and the map's garden button); once.
    static void RegisterComponents();
    static void Build(eng::World& world);
};

}  // namespace hexpop
