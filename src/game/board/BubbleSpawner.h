#pragma once
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/PhysicsMaterial2D.h"
#include "engine/core/Task.h"
#include "game/board/Cell.h"
#include "game/data/BUBBLEDATA.h"

namespace hexpop {

class BubbleObj;

// A level's board content that cannot be built: a cell outside the grid, an overlay on an empty
// cell, a key the "Bubble" table does not have. The message names the list, the record and why.
class BoardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One colour of the level's draw list that is present on the board, with its draw weight.
struct BubbleShow {
    std::string key;
    bool show = false;
    int32_t P = 0;
    bool operator==(const BubbleShow&) const = default;
};

// The board of one level: a fixed offset-row grid of 150 x 11 cells, the bubbles placed in it
// and the scene containers that hold them. The board never moves; the view (MapMoveSpawner)
// scrolls along it. Published as Instance from construction until the scene ends.
//
// Cell centres, in the local space of the anchor container: x = (64 col + 32 (row mod 2) - 320)
// / 100, y = 6.08 - 0.5540863 row. Even rows hold 11 cells, odd rows 10, shifted half a cell.
class BubbleSpawner : public eng::Behaviour {
public:
    static constexpr int rows = 150;
    static constexpr int cols = 11;
    // Bubble radius, half the horizontal pitch (world units).
    static constexpr float offsetStep = 0.32f;
    // Largest x a bubble centre may have: the side walls are at +-kWallX.
    static constexpr float kWallX = 3.6f - offsetStep;
    // View height that shows the top of the board; the follow never goes above it.
    static constexpr float kTopViewY = 0.64f;

    template <class T>
    using Grid = std::array<std::array<T, cols>, rows>;

    static inline BubbleSpawner* Instance = nullptr;
    // Tools (hexpop sim --rotation): 0..4 is the colour rotation every board takes instead of a
    // draw; -1 draws it.
    static inline int iForcedRandomIndex = -1;
    // Cleared when the board is enabled, set when it is disabled and once the shooter is in
    // place at the start of play.
    static inline bool IsWait = false;

    // --- grid geometry (pure) --------------------------------------------------------------
    static constexpr bool IsValidPos(int nRow, int nCol) {
        return nRow >= 0 && nCol >= 0 && nRow < rows && nCol < cols - (nRow & 1);
    }
    static eng::Vec2 GetPosByRowAndCol(int row, int col);
    // The existing neighbours of a valid cell in the fixed order every board search walks:
    // left, right, above, below, above-diagonal, below-diagonal (the diagonal column is col + 1
    // on odd rows and col - 1 on even rows). Empty for a cell that does not exist.
    static constexpr Neighbours GetAround(int nRow, int nCol) {
        Neighbours out;
        if (!IsValidPos(nRow, nCol)) return out;
        const int odd = nRow & 1;
        const int width = cols - odd;              // cells in this row
        const int adjacentWidth = cols - 1 + odd;  // cells in the rows above and below
        const int c2 = odd ? nCol + 1 : nCol - 1;
        const bool up = nRow > 0, down = nRow < rows - 1;
        const bool c2ok = c2 >= 0 && c2 < adjacentWidth;
        out.AddIf({nRow, nCol - 1}, nCol > 0);
        out.AddIf({nRow, nCol + 1}, nCol + 1 < width);
        out.AddIf({nRow - 1, nCol}, up && nCol < adjacentWidth);
        out.AddIf({nRow + 1, nCol}, down && nCol < adjacentWidth);
        out.AddIf({nRow - 1, c2}, up && c2ok);
        out.AddIf({nRow + 1, c2}, down && c2ok);
        return out;
    }
    // Folds a point that has crossed a side wall back into the field, as a straight line
    // reflected at x = +-kWallX up to four times; y and z pass through. Points exactly on an
    // odd multiple of the wall distance, or beyond nine, give the origin.
    static constexpr eng::Vec3 MoveToPos(eng::Vec3 nowPos) {
        constexpr float W = kWallX;
        const float x = nowPos.x;
        const float ax = x < 0 ? -x : x;
        if (ax <= W) return nowPos;
        // Distance folded back from the wall on the point's side, as seen from that side.
        float f;
        if (ax < 3 * W) {
            f = 2 * W - ax;
        } else if (ax > 3 * W && ax < 5 * W) {
            f = ax - 4 * W;
        } else if (ax > 5 * W && ax < 7 * W) {
            f = 6 * W - ax;
        } else if (ax > 7 * W && ax < 9 * W) {
            f = ax - 8 * W;
        } else {
            return {0, 0, 0};
        }
        return {x < 0 ? -f : f, nowPos.y, nowPos.z};
    }
    // A point beside the midpoint of a flight, |End - Start| / (2 r) away, on its left
    // (_bOrientation) or right; at the depth of Start. The bend point of curved flights.
    static eng::Vec3 GetCenterPost(eng::Vec3 Start, eng::Vec3 End, float r, bool _bOrientation);
    // The ring of existing cells around every cell of _list: appends each neighbour that is not
    // (row, col), not in _list and not yet in vecPos, in neighbour order.
    static void GetAnimAllList(std::vector<Cell>& vecPos, const std::vector<Cell>& _list, int row, int col);
    // The same ring restricted to occupied cells: only occupied cells of _list are expanded and
    // only occupied neighbours appended.
    void GetAnimList(std::vector<Cell>& vecPos, const std::vector<Cell>& _list, int row, int col) const;

    // --- cells -------------------------------------------------------------------------------
    // The anchor of a cell (inside the 150 x 11 array), the only source of cell positions.
    // Anchors are made on first use: most cells of a board are never asked for as nodes.
    eng::Node* GetSquare(int row, int col) const;
    // The world position of a cell's anchor, without making the anchor.
    eng::Vec3 GetSquarePosition(int row, int col) const;
    // The bubble in a cell, or null (for any row and col).
    BubbleObj* GetBubble(int row, int col) const;
    void SetBubbleAt(int row, int col, BubbleObj* bubble);
    // Clears the visit flag of every bubble in the grid.
    void SetBubbleCheck();

    // --- construction -------------------------------------------------------------------------
    // A new bubble at world position vec under the board layer, appended to Bubbles.
    BubbleObj* createBall(eng::Vec3 vec, bool readyBubble, int row);
    // A new flying-layer object at world position vec under the flying layer.
    BubbleObj* createBallFly(eng::Vec3 vec, bool readyBubble, int row);
    // Places one level bubble at its cell, resolving the wildcard and rotating colour keys.
    void SpawnerInitData(BUBBLEDATA data, bool bBoss = false);
    // Places the flying elf at its cell.
    void SpawnerInitDataFly(BUBBLEDATA data, bool bBoss = false);
    // The key a level cell becomes: the wildcard draws a key of the draw list uniformly; a
    // colour key (type below 6) is rotated by randomindex within its family.
    std::string ResolveKey(const std::string& key) const;
    // Why the board could not be built (empty when it was).
    const std::string& BuildError() const { return buildError_; }

    // --- the landing of a shot ----------------------------------------------------------------
    // Hands a snapped shot to the removal check, then, for a plain landing, settles it into its
    // cell and nudges the two rings of bubbles around it.
    eng::Task HitAnim(BubbleObj* obj, BUBBLEDATA data, eng::Vec3 endpos, std::string key);
    // Pushes obj2 away from obj1 by 0.15 x elasticity and back to its cell.
    void PlayHitAnim(BubbleObj* obj1, BubbleObj* obj2, float elasticity, float time1, float time2);
    // Waits until no bubble is being removed and no shot change is shown, then clears
    // isCheckMove; opens the lose window when no shots are left and the level is not won.
    eng::Task checkMove();
    // Starts checkMove on the board.
    void StartCheckMove();

    // --- the shot queue and its colours ---------------------------------------------------------
    // Fills the empty launcher slots (bcut false) or trims them to the shots left (bcut true).
    // The first deal takes the prescribed colours R1 and R2; isusekey changes nothing.
    void initReadyBubble(bool isusekey, bool bcut);
    // Advances the queue after the front bubble has been shot: the next bubble moves to the
    // front, and the slot behind is refilled (R3, then R4, then drawn) while the shots last.
    void createReadyBubble();
    // The player's swap: front and next change places, or all three rotate with three slots and
    // more than two shots left. Ignored while the queue moves, once the front bubble has been
    // fired, and for a front bubble carrying an element booster.
    void ChangeBubble();
    // After a fall: colour changers re-colour, doors toggle (opendoor), fill bubbles re-roll; then
    // a front or next bubble whose colour has left the board is re-coloured.
    void ChangeRandom(bool opendoor);
    // Ice booster: a copy of the shot just fired (ready_1), with its elements, becomes the front
    // bubble again.
    void createReadyBubbleBing();
    // Development scripts: the front bubble becomes kind `key` at once (key, kind and picture, no
    // effect and no colour draw). Returns the new front bubble; null when there is none.
    BubbleObj* SetReadyKey(const std::string& key);
    // Slot markers, front to third, and the scale of a bubble in each slot.
    static constexpr const char* kReadySlots[3] = {"ready1", "ready2", "ready3"};
    static constexpr float kReadyScale[3] = {1.0f, 0.8f, 0.6f};
    // Queue bubbles sit this much nearer the viewer than their slot marker.
    static constexpr float kReadyZ = -20.0f;
    // Rebuilds gameBubbleShow: the draw-list entries whose colour type is on the board.
    void GetBubbleShow();
    void GetBubbleRandomKeyStep1() { GetBubbleShow(); }
    // Rebuilds gameBubbleShow1: one entry per bubble of the lowest twelve occupied rows whose
    // key belongs to a draw-list colour.
    void GetBubbleShow1();
    // The next key for the launcher (prefers colours near the bottom, avoids long repeats).
    std::string GetBubbleRandomKey();
    std::string GetBubbleRandomKey1();
    // A weighted "1"-variant key of a colour present on the board, other than _key if possible.
    std::string GetBubbleRandomKeyStep2(const std::string& _key);
    // A prescribed opening colour number (1..5) to its key, following the colour rotation.
    std::string GetKey(int index) const;

    // --- the end of a won level (level play, src/game/play/BubbleSpawnerWin.cpp) ----------------
    // The win bonus, once per attempt: every bubble left pops for 100 points and the board is
    // cleared, then the fireworks (ordinary levels) or the challenge chain's step.
    void WinFallBubble();
    // The fireworks: the bubbles shown in the queue, then one per remaining shot.
    eng::Task GameOverShootBubble();
    // Deals one firework into the front slot and launches it.
    void moveani();
    // Shots left when the fireworks started; the sweep index of the launches and its direction.
    int iOverShootBubbleCount = 0;
    static inline int iiOverShootBubbleCountIndex = -5;
    int iOverShootSweepDir = 1;
    // The previous firework has left the queue.
    bool bmoveaniState = true;
    bool bWinFallStarted = false;
    // Every firework has been launched and has burst.
    bool bFireworksDone = false;

    // --- grid state ---------------------------------------------------------------------------
    mutable Grid<eng::Ref<eng::Node>> squares;
    Grid<eng::Ref<BubbleObj>> BubbleArray;
    mutable Grid<eng::Ref<eng::Node>> BubbleFlyArray;
    std::vector<eng::Ref<BubbleObj>> Bubbles;
    eng::Ref<BubbleObj> BubbleFlyObj;
    // The board's sprite list: the "img" column is a 1-based index into it.
    std::vector<std::string> BubbleSprite;

    int lastRow = 0;
    int randomindex = 0;
    int Combo = 0;
    int NoKill = 0;
    int iReadyNum = 2;
    bool initEnd = false;
    bool initMoveLevelUp = false;
    bool initReady = false;
    bool gameMove = false;
    bool isReadyMove = false;
    bool isCheckMove = false;
    bool useyanchangxian = false;
    float movetime = 0.2f;

    // Boosters: one may be used now (a front shot that is not flying); barrel i's booster may
    // turn the front shot (which must not carry it already); the front shot becomes barrel
    // i's booster (fx: the barrel's energy object).
    bool isCanUseSkill();
    bool isCanUseGanSkill(int i);
    void ChangeToSkill(int i, eng::Node* fx);
    // No queued shot carries an element, a bomb, an arrow or a magic elf yet.
    bool isCanUseDownSkill();
    // Each waits until the queue is ready (tested every 0.1 s), then acts once: the long aim
    // line (useSkill1) and the third queue slot (useSkill2) for the rest of the level; the front
    // shot becomes a bomb (useSkill3), a magic arrow (useSkill1_in) or a magic elf
    // (useSkill3_in) when there is one.
    void useSkill1();
    void useSkill2();
    void useSkill3();
    void useSkill1_in();
    void useSkill3_in();
    // The barrel whose booster is being bought.
    eng::Ref<eng::Node> buyskillGang;

    // Bounce of falling bubbles off the barrels and each other.
    eng::PhysicsMaterial2D fallPhysicsMaterial2D{0.2f, 0.5f};

    // Ice booster: shots placed so far and the slots they wait in.
    int skillBingCount = 0;
    std::array<eng::Ref<BubbleObj>, 3> skillBingsquares;

    // Queue and colour draw state.
    eng::Ref<BubbleObj> ready_1, ready_2, ready_3;
    std::string readykey;
    int readyindex = 0;
    std::vector<BubbleShow> gameBubbleShow;
    std::vector<std::string> gameBubbleShow1;

    // Scene containers, found by name under the board's node when the board starts.
    eng::Ref<eng::Node> BallParent;         // "-Ball": board bubbles
    eng::Ref<eng::Node> TopBallFlyParent;   // "-BallFly": the flying layer
    eng::Ref<eng::Node> BoxParent;          // "-Box": cell anchors
    eng::Ref<eng::Node> FallParent;         // "-Fall": falling bubbles
    eng::Ref<eng::Node> RemoveParent;       // "-Remove": bubbles being removed
    eng::Ref<eng::Node> ReadyBubbleParent;  // "-ReadyBubble": the launcher's bubbles
    eng::Ref<eng::Node> FXParent;           // "-FX": one-shot effects
    // Set by the scene: the guide line's parent, the launcher block that slides in, and the
    // light shown once the launcher is in place.
    eng::Ref<eng::Node> LineParent;
    eng::Ref<eng::Node> moveObj;
    eng::Ref<eng::Node> Par_emitter_light;
    // Boss levels: the boss figure standing on the boss bubble (BossFigure).
    eng::Ref<eng::Node> Bossobj;

    // Launcher block: its local y once in place on a standard-width view, and the slide time.
    static constexpr float kLauncherY = -0.4f;
    static constexpr float kLauncherSlideSeconds = 0.3f;
    // Notched screens: the guide line's height and the shift of the board layers.
    static constexpr float kNotchLineY = 5.77f;
    static constexpr float kNotchShiftY = -0.65f;
    // Depth of a bubble settled in its cell, and of a shot in flight.
    static constexpr float kBubbleZ = -10.0f;
    // How far behind the bubbles the flying layer lies.
    static constexpr float kFlyBehind = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Board construction, steps that follow the level load (run by Start).
    void InitBoard();
    void createBox();
    void createBubble();

private:
    void FindContainers();
    void ApplyNotch();
    eng::Task GameInitEnd();
    // Start of play once the intro scroll has ended: banner, queue, launcher slide.
    void StartPlay();
    void MoveEnd();
    std::string NextBubbleName(const char* base);
    // Queue: a new bubble in slot 0..2 set up from data as a ready bubble, with its launcher
    // behaviour (enabled only in the front slot); the slot's marker and the local position of a
    // bubble in it; a move into a slot in movetime; the key of a refill (R3, R4, then drawn).
    BubbleObj* createReadyBall(int slot, const BUBBLEDATA& data);
    eng::Node* ReadyMarker(int slot) const;
    eng::Vec3 ReadySlotPosition(int slot) const;
    void MoveToSlot(BubbleObj* b, int slot, std::function<void()> onEnd);
    std::string RefillKey();
    eng::Node* MakeBubbleNode(eng::Vec3 worldPos, eng::Node* parent, const char* base);

    int createdCount_ = 0;
    std::string buildError_;
};

}  // namespace hexpop
