/*
 * Builds a level's board from the records LevelManager holds. Start resets the play flags, has the
 * level loaded when needed and calls InitBoard, which finds the scene containers, clears the grid
 * and spawns the bubbles. The spawn code reports bad level data by throwing; InitBoard turns that
 * into text in buildError_, which Start reads to decide whether a life is spent. On success a
 * coroutine raises initEnd a frame later, the signal Update waits for before it moves the view.
 */
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BossFigure.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

// Levels below this one always show the long guide line.
constexpr int kLongLineLevels = 13;
// Number of pictures in the board's sprite list (Img/bubble/1 .. Img/bubble/65).
constexpr int kBubbleSpriteCount = 65;

const char* const kPlainColours[] = {"A", "B", "C", "D", "E"};

// The colour families a level key may be rotated within, by the "img" range of its row.
struct Family {
    // Both ends are inclusive. The ranges leave gaps, 11 to 20 for instance, and a key whose img
    // falls in one is not rotated.
    int imgFirst, imgLast;
    const char* keys[5];
};
constexpr Family kFamilies[] = {
    {0, 5, {"A", "B", "C", "D", "E"}},        {6, 10, {"A1", "B1", "C1", "D1", "E1"}},
    {21, 25, {"AJ", "BJ", "CJ", "DJ", "EJ"}}, {30, 34, {"AA", "AB", "AC", "AD", "AE"}},
    {35, 39, {"JA", "JB", "JC", "JD", "JE"}},
};

// The colour number a type becomes under the rotation (1..5 for colour types).
int Rotated(int randomindex, int type) {
    // With randomindex 0..4 and type 1..5 the sum is at most 9, so one subtraction is enough:
    // index 3 and type 4 give 7, which becomes 2. Type 0 with index 0 stays 0, which is why
    // callers test the result before indexing with n - 1.
    int n = randomindex + type;
    if (n > 5) n -= 5;
    return n;
}

std::string Where(const char* list, size_t index, const BUBBLEDATA& d) {
    return std::string("level list \"") + list + "\" entry " + std::to_string(index) + " (key \"" + d.key +
           "\", cell " + std::to_string(d.row) + ", " + std::to_string(d.col) + ")";
}

}  // namespace

void BubbleSpawner::OnEnable() {
    IsWait = false;
}

void BubbleSpawner::OnDisable() {
    IsWait = true;
}

void BubbleSpawner::OnDestroy() {
    // A newer board may have registered itself by now, and its pointer must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

void BubbleSpawner::Start() {
    Combo = NoKill = 0;
    initEnd = initReady = isReadyMove = isCheckMove = false;
    gameMove = true;
    Instance = this;

    LevelManager& lm = LevelManager::Instance();
    // Index 12 still gets the long line and 13 does not, unless bVip7 is set; useSkill1 can switch
    // it on later.
    useyanchangxian = InitGame::bVip7 || lm.iNowSelectLevelIndex < kLongLineLevels;
    iReadyNum = 2;
    gameBubbleShow.clear();
    if (!LevelManager::bWwwDataFlag) lm.LoadLevelData(-1, false);
    // Returning here leaves initEnd false, so Update does not start the intro on an empty board.
    if (!lm.bLoadOver) {
        buildError_ = "level " + std::to_string(lm.iNowSelectLevelIndex) + " is not loaded: " + lm.sLoadError;
        eng::Log::Error("BubbleSpawner: " + buildError_);
        return;
    }
    BoardHooks::Call(BoardHooks::Get().ShowBubbleCountText);
    InitBoard();
    // A board that could not be built costs no life.
    if (buildError_.empty()) lm.CutLove();
}

void BubbleSpawner::InitBoard() {
    buildError_.clear();
    try {
        FindContainers();
        BubbleObjKinds::Instance().Refresh();
        if (BubbleSprite.empty()) {
            for (int k = 1; k <= kBubbleSpriteCount; ++k)
                BubbleSprite.push_back("Img/bubble/" + std::to_string(k));
        }
        skillBingCount = 0;
        for (auto& s : skillBingsquares) s.reset();
        // createBox empties the arrays that createBubble fills; the other way round would drop the
        // new bubbles from the grid.
        createBox();
        createBubble();
        if (LevelManager::Instance().bBossHuang) BossFigure::Attach(*this);
    } catch (const std::exception& e) {
        buildError_ = e.what();
        eng::Log::Error("BubbleSpawner: " + buildError_);
        return;
    }
    StartCoroutine(GameInitEnd());
    ApplyNotch();
}

void BubbleSpawner::FindContainers() {
    // A container the scene has set is kept; the others are looked up by name.
    auto find = [&](eng::Ref<eng::Node>& slot, const char* name, bool required) {
        if (slot) return;
        eng::Node* n = node()->Find(name);
        if (!n) n = eng::World::Current().Find(name);
        if (!n && required) throw BoardError(std::string("the board has no container \"") + name + "\"");
        slot = n;
    };
    find(BallParent, "-Ball", true);
    find(TopBallFlyParent, "-BallFly", true);
    find(BoxParent, "-Box", true);
    find(FallParent, "-Fall", true);
    find(RemoveParent, "-Remove", true);
    find(ReadyBubbleParent, "-ReadyBubble", true);
    find(FXParent, "-FX", false);
}

void BubbleSpawner::createBox() {
    // The anchors themselves are made on first use (GetSquare).
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            BubbleArray[row][col].reset();
            squares[row][col].reset();
            BubbleFlyArray[row][col].reset();
        }
        lastRow = row;
    }
}

// The order matters: the chance list is rotated before wildcard cells draw from it, and the
// bubbles exist before the "sub" and "down" lists look them up by cell. The first bad entry throws
// and ends the build, leaving what was already spawned in place.
void BubbleSpawner::createBubble() {
    LevelManager& lm = LevelManager::Instance();
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    randomindex =
        iForcedRandomIndex >= 0 ? iForcedRandomIndex : static_cast<int>(eng::Random::Game().Below(5));

    // o is a reference, so the rotated colour replaces the key in LevelManager's own list, the one
    // ResolveKey draws from.
    for (size_t k = 0; k < lm.gemSpawnChance.size(); ++k) {
        LevelManager::LevelObject& o = lm.gemSpawnChance[k];
        const BubbleObjKinds::Kind* kind = kinds.Find(o.key);
        if (!kind) {
            throw BoardError("level list \"ObjChance\" entry " + std::to_string(k) + ": key \"" + o.key +
                             "\" is not in table Bubble");
        }
        // Types from 6 up are not colours and keep their key. With randomindex 2, type 4 gives 6,
        // then 1, so the entry becomes "A".
        if (kind->type < 6) {
            const int n = Rotated(randomindex, kinds.Get(o.key).type);
            if (n >= 1 && n <= 5) o.key = kPlainColours[n - 1];
        }
    }

    Bubbles.reserve(lm.LTbubble.size());
    for (size_t k = 0; k < lm.LTbubble.size(); ++k) {
        const BUBBLEDATA& d = lm.LTbubble[k];
        if (!IsValidPos(d.row, d.col))
            throw BoardError(Where("bubble", k, d) + ": the cell is outside the grid");
        try {
            SpawnerInitData(d, lm.bBossHuang);
        } catch (const std::exception& e) {
            throw BoardError(Where("bubble", k, d) + ": " + e.what());
        }
    }
    // An overlay decorates a bubble from the main list, so an entry over an empty cell is an error
    // in the level rather than something to skip.
    auto overlayTarget = [&](const char* list, size_t k, const BUBBLEDATA& d) {
        BubbleObj* b = GetBubble(d.row, d.col);
        if (!IsValidPos(d.row, d.col)) throw BoardError(Where(list, k, d) + ": the cell is outside the grid");
        if (!b) throw BoardError(Where(list, k, d) + ": the cell holds no bubble");
        return b;
    };
    for (size_t k = 0; k < lm.LTsub.size(); ++k) overlayTarget("sub", k, lm.LTsub[k])->InitTop(lm.LTsub[k]);
    for (size_t k = 0; k < lm.Ljysub.size(); ++k) {
        const BUBBLEDATA& d = lm.Ljysub[k];
        if (!IsValidPos(d.row, d.col))
            throw BoardError(Where("jysub", k, d) + ": the cell is outside the grid");
        SpawnerInitDataFly(d, lm.bBossHuang);
    }
    for (size_t k = 0; k < lm.LTDown.size(); ++k)
        overlayTarget("down", k, lm.LTDown[k])->InitDown(lm.LTDown[k]);
}

std::string BubbleSpawner::ResolveKey(const std::string& key) const {
    const LevelManager& lm = LevelManager::Instance();
    if (key == kWildcardKey) {
        if (lm.gemSpawnChance.empty()) throw BoardError("a wildcard cell needs a colour in \"ObjChance\"");
        // Entries are drawn with equal chance, so a key listed twice comes up twice as often. The
        // key was already rotated in createBubble and must not be rotated again.
        const uint32_t r = eng::Random::Game().Below(static_cast<uint32_t>(lm.gemSpawnChance.size()));
        return lm.gemSpawnChance[r].key;
    }
    const BubbleObjKinds::Kind& k = BubbleObjKinds::Instance().Get(key);
    if (k.type >= 6) return key;
    const int n = Rotated(randomindex, k.type);
    if (n < 1 || n > 5) return key;
    for (const Family& f : kFamilies) {
        // Keeps the bubble in its own family: type 4, img 23 and randomindex 3 give 7, then 2,
        // hence "BJ".
        if (k.img >= f.imgFirst && k.img <= f.imgLast) return f.keys[n - 1];
    }
    return key;
}

void BubbleSpawner::SpawnerInitData(BUBBLEDATA data, bool bBoss) {
    const eng::Vec3 at = GetSquarePosition(data.row, data.col);
    data.key = ResolveKey(data.key);
    BubbleObj* b = createBall(at, false, data.row);
    BubbleArray[data.row][data.col] = b;
    b->InitData(data, false, LevelManager::Instance().bBossHuang);
}

// The flying bubble is kept out of BubbleArray and Bubbles, and its key is set to "JY" whatever
// the record says. BubbleFlyObj ends up naming the last one spawned.
void BubbleSpawner::SpawnerInitDataFly(BUBBLEDATA data, bool bBoss) {
    BubbleObj* b = createBallFly(GetSquarePosition(data.row, data.col), false, data.row);
    BubbleFlyObj = b;
    data.key = "JY";
    b->InitDataFly(data);
}

std::string BubbleSpawner::NextBubbleName(const char* base) {
    // Built on the stack: the names fit the string's inline storage.
    char buf[48];
    // A base is cut at 24 bytes, which leaves 24 for the number; a 64-bit value needs at most 20.
    // to_chars writes no terminator, so the string is made from the length: "Bubble" and 7 give
    // "Bubble7".
    const size_t len = std::min(std::strlen(base), sizeof buf - 24);
    std::memcpy(buf, base, len);
    char* end = std::to_chars(buf + len, buf + sizeof buf, createdCount_++).ptr;
    return std::string(buf, static_cast<size_t>(end - buf));
}

eng::Node* BubbleSpawner::MakeBubbleNode(eng::Vec3 worldPos, eng::Node* parent, const char* base) {
    eng::Node* n = eng::Node::Create(NextBubbleName(base), parent);
    n->SetPosition({worldPos.x, worldPos.y, kBubbleZ});
    return n;
}

BubbleObj* BubbleSpawner::createBall(eng::Vec3 vec, bool readyBubble, int row) {
    eng::Node* n = MakeBubbleNode(vec, BallParent.get(), "Bubble");
    BubbleObj* b = n->AddComponent<BubbleObj>();
    Bubbles.push_back(b);
    return b;
}

BubbleObj* BubbleSpawner::createBallFly(eng::Vec3 vec, bool readyBubble, int row) {
    eng::Node* n = MakeBubbleNode(vec, TopBallFlyParent.get(), "BubbleFly");
    // The flying layer lies behind the bubbles.
    n->SetPosition({vec.x, vec.y, kBubbleZ + kFlyBehind});
    return n->AddComponent<BubbleObj>();
}

eng::Task BubbleSpawner::GameInitEnd() {
    co_await eng::NextFrame();
    initEnd = true;
}

// Runs after the build, so bubbles already placed move along with their containers.
// SetLocalPosition replaces x and z with 0 as well.
void BubbleSpawner::ApplyNotch() {
    if (!DataManager::Instance().bLiuhai) return;
    if (eng::Node* line = LineParent.get()) line->SetLocalPosition({0, kNotchLineY, 0});
    for (eng::Node* n :
         {BallParent.get(), BoxParent.get(), FallParent.get(), RemoveParent.get(), TopBallFlyParent.get()}) {
        if (n) n->SetLocalPosition({0, kNotchShiftY, 0});
    }
}

}  // namespace hexpop
