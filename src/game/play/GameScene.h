#pragma once
#include <string>

#include "engine/core/World.h"

namespace hexpop {

// The level scene: the board camera with its follow, the background and the launcher block
// that ride with it, the board with its layers, and the HUD objects. The board is built from
// the selected level (LevelManager::iNowSelectLevelIndex) when the scene's first frame runs.
class GameScene {
public:
    static constexpr const char* kName = "GameScene";

    // Registers the scene builder with the World under kName (idempotent).
    static void Register();
    // Builds the scene's objects into the world's current scene, and installs what the board
    // asks of the level flow (InstallBoardHooks).
    static void Build(eng::World& world);
    // Every entry of BoardHooks, each reaching the HUD, the level flow and the panels while they
    // are there.
    static void InstallBoardHooks();

    // The camera's start: the top of the board, at a depth in front of every layer.
    static constexpr float kCameraStartY = 0.64f;
    static constexpr float kCameraZ = -30.0f;
    // Launcher block layout (local to the block, which rides with the camera): the front slot,
    // the next and third slots, and where the block waits before it slides in.
    static constexpr float kReady1Y = -3.66f;
    static constexpr float kReady2X = 1.2f;
    static constexpr float kReady2Y = -3.82f;
    static constexpr float kReady3X = 2.0f;
    static constexpr float kBlockHiddenY = -3.4f;
};

}  // namespace hexpop
