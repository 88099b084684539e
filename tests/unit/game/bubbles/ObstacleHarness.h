#pragma once
// Boards with overlays and spreading bubbles: shots landed through the real removal check, then
// the game run until the board has settled and the slower obstacle steps (dots, webs, dyes) are
// over. Overlays are read back as cell lists.
#include <string>
#include <vector>

#include "game/board/Cell.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {

class ObstacleHarness : public RemoveHarness {
protected:
    // Lands a shot, settles the board and lets the steps that follow a shot finish (a dot's
    // flight and its fall resolution 2 s after it starts, webs in flight, dye steps).
    void Shoot(int row, int col, const std::string& levelKey) {
        Land(row, col, levelKey);
        ASSERT_TRUE(Settle()) << "the board never settled after the shot at " << row << "," << col;
        RunSeconds(kAfterShot);
        ASSERT_TRUE(Settle()) << "the board never settled after the shot's obstacle steps";
    }

    // The cells (row by row) whose bubble has the overlay `which` of BubbleObj.
    std::vector<Cell> With(eng::Ref<eng::Node> BubbleObj::*which) {
        std::vector<Cell> out;
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
                if (const BubbleObj* b = board().GetBubble(r, c); b && b->*which) out.push_back({r, c});
        return out;
    }
    std::vector<Cell> Chains() { return With(&BubbleObj::fx_lian_obj); }
    std::vector<Cell> Locks() { return With(&BubbleObj::fx_suo_obj); }
    std::vector<Cell> Clouds() { return With(&BubbleObj::fx_cloud_obj); }
    std::vector<Cell> Webs() { return With(&BubbleObj::fx_ganran_obj); }

    // Cells written as "r,c r,c ..." (the expectations of the case tables).
    static std::vector<Cell> CellList(const std::string& text) {
        std::vector<Cell> out;
        std::istringstream in(text);
        for (std::string tok; in >> tok;) {
            const size_t comma = tok.find(',');
            out.push_back({std::stoi(tok.substr(0, comma)), std::stoi(tok.substr(comma + 1))});
        }
        return out;
    }
    static std::string Text(const std::vector<Cell>& cells) {
        std::string out;
        for (const Cell& c : cells)
            out += (out.empty() ? "" : " ") + std::to_string(c.row) + "," + std::to_string(c.col);
        return out;
    }

    BubbleObj* At(int row, int col) { return board().GetBubble(row, col); }

    // Long enough for a dot (0.01 s, "add", 0.5 s flight, the fall resolution at 2 s) and for
    // webs across the board.
    static constexpr double kAfterShot = 2.5;
};

}  // namespace hexpop::test
