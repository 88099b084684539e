#pragma once
#include <cstdint>

namespace hexpop {

// A grid address: row 0 is the top row, col 0 the left column.
struct Cell {
    int32_t row = 0;
    int32_t col = 0;
    constexpr bool operator==(const Cell&) const = default;
};

// The neighbours of one cell, at most six, in the board's fixed neighbour order. A value with
// no allocation: neighbour queries run per visited cell in every board search.
class Neighbours {
public:
    static constexpr int kMax = 6;

    constexpr void Add(Cell c) { cells_[count_++] = c; }
    // Writes c in the next slot and keeps it only when `keep` holds (no branch).
    constexpr void AddIf(Cell c, bool keep) {
        cells_[count_] = c;
        count_ += keep;
    }
    constexpr int size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const Cell& operator[](int i) const { return cells_[i]; }
    constexpr const Cell* begin() const { return cells_; }
    constexpr const Cell* end() const { return cells_ + count_; }

private:
    Cell cells_[kMax]{};
    int count_ = 0;
};

}  // namespace hexpop
