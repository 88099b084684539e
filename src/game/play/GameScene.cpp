#include "game/play/GameScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/RemoveController.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"

namespace hexpop {

namespace {

// The background sits far behind the board, riding with the camera.
constexpr float kBackgroundZ = 60.0f;
// The guide line's parent, in board space.
constexpr float kLineParentY = 6.42f;

}  // namespace

void GameScene::Register() {
    if (!eng::World::HasScene(kName)) eng::World::RegisterScene(kName, &GameScene::Build);
}

void GameScene::Build(eng::World& world) {
    eng::Node* root = world.sceneRoot();

    eng::Node* cameraNode = eng::Node::Create("Main Camera", root);
    cameraNode->SetTag("MainCamera");
    cameraNode->SetPosition({0, kCameraStartY, kCameraZ});
    cameraNode->AddComponent<eng::Camera>();
    cameraNode->AddComponent<MapMoveSpawner>();

    eng::Node* bg = eng::Node::Create("gameBG", cameraNode);
    bg->SetLocalPosition({0, 0, kBackgroundZ});

    eng::Node* block = eng::Node::Create("moveObj", cameraNode);
    block->SetLocalPosition({0, kBlockHiddenY, 0});
    eng::Node* base = eng::Node::Create("launcher_base", block);
    base->SetLocalPosition({0, kReady1Y - 0.09f, 5});
    eng::Node::Create("ready1", block)->SetLocalPosition({0, kReady1Y, 0});
    eng::Node::Create("ready2", block)->SetLocalPosition({kReady2X, kReady2Y, 0});
    eng::Node::Create("ready3", block)->SetLocalPosition({kReady3X, kReady2Y, 0});
    eng::Node* readyParent = eng::Node::Create("-ReadyBubble", block);

    eng::Node* boardNode = eng::Node::Create("BubbleSpawner", root);
    for (const char* name : {"-Box", "-Ball", "-BallFly", "-Fall", "-Remove", "-FX"})
        eng::Node::Create(name, boardNode);
    eng::Node* line = eng::Node::Create("LineParent", boardNode);
    line->SetLocalPosition({0, kLineParentY, 0});
    eng::Node* light = eng::Node::Create("Par_emitter_light", block);
    light->SetActive(false);

    eng::Node* hud = eng::Node::Create("GameUI", root);
    hud->AddComponent<GameUI>();
    PassLevel* flow = hud->AddComponent<PassLevel>();
    flow->AddAndCutObj = eng::Node::Create("AddAndCutObj", hud);

    boardNode->AddComponent<RemoveController>();
    BubbleSpawner* board = boardNode->AddComponent<BubbleSpawner>();
    board->ReadyBubbleParent = readyParent;
    board->moveObj = block;
    board->LineParent = line;
    board->Par_emitter_light = light;
}

}  // namespace hexpop
