#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/board/Cell.h"

namespace hexpop {

class BubbleObj;
class BubbleSpawner;

// Resolves landed shots: the matched group, the contact rules of special bubbles, the combo,
// and every removal the shot starts; then, once nothing is being removed any more, drops the
// bubbles that no longer hang from the top row or a hanging point. One per level scene,
// published as Instance. The board calls in here at the start of play and whenever the view
// settles.
class RemoveController : public eng::Behaviour {
public:
    static inline RemoveController* Instance = nullptr;
    // Flying-elf levels: play has begun (the elf's checks and the deadline zone run).
    static inline bool bwhileturestart = false;

    // The flying elf's checks: the first one this long after play begins, then one each period.
    static constexpr double kElfFirstCheck = 0.1;
    static constexpr double kElfCheckPeriod = 0.5;
    // The columns the elf's target search tries in a row, from the middle out; column 10 only
    // exists on even rows.
    static constexpr int kTargetColumns[11] = {5, 4, 6, 3, 7, 2, 8, 1, 9, 10, 0};

    // Smallest matched group, the shot included.
    static constexpr int kMinGroup = 3;
    // An effect higher than this above the view makes the view travel to it first.
    static constexpr float kCameraReach = 6.0f;
    // Highest effect point before any effect of a shot (below every cell).
    static constexpr float kNoEffectY = -1000.0f;
    // Falls of at least this many bubbles are announced (game text 9), and from the second
    // number on loudly (game text 10).
    static constexpr int kFallTextSmall = 7;
    static constexpr int kFallTextBig = 16;
    // Matched groups of these sizes score in bulk with game text 7 and 8.
    static constexpr int kGroupTextSmall = 7;
    static constexpr int kGroupTextBig = 17;
    // Trapped elves in one group that earn game text 3 and 4.
    static constexpr int kElfTextSmall = 3;
    static constexpr int kElfTextBig = 6;
    // Where the group texts stand (HUD pixels; x mirrored for shots left of centre) and the
    // fall texts.
    static constexpr float kGroupTextX = 176.0f;
    static constexpr float kGroupTextY = -80.0f;
    static constexpr float kFallTextY = -176.0f;

    bool isFallBubbleCheck = false;
    bool isFallBubble = false;
    float skillRemoveTime = 0;
    int shootIndex = 0;
    bool bMoveNextBubble = true;
    bool binit = true;
    // Boss levels: the rebuild of the boss's layout is due or running; the launcher waits.
    bool bBoss3Change = false;

    // The combo multiplier of scores: 1 below 5, 2 for 5..9, 3 from 10.
    static int Multiplier(int combo) { return combo < 5 ? 1 : (combo < 10 ? 2 : 3); }
    // The multiplier of the board's combo now (1 without a board).
    static int Multiplier();

    // Resolves one landed shot (mkey: the colour a magic-elf shot clears). The shot is already
    // in its cell.
    void CheckRemove(BubbleObj* bubble, const std::string& mkey);

    // --- the match rule ----------------------------------------------------------------------
    // The matched group of a shot (its connected same-kind region of at least kMinGroup cells,
    // the shot's cell first, ring by ring), or empty.
    std::vector<Cell> findClearBubble(BubbleObj* pReadyBubble);
    // The shot's connected same-kind region, any size; numbers every bubble of it with its
    // ring (iRemoveIndex; the shot keeps 0).
    std::vector<Cell> findSameBubble(BubbleObj* pReadyBubble);
    // The next ring around the region `_list`: neighbours not in it, of kind mType, with no
    // chain, no spider web and no closed door.
    std::vector<Cell> GetSameBubble(const std::vector<Cell>& _list, int mType);

    // --- falls -------------------------------------------------------------------------------
    // Every occupied cell not connected to row 0, row by row; the whole board when row 0 is
    // empty.
    std::vector<Cell> checkFallBubble();
    // The cells of the list that are not held by a hanging point either, in list order (the
    // list unchanged while a fall check is due).
    std::vector<Cell> checkFallBubbleGuadian(const std::vector<Cell>& NoLinkBubbleList);
    // The detached set: connected neither to row 0 nor to a hanging point.
    std::vector<Cell> DetachedBubbles() { return checkFallBubbleGuadian(checkFallBubble()); }
    // Pops the detached kinds that pop in place and marks the other detached bubbles falling;
    // isFallBubble := fallBubble.
    void checkFall(bool fallBubble);
    // Drops the detached bubbles, then runs the per-shot board changes and re-frames the view.
    void FallBubble(bool opendoor);

    // True while any bubble is being removed (the removal area has a child).
    bool IsRemoving() const;

    // --- rules of other bubble kinds ---------------------------------------------------------
    // The spider step, run whenever the view settles.
    void Playzhizhu();
    // The lock check after every full removal check: chains no lock holds any more break.
    eng::Task FindSuo();
    // The boss's rebuild after every third shot: once the board has settled, the figure's
    // skill, the emptied layout cells refilled and the layout bubbles shuffled within their
    // families, then every bubble the player added popped; bBoss3Change is cleared at its end.
    eng::Task IEBossHuangChange3();
    // The boss figure plays AniName (once, then its idle loop; "idle" loops at once); nothing
    // without a figure. bboss changes nothing.
    void SwitchAniMax(eng::Node* obj, const std::string& AniName, bool bboss);
    // A boss level counts as won once its goal is met (or the level is won otherwise): the boss
    // may then be popped and no rebuild starts.
    static bool BossLevelWon();
    // Seconds of the rebuild: the first wait, the two settle polls, the figure's skill before
    // the rebuild, and the interval of the passes that pop the player's bubbles.
    static constexpr double kBossFirstWait = 0.001;
    static constexpr double kBossSettlingPoll = 0.1;
    static constexpr double kBossSettledPoll = 0.001;
    static constexpr double kBossSkillSeconds = 1.5;
    static constexpr double kBossPassSeconds = 0.1;
    // A refilled bubble grows to its size in this many seconds.
    static constexpr float kBossRefillGrowSeconds = 0.25f;
    // Starts the flying elf's periodic check, once per level.
    void MoveNextBubble();
    // The periodic check: a first check 0.1 s after the start, then one every 0.5 s, each
    // followed by the elf's take-off when it stored a flight.
    eng::Task IEMoveNextBubble();
    // One check: while no flight is pending and the level is not won, a snapshot of the board;
    // when it changed (or on the first check), the elf's target and the way there.
    void MoveNextBubbleSSS();
    // The elf's target: from the row below it upwards, the first free cell of each row (in
    // the order of kTargetColumns) that the elf can reach, as long as each row offers one; a
    // row of -1 when the row below the elf offers none.
    Cell FindOverPos();
    // An ice-booster shot (ice with at most two other elements): false while it is one of the
    // first two, which wait on the board; the third releases all three and the check goes on.
    bool CheckSkillBing(BubbleObj* shot);
    // A magic-elf shot: clears the colour `mkey` in the lowest rows.
    void RemoveJingling(BubbleObj* shot, const std::string& mkey);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The view travels to effects above it: raises skillRemoveTime to the travel time to y and
    // remembers the highest such y.
    void CameraRule(float y);
    // The contact rules of the bubbles around the shot's cell; sets acted / comboNeutral.
    void ContactRules(BubbleObj* shot, bool& acted, bool& comboNeutral);
    // Announcements of element mixes and big groups, the girl's mood.
    void Announce(BubbleObj* shot, const std::vector<Cell>& group, int multiplier, bool acted);
    // Combo and miss counters.
    void CountCombo(const std::vector<Cell>& group, bool acted, bool comboNeutral);
    void Mirrors(const std::vector<Cell>& group);
    // Flying-elf levels: the deadline band, and a trigger on every bubble and shot.
    void WatchDeadline();

    // Per-search visit marks: a cell is marked when mark_ holds the current stamp_, and
    // refused (seen, but not taken) when refused_ does.
    bool Marked(Cell c) const { return mark_[Index(c)] == stamp_; }
    void Mark(Cell c) { mark_[Index(c)] = stamp_; }
    void NewStamp();
    static int Index(Cell c) { return c.row * kCols + c.col; }
    // The next ring of a region from its outermost ring, marking what it takes.
    void NextRing(const BubbleSpawner& board, const std::vector<Cell>& frontier, int mType,
                  std::vector<Cell>& ring);
    // Grows `queue` breadth-first through occupied cells (occ_), marking what it takes.
    void GrowOccupied(std::vector<uint16_t>& queue);
    // occ_ := which cells are occupied now (a bubble whose removal has not started).
    void ScanOccupied(const BubbleSpawner& board);

    static constexpr int kRows = 150;
    static constexpr int kCols = 11;
    static constexpr int kCells = kRows * kCols;
    std::array<uint32_t, kCells> mark_{};
    std::array<uint32_t, kCells> refused_{};
    std::array<uint8_t, kCells> occ_{};
    uint32_t stamp_ = 0;
    std::vector<uint16_t> queue_;
    // The highest effect point of the shot being checked, and whether the view must go there.
    float skillHighY_ = kNoEffectY;
    bool cameraFired_ = false;
    size_t armedChildren_ = 0;
};

}  // namespace hexpop
