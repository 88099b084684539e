#pragma once

namespace hexpop {

// The game's scenes; LevelEditor has no entry in the scene table of the boot.
enum class EnumSceneType : int {
    None = 0,
    InitGame = 1,
    LoginScene = 2,
    MapScene = 3,
    GameScene = 4,
    LevelEditor = 5,
    HuaScene = 6,
};

}  // namespace hexpop
