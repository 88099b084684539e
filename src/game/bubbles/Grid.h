#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "game/bubbles/NodeItem.h"

namespace hexpop {

class BubbleObj;

// The flying elf's view of the board on flying-elf levels: a node per cell (a wall where a
// bubble sits), the flight the path search stored, and the flight itself (take-off, the way
// through the board, the arrival). One per game scene, published as action.
class Grid : public eng::Behaviour {
public:
    static inline Grid* action = nullptr;

    // The grid's size: rows and columns, as the board's.
    static constexpr int w = 150;
    static constexpr int h = 11;
    // Seconds per flight point of the figure and of its heading guide (slightly ahead of it).
    static constexpr float kSecondsPerPoint = 0.11f;
    static constexpr float kGuideSecondsPerPoint = 0.1099f;
    // Samples per path segment of the flight curve.
    static constexpr int kPathResolution = 20;
    // Seconds after a take-off before the view is told where the elf is going.
    static constexpr double kViewDelay = 0.5;
    // The landing voices: "vo_elf_save" and a number 1..kLandingVoices.
    static constexpr const char* kLandingVoice = "vo_elf_save";
    static constexpr int kLandingVoices = 3;
    static constexpr int kLandingVoiceInterval = 300;

    // The flight the last successful search stored: its points (world positions, start cell
    // excluded), its last cell (-1 before the first) and the number of points.
    static inline std::vector<eng::Vec3> Twaypoints;
    static inline int Tx = -1;
    static inline int Ty = -1;
    static inline int TCount = 0;

    // The neighbours of one node, at most six.
    struct Neighbourhood {
        std::array<NodeItem*, 6> items{};
        int count = 0;
        NodeItem* const* begin() const { return items.data(); }
        NodeItem* const* end() const { return items.data() + count; }
    };

    std::array<std::array<NodeItem, h>, w> grid;
    // The elf's figure and its hidden heading guide (made at the first flight).
    eng::Ref<eng::Node> obj;
    eng::Ref<eng::Node> objS;

    // Rebuilds every node from the board (costs 0, no parent; a wall where a cell holds a
    // bubble, and on the missing eleventh cell of odd rows). True when every wall is as in the
    // previous snapshot; the first snapshot of a scene reports no change.
    bool IEUpdate();
    NodeItem& getItemS(int x, int y) { return grid[x][y]; }
    // The six grid neighbours inside the array (walls included), in the search's order.
    Neighbourhood getNeibourhood(const NodeItem& node);
    // Stores a found path (start excluded, in flight order) as the flight and raises
    // FindPath::bpath. Nothing for an empty path or a test search.
    void updatePath(const std::vector<NodeItem*>& lines, bool btest);

    // The take-off's two steps: the figure gets ready, then flies.
    void FlyReady();
    void Fly2();
    // Flies the stored path; the arrival follows when the figure reaches its end.
    void FlyGrid();
    // Tells the view where the elf is going, a little after the take-off.
    eng::Task IEupMove(float ftime);
    // The elf has arrived at the flight's last cell; in row 0 the level is won.
    void ResUpdate();

    // Seconds of the heading guide's flight over `points` points: ahead of the figure's.
    static float GuideSeconds(int points);
    // The elf on the board (null when the level has none).
    static BubbleObj* Elf();

    void Awake() override;
    void OnDestroy() override;
    // While the elf flies its figure heads for its guide and the view follows it; otherwise
    // it stands upright.
    void Update() override;

private:
    // The figure and the guide go back under the elf, which moves to the cell it reached.
    void SettleAt(BubbleObj* elf, int row, int col);

    bool hasSnapshot_ = false;
};

}  // namespace hexpop
