#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "game/board/BubbleSpawner.h"
#include "game/board/Cell.h"

namespace hexpop {

class BubbleObj;

// What the level bot's players know of the live board before a shot: a copy of the grid (what
// each cell holds), the goal, the aims that fire and where each lands (by the game's own ray
// march), and what a landing would take off the board. It reads the live board once and never
// changes it.
class ShotOptions {
public:
    // Attributes the players look at.
    static constexpr int kTouchPop = 3;
    static constexpr int kHangingPoint = 5;
    static constexpr int kEatsShot = 6;
    static constexpr int kPlusShots = 7;
    static constexpr int kMinusShots = 8;
    static constexpr int kLightning = 11;
    static constexpr int kArrow = 14;
    static constexpr int kMagicElf = 15;
    static constexpr int kBomb = 20;
    static constexpr int kFillBubble = 31;
    static constexpr int kElf = 100;
    static constexpr int kBigElf = 101;

    // Candidate aims, in degrees from the right-hand x axis (90 straight up): from just above
    // the launcher's lowest firing angle to its mirror image.
    static constexpr double kMinDegrees = 18.0;
    static constexpr double kMaxDegrees = 162.0;
    static constexpr double kStepDegrees = 0.5;
    // Length of the guide line's whole path (world units): its dots times the march steps per dot
    // slot times the step.
    static constexpr float kGuideLength = 30.0f;

    // One cell of the board copy.
    struct Slot {
        bool occupied = false;
        bool blocked = false;  // a chain, a web or a closed door keeps it out of a group
        int type = 0;
        int attributes = 0;
    };
    using Board = BubbleSpawner::Grid<Slot>;

    // What the level asks for.
    struct Goal {
        bool fly = false;
        Cell elf{-1, -1};         // the flying elf's cell
        std::vector<Cell> elves;  // trapped elves on the board
    };

    // An aim that fires, and how its shot goes.
    struct Aim {
        double degrees = 90;
        Cell cell{-1, -1};  // the landing cell (-1, -1: an arrow that takes none)
        int bounces = 0;    // wall rebounds on the way
        float length = 0;   // path length to the touch (world units)
        float seen = 0;     // the part of it the guide line shows
    };

    // What a landing takes off the board.
    struct Outcome {
        int popped = 0, fell = 0, elves = 0, plus = 0, minus = 0, sameNeighbours = 0;
        int elfRowGain = 0;
        bool elfEscapes = false;
    };

    // Reads the live board.
    explicit ShotOptions(const BubbleSpawner& spawner);

    const Board& board() const { return board_; }
    const Goal& goal() const { return goal_; }
    // The lowest occupied row (largest row number; 0 on an empty board).
    int lowestRow() const { return lowest_; }

    // Every candidate aim from the front slot (of an arrow shot when `arrow`), one aim per run of
    // neighbouring aims that land in the same cell (the middle one, farthest from the aims that
    // land elsewhere). Marched once per bubble and kind of shot: the board does not change.
    const std::vector<Aim>& Aims(const BubbleObj& front, bool arrow) const;
    // The one aim along `degrees`; false when it does not fire.
    bool AimAt(const BubbleObj& front, double degrees, Aim& out) const;

    // A shot of `type` and `attributes` landing in `at`: what the match rule, the contact rules
    // and the drop would take off the board.
    Outcome Simulate(Cell at, int type, int attributes) const;

    static bool Valid(Cell c) { return BubbleSpawner::IsValidPos(c.row, c.col); }
    // Steps between two cells of the grid (odd rows sit half a cell to the right).
    static int HexDistance(Cell a, Cell b);

private:
    using Marks = std::array<std::array<uint8_t, BubbleSpawner::cols>, BubbleSpawner::rows>;

    // The march of one aim over the index as it stands.
    bool March(const BubbleObj& front, double degrees, bool arrow, Aim& out) const;
    // The highest row the flying elf can reach through empty cells; no cell from row `used`
    // down is occupied.
    int ElfReach(const Marks& removed, int used) const;

    // The aims marched so far, by front bubble and kind of shot.
    struct Marched {
        const BubbleObj* front;
        bool arrow;
        std::vector<Aim> aims;
    };

    const BubbleSpawner& spawner_;
    mutable std::deque<Marched> marched_;
    // The landing cell of a simulation holds the shot while it runs.
    mutable Board board_{};
    Goal goal_;
    int lowest_ = 0;
};

}  // namespace hexpop
