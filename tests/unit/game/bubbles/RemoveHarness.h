#pragma once
// A level scene for the removal rules: a board written as text, shots landed in chosen cells
// through the board's landing sequence, and the game run until the board has settled. Keys in
// the texts are written as in a level document; the board's colour rotation applies to them
// and to the shots alike, so tests read and compare keys through Key().
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/MuTong2.h"
#include "game/bubbles/RemoveController.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "support/BoardHarness.h"

namespace hexpop::test {

class RemoveHarness : public BoardHarness {
protected:
    // Builds the level and plays its start until the view is at rest and play may begin.
    BubbleSpawner& Start(const LevelSpec& spec, int level = kFixtureLevel) {
        BubbleSpawner& s = Build(spec, level);
        EXPECT_TRUE(RunUntil([&] { return s.initReady && MapMoveSpawner::Instance->isMoveEnd; }, 30));
        // What the start banner's end does: shooting on, the level's guide started.
        if (PassLevel::action) PassLevel::action->bGameStart = true;
        if (GameGuide* guide = GameGuide::Instance) guide->initGuide();
        return s;
    }
    BubbleSpawner& board() { return *BubbleSpawner::Instance; }
    RemoveController& rc() { return *RemoveController::Instance; }
    GameUI& ui() { return *GameUI::instance; }

    // The key a level key becomes on this board (colour keys rotate with the board).
    std::string Key(const std::string& levelKey) { return board().ResolveKey(levelKey); }

    // A shot of levelKey that has snapped into (row, col): entered in the grid and handed to
    // the board's landing sequence, which starts the removal check (with the magic elf's colour
    // mkey). `prepare` changes the shot before it enters the grid.
    BubbleObj* Land(int row, int col, const std::string& levelKey, const std::string& mkey = "",
                    const std::function<void(BubbleObj&)>& prepare = nullptr) {
        BubbleSpawner& s = board();
        const eng::Vec3 at = s.GetSquare(row, col)->position();
        BubbleObj* shot = s.createBall({at.x, at.y, BubbleSpawner::kBubbleZ}, true, row);
        BUBBLEDATA d;
        d.key = Key(levelKey);
        d.row = d.col = -1;
        shot->InitData(d, true, false);
        if (prepare) prepare(*shot);
        shot->SetBubble(row, col);
        s.StartCoroutine(s.HitAnim(shot, shot->mBubbleData, at, mkey));
        return shot;
    }

    // Runs until nothing is removed, falling or pending any more (at most `seconds`).
    bool Settle(double seconds = 10) {
        return RunUntil(
            [&] {
                BubbleSpawner& s = board();
                return !s.isCheckMove && !rc().isFallBubbleCheck && !rc().isFallBubble &&
                       !rc().IsRemoving() && s.FallParent->ChildCount() == 0 &&
                       MapMoveSpawner::Instance->isMoveEnd;
            },
            seconds);
    }

    // The board's first rows, keys written back in level terms, in the fixture's text form.
    std::string Rows(int n) {
        std::string out;
        for (int r = 0; r < n; ++r) {
            if (r & 1) out += ' ';
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
                const BubbleObj* b = board().GetBubble(r, c);
                out += b ? LevelKey(b->mBubbleData.key) : ".";
                out += ' ';
            }
            out += '\n';
        }
        return out;
    }
    // A board text (the expectation) in the same form: every row of the text, "." filled in.
    static std::string Normal(const std::string& text, int& rows) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            if (l.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(l);
        rows = static_cast<int>(lines.size());
        std::vector<std::vector<std::string>> grid(rows);
        for (int r = 0; r < rows; ++r) grid[r].assign(BubbleSpawner::cols - (r & 1), ".");
        for (const BUBBLEDATA& d : ParseBoard(text)) grid[d.row][d.col] = d.key;
        std::string out;
        for (int r = 0; r < rows; ++r) {
            if (r & 1) out += ' ';
            for (const std::string& k : grid[r]) out += k + ' ';
            out += '\n';
        }
        return out;
    }
    // The last row that holds a bubble, plus one.
    int CountRows() {
        int last = -1;
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols; ++c)
                if (board().GetBubble(r, c)) last = r;
        return last + 1;
    }
    // The board is exactly `expected` (written like the level's board text).
    void ExpectBoard(const std::string& expected, const std::string& why = "") {
        int rows = 0;
        const std::string want = Normal(expected, rows);
        EXPECT_EQ(Rows(rows), want) << why;
        EXPECT_LE(CountRows(), rows) << why << ": bubbles below the expected rows";
    }

    // The level key of a board key (the board's colour rotation undone).
    std::string LevelKey(const std::string& key) {
        for (const char* k : {"A",  "B",  "C",  "D",  "E",  "A1", "B1", "C1", "D1", "E1", "AJ", "BJ", "CJ",
                              "DJ", "EJ", "AA", "AB", "AC", "AD", "AE", "JA", "JB", "JC", "JD", "JE"}) {
            if (Key(k) == key) return k;
        }
        return key;
    }

    int Score() { return ui().iSkillCountText; }
};

}  // namespace hexpop::test
