#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bubbles/Grid.h"
#include "game/bubbles/NodeItem.h"

namespace hexpop {

// The flying elf's path search on flying-elf levels, and its take-off. While a flight is
// pending or under way the launcher and the guide line stand still. One per game scene,
// published as action, on the node of its Grid.
class FindPath : public eng::Behaviour {
public:
    static inline FindPath* action = nullptr;
    // A path has been stored and its flight has not been completed (a flight to row 0 keeps
    // it for the rest of the level).
    static inline bool bpath = false;
    // The elf is taking off or flying.
    static inline bool bpath2 = false;

    // Cost of a straight and of a diagonal step of the estimate.
    static constexpr int kStraight = 10;
    static constexpr int kDiagonal = 14;

    eng::Ref<Grid> grid;

    // Searches a way from node (x, y) to node (xx, yy) through the last snapshot. btest:
    // whether a way exists. Otherwise a way found is stored as the flight (bpath) and the
    // answer is false. False at once on a level without a flying elf. Costs and parents are
    // left on the nodes until the next snapshot.
    bool FindingPath(int x, int y, int xx, int yy, bool btest);
    // The way from the search's parents (start excluded), stored or tested as above.
    bool generatePath(NodeItem* startNode, NodeItem* endNode, bool btest);
    // The estimate: 14 per diagonal step and 10 per straight one, rows and columns alike.
    static int getDistanceNodes(const NodeItem& a, const NodeItem& b);
    // Marks every cell a path from (x, y) reaches through free cells ((x, y) itself is expanded
    // even when it holds a bubble). For any other cell, Reachable answers what
    // FindingPath(x, y, cell, true) answers: the search finds every reachable node, and costs
    // left by earlier searches shift all costs of a search alike, so they never change a path.
    void MarkReachable(int x, int y);
    bool Reachable(int x, int y) const { return reachMark_[x * Grid::h + y] == reachStamp_; }
    // Starts the elf's take-off when a flight is stored, the level is not won and the elf is
    // not already flying.
    void MovePeople();
    void FlyGrid();

    // True while the elf's flight may still win the level, so a lost level must wait: a
    // flight is pending or under way, or a check of the settled board now finds one.
    static bool HoldsLose();

    void Awake() override;
    void OnDestroy() override;

private:
    Grid* TheGrid();
    bool Open(const NodeItem& n) const { return openMark_[Index(n)] == stamp_; }
    bool Closed(const NodeItem& n) const { return closedMark_[Index(n)] == stamp_; }
    static int Index(const NodeItem& n) { return n.x * Grid::h + n.y; }

    // Per-search membership of the open and closed sets: a node belongs when its mark holds
    // the search's stamp.
    std::array<uint32_t, Grid::w * Grid::h> openMark_{};
    std::array<uint32_t, Grid::w * Grid::h> closedMark_{};
    uint32_t stamp_ = 0;
    std::array<uint32_t, Grid::w * Grid::h> reachMark_{};
    uint32_t reachStamp_ = 0;
    std::vector<NodeItem*> open_;
    std::vector<NodeItem*> path_;
};

}  // namespace hexpop
