#pragma once
#include <optional>
#include <string>
#include <vector>

#include "HexGrid.h"

namespace levelgen {

// What a cell of a level is while the generator works on it.
enum class Role : unsigned char {
    Empty,
    Colour,   // a plain colour (painted later)
    Wall,     // the plan's wall kind
    ElfSpot,  // a colour the goal may turn into an elf
    Fixed,    // a bubble whose key is chosen (kinds, elves, seven-cell parts)
};

struct Slot {
    Role role = Role::Empty;
    int colour = 0;   // 1..5 once painted
    std::string key;  // for Fixed cells
    int part = 0;     // the document's "i": non-zero for the hidden parts of seven-cell bubbles
};

// An overlay or underlay record of the document.
struct Layer {
    std::string key;
    Cell cell;
};

// A level's board as the generator builds it: the cells of its first `rows` rows, the overlays
// and underlays laid on them, and the flying elf's cell.
class Layout {
public:
    explicit Layout(int rows);

    int rows() const { return rows_; }
    Slot& at(Cell c) { return slots_[Index(c)]; }
    const Slot& at(Cell c) const { return slots_[Index(c)]; }
    bool Inside(Cell c) const { return c.row >= 0 && c.row < rows_ && HexGrid::Valid(c); }
    bool Filled(Cell c) const { return Inside(c) && at(c).role != Role::Empty; }
    // Every cell of the layout in row order.
    std::vector<Cell> All() const;
    // The cells with role `r`, in row order.
    std::vector<Cell> With(Role r) const;
    int Count() const;
    // Whether a bubble holds the cell up: a hanging point.
    bool Holds(Cell c) const { return Filled(c) && at(c).role == Role::Fixed && at(c).key == "GD"; }
    // The filled cells that neither the top row nor a hanging point holds up.
    std::vector<Cell> Loose() const;
    // Joins every loose group to the cells above it with a straight run of colour cells (up
    // and to the side nearer the centre), so that nothing falls before the first shot.
    void Anchor();

    std::vector<Layer> over;
    std::vector<Layer> under;
    std::optional<Cell> flyElf;

private:
    size_t Index(Cell c) const { return static_cast<size_t>(c.row) * HexGrid::kCols + c.col; }
    int rows_;
    std::vector<Slot> slots_;
};

}  // namespace levelgen
