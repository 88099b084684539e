/*
 * Builds the level scene in code, as the function registered under kName. The background, the
 * launcher block and the barrels are set up with the camera node, so that the launcher keeps its
 * place in the view, while the board with its layers, guide line and path grid hangs from the
 * scene root, as does the HUD with the level flow. The board component comes late because it is
 * handed nodes made earlier in both the camera and the board branch.
 */
#include "game/play/GameScene.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/SpriteRenderer.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/ChangeBubble.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/RemoveController.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/LevelLoadGuard.h"
#include "game/play/PassLevel.h"
#include "game/shooting/DrawLine.h"

namespace hexpop {

namespace {

// The background sits far behind the board, riding with the camera; the launcher block is in
// front of every board layer.
constexpr float kBackgroundZ = 60.0f;
constexpr float kBlockZ = -5.0f;
constexpr eng::Color kSky{0.55f, 0.78f, 0.95f};

eng::Node* SpriteNode(const char* name, eng::Node* parent, const char* sprite, eng::Vec3 at) {
    eng::Node* n = eng::Node::Create(name, parent);
    n->SetLocalPosition(at);
    n->AddComponent<eng::SpriteRenderer>()->SetSprite(std::string(sprite));
    return n;
}
// The guide line's parent, in board space.
constexpr float kLineParentY = 6.42f;
// The swap control covers the front and next slots, this far around their centres.
constexpr float kSwapMargin = 0.45f;

}  // namespace

void GameScene::Register() {
    // The check lets Register be called again without registering the same name twice.
    if (!eng::World::HasScene(kName)) eng::World::RegisterScene(kName, &GameScene::Build);
}

void GameScene::Build(eng::World& world) {
    InstallBoardHooks();
    eng::Node* root = world.sceneRoot();

    eng::Node* cameraNode = eng::Node::Create("Main Camera", root);
    cameraNode->SetTag("MainCamera");
    cameraNode->SetPosition({0, kCameraStartY, kCameraZ});
    cameraNode->AddComponent<eng::Camera>()->SetBackgroundColor(kSky);
    cameraNode->AddComponent<MapMoveSpawner>();

    SpriteNode("gameBG", cameraNode, "Img/game/bg", {0, 0, kBackgroundZ});

    eng::Node* block = eng::Node::Create("moveObj", cameraNode);
    block->SetLocalPosition({0, kBlockHiddenY, kBlockZ});
    // A larger z lies farther back, as with the background: the launcher art at 1 sits behind the
    // bubble slots at 0, and the ring at 0.5 comes between them.
    SpriteNode("launcher_base", block, "Img/game/launcher_base", {0, kReady1Y - 0.09f, 1});
    SpriteNode("queue_slot2", block, "Img/game/queue_slot", {kReady2X, kReady2Y - 0.22f, 1});
    eng::Node* ready1 = eng::Node::Create("ready1", block);
    ready1->SetLocalPosition({0, kReady1Y, 0});
    eng::Node::Create("ready2", block)->SetLocalPosition({kReady2X, kReady2Y, 0});
    eng::Node::Create("ready3", block)->SetLocalPosition({kReady3X, kReady2Y, 0});
    eng::Node* readyParent = eng::Node::Create("-ReadyBubble", block);
    // The orthographic size is read from the Camera component, which therefore has to be on the
    // node by now.
    MuTong::CreateBarrels(cameraNode, cameraNode->GetComponent<eng::Camera>()->orthographicSize());
    eng::Node* swap = eng::Node::Create("ChangeBubble", block);
    // The touch area is centred halfway between the front and the next slot, and its size is their
    // distance on each axis plus 0.45 at both ends, 0.9 in all. The plain differences rely on the
    // next slot having a positive x and lying below the front one; a layout that changes this
    // needs absolute values here.
    swap->SetLocalPosition({kReady2X / 2, (kReady1Y + kReady2Y) / 2, 0});
    swap->SetLayer(MuTong::kTouchLayer);
    auto* swapArea = swap->AddComponent<eng::BoxCollider2D>();
    swapArea->SetTrigger(true);
    swapArea->SetSize({kReady2X + 2 * kSwapMargin, (kReady1Y - kReady2Y) + 2 * kSwapMargin});
    swap->AddComponent<ChangeBubble>();

    eng::Node* boardNode = eng::Node::Create("BubbleSpawner", root);
    // The layer nodes are made before the BubbleSpawner component is added further down, so they
    // already exist when it first runs.
    for (const char* name : {"-Box", "-Ball", "-BallFly", "-Fall", "-Remove", "-FX"})
        eng::Node::Create(name, boardNode);
    eng::Node* line = eng::Node::Create("LineParent", boardNode);
    line->SetLocalPosition({0, kLineParentY, 0});
    // The line sits in board space while ready1 moves with the camera, so it is given the slot's
    // node rather than a fixed position.
    line->AddComponent<DrawLine>()->readyBubbleParent = ready1;
    eng::Node* light = SpriteNode("Par_emitter_light", block, "Img/game/launcher_ring", {0, kReady1Y, 0.5f});
    // The ring starts switched off; the board receives the reference below.
    light->SetActive(false);

    eng::Node* hud = eng::Node::Create("GameUI", root);
    hud->AddComponent<GameUI>();
    PassLevel* flow = hud->AddComponent<PassLevel>();
    flow->AddAndCutObj = eng::Node::Create("AddAndCutObj", hud);

    boardNode->AddComponent<RemoveController>();
    eng::Node* path = eng::Node::Create("Grid", boardNode);
    path->AddComponent<Grid>();
    path->AddComponent<FindPath>();
    // The references are filled in after AddComponent returns, so code that runs inside that call
    // finds them still empty.
    BubbleSpawner* board = boardNode->AddComponent<BubbleSpawner>();
    board->ReadyBubbleParent = readyParent;
    board->moveObj = block;
    board->LineParent = line;
    board->Par_emitter_light = light;
    eng::Node::Create("LevelLoadGuard", root)->AddComponent<LevelLoadGuard>();
    eng::Node::Create("GameGuide", root)->AddComponent<GameGuide>()->Bind(cameraNode, block);
}

}  // namespace hexpop
