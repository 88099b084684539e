// The flying elf of flying-elf levels: its target, its way through the board, the periodic
// check, the flight and the win in row 0.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/audio/SoundController.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/Grid.h"
#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

// A board of `rows` full rows of "A" with the cells of `free` left empty (and `keys` put where
// given), and the elf in `elf`; everything below the rows is empty.
struct Board {
    int rows = 0;
    std::vector<Cell> free;
    Cell elf;
    std::vector<std::pair<Cell, std::string>> keys;
};

LevelSpec Spec(const Board& b) {
    LevelSpec spec;
    for (int r = 0; r < b.rows; ++r) {
        if (r & 1) spec.bubble += ' ';
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
            std::string key = "A";
            for (const auto& [cell, k] : b.keys)
                if (cell == Cell{r, c}) key = k;
            for (const Cell& f : b.free)
                if (f == Cell{r, c}) key = ".";
            if (b.elf == Cell{r, c}) key = ".";
            spec.bubble += key + ' ';
        }
        spec.bubble += '\n';
    }
    for (int r = 0; r < b.elf.row; ++r) spec.jysub += ".\n";
    for (int c = 0; c < b.elf.col; ++c) spec.jysub += ". ";
    spec.jysub += "JY\n";
    return spec;
}

// Column c of rows first..last.
std::vector<Cell> Column(int c, int first, int last) {
    std::vector<Cell> out;
    for (int r = first; r <= last; ++r) out.push_back({r, c});
    return out;
}
std::vector<Cell> Row(int r, std::initializer_list<int> cols) {
    std::vector<Cell> out;
    for (int c : cols) out.push_back({r, c});
    return out;
}
std::vector<Cell> Join(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FlyElf : public RemoveHarness {
protected:
    void SetUp() override {
        RemoveHarness::SetUp();
        eng::Log::MuteStderr(true);
    }
    void TearDown() override {
        eng::Log::MuteStderr(false);
        RemoveHarness::TearDown();
    }

    Grid& TheGrid() { return *Grid::action; }
    FindPath& Finder() { return *FindPath::action; }
    BubbleObj& Elf() { return *BubbleSpawner::Instance->BubbleFlyObj; }
    Cell ElfCell() { return {Elf().mBubbleData.row, Elf().mBubbleData.col}; }
    eng::Node* Figure() { return Elf().fx_flyobj_.get(); }

    // The elf's way along the stored flight is a chain of touching free cells, ends in the
    // target and leaves out the start.
    void ExpectFlightTo(Cell from, Cell to) {
        ASSERT_TRUE(FindPath::bpath);
        ASSERT_EQ(Grid::TCount, static_cast<int>(Grid::Twaypoints.size()));
        EXPECT_EQ((Cell{Grid::Tx, Grid::Ty}), to);
        Cell prev = from;
        for (const eng::Vec3& p : Grid::Twaypoints) {
            const Cell c = CellAt(p);
            ASSERT_TRUE(BubbleSpawner::IsValidPos(c.row, c.col)) << c.row << "," << c.col;
            EXPECT_EQ(board().GetBubble(c.row, c.col), nullptr)
                << "through a bubble at " << c.row << "," << c.col;
            bool touches = false;
            for (Cell n : BubbleSpawner::GetAround(prev.row, prev.col)) touches |= n == c;
            EXPECT_TRUE(touches) << prev.row << "," << prev.col << " -> " << c.row << "," << c.col;
            EXPECT_FALSE(c == from) << "the start is not a flight point";
            prev = c;
        }
        EXPECT_EQ(prev, to);
    }
    // The cell whose anchor is at p.
    Cell CellAt(eng::Vec3 p) {
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
                const eng::Vec3 a = board().GetSquarePosition(r, c);
                if (std::fabs(a.x - p.x) < 1e-4f && std::fabs(a.y - p.y) < 1e-4f) return {r, c};
            }
        return {-1, -1};
    }
    // Runs until the elf has taken off and landed (at most `seconds` each).
    bool AwaitLanding(double seconds = 10) {
        if (!RunUntil([] { return FindPath::bpath2; }, seconds)) return false;
        return RunUntil([] { return !FindPath::bpath2; }, seconds);
    }
};

// --- the target -------------------------------------------------------------------------------

struct TargetCase {
    const char* name;
    Board board;
    Cell target;  // row -1: the elf stays
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class FlyElfTarget : public FlyElf, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FlyElfTarget, HighestReachableCell) {
    const TargetCase& c = GetParam();
    Build(Spec(c.board));
    ASSERT_TRUE(LevelManager::Instance().bflylevel);
    ASSERT_EQ(ElfCell(), c.board.elf);
    TheGrid().IEUpdate();
    const Cell got = rc().FindOverPos();
    EXPECT_EQ(got.row, c.target.row) << Describe(board(), c.board.rows + 1);
    if (c.target.row >= 0) {
        EXPECT_EQ(got.col, c.target.col);
    }
}

// Rows 0..2 full, row 3 free where given, row 4 open, the elf in (4, 5): the climb takes the
// row below, the elf's own cell, then the first reachable free cell of row 3 in the middle-out
// order, and stops at the full row 2.
Board Row3(std::initializer_list<int> freeCols) {
    Board b{5, Join(Row(3, freeCols), Row(4, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10})), {4, 5}, {}};
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlyElfTarget,
    ::testing::Values(
        TargetCase{"ColumnOpenToTheTop", {7, Column(5, 0, 6), {6, 5}, {}}, {0, 5}},
        TargetCase{"FullRowBelowKeepsTheElf", {8, Column(5, 0, 6), {6, 5}, {}}, {-1, -1}},
        TargetCase{"MiddleColumnFirst", Row3({4, 5, 6}), {3, 5}},
        TargetCase{"FourBeforeSix", Row3({4, 6}), {3, 4}}, TargetCase{"SixBeforeThree", Row3({3, 6}), {3, 6}},
        TargetCase{"ColumnZeroLast", Row3({0}), {3, 0}},
        TargetCase{"MissingCellOfAnOddRowIsNoTarget", Row3({}), {-1, -1}},
        // Row 2 offers only its eleventh cell, reached from row 3.
        TargetCase{"EleventhCellOfAnEvenRow", {3, Row(2, {10}), {3, 5}, {}}, {2, 10}},
        // (2, 5) is free but walled in: the climb takes (2, 3), reached through row 3.
        TargetCase{
            "WalledInCellIsSkipped",
            {5, Join(Row(2, {3, 5}), Join(Row(3, {3}), Row(4, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}))), {4, 5}, {}},
            {2, 3}},
        // Only the elf's own cell is free in its row and nothing above: it stays.
        TargetCase{"OwnRowOnlyKeepsTheElf", {5, {}, {4, 5}, {}}, {-1, -1}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(FlyElf, AnElfInTheBottomRowStays) {
    Board b{1, {}, {149, 5}, {}};
    Build(Spec(b));
    TheGrid().IEUpdate();
    EXPECT_LT(rc().FindOverPos().row, 0);
}

// The target search reads reachability from one marking of the elf's region; it must answer
// what a path search per tried cell answers, on boards with pockets, walls and a bubble that
// landed on the elf's own cell.
TEST_F(FlyElf, TargetMatchesAPathSearchPerTriedCell) {
    eng::Rng rng(11);
    int moved = 0;
    for (int round = 0; round < 40; ++round) {
        if (round > 0) {
            TearDown();
            SetUp();
        }
        const int rows = 14;
        const Cell elf{rng.Range(3, rows), rng.Range(0, BubbleSpawner::cols - 1)};
        LevelSpec spec;
        for (int r = 0; r < rows; ++r) {
            if (r & 1) spec.bubble += ' ';
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
                spec.bubble += rng.Chance(0.45) ? ". " : "A ";
            spec.bubble += '\n';
        }
        for (int r = 0; r < elf.row; ++r) spec.jysub += ".\n";
        for (int c = 0; c < elf.col; ++c) spec.jysub += ". ";
        spec.jysub += "JY\n";
        Build(spec);
        TheGrid().IEUpdate();
        // The climb as written: one path search from cur to each tried cell.
        Cell cur = ElfCell();
        for (int row = cur.row + 1; row >= 0 && row < Grid::w; --row) {
            bool found = false;
            for (int col : RemoveController::kTargetColumns) {
                if (!BubbleSpawner::IsValidPos(row, col) || board().GetBubble(row, col)) continue;
                if (Finder().FindingPath(cur.row, cur.col, row, col, true)) {
                    cur = {row, col};
                    found = true;
                    break;
                }
            }
            if (!found) break;
        }
        const Cell want = cur == ElfCell() ? Cell{-1, -1} : cur;
        TheGrid().IEUpdate();
        EXPECT_EQ(rc().FindOverPos(), want) << "round " << round << "\n" << Describe(board(), rows + 1);
        moved += want.row >= 0;
    }
    EXPECT_GT(moved, 5) << "the boards should let the elf move now and then";
}

// --- the path search --------------------------------------------------------------------------

TEST_F(FlyElf, PathWindsThroughFreeCellsAndAvoidsWalls) {
    // A channel that bends: up column 5 to row 4, across row 4 to column 1, up column 1.
    Board b{7, Join(Join(Column(5, 4, 6), Row(4, {1, 2, 3, 4})), Column(1, 0, 3)), {6, 5}, {}};
    Build(Spec(b));
    TheGrid().IEUpdate();
    EXPECT_FALSE(Finder().FindingPath(6, 5, 0, 1, false)) << "a stored flight answers false";
    ExpectFlightTo({6, 5}, {0, 1});
    for (const eng::Vec3& p : Grid::Twaypoints) {
        const Cell c = CellAt(p);
        EXPECT_FALSE((c.row & 1) && c.col == 10);
    }
    EXPECT_TRUE(Finder().FindingPath(6, 5, 0, 1, true)) << "the same search as a test";
}

TEST_F(FlyElf, NoWayStoresNothing) {
    // (0, 5) is free but walled in.
    Board b{7, Join(Column(5, 5, 6), Row(0, {5})), {6, 5}, {}};
    Build(Spec(b));
    TheGrid().IEUpdate();
    EXPECT_FALSE(Finder().FindingPath(6, 5, 0, 5, true));
    EXPECT_FALSE(Finder().FindingPath(6, 5, 0, 5, false));
    EXPECT_FALSE(FindPath::bpath);
    EXPECT_EQ(Grid::TCount, 0);
    EXPECT_EQ(Grid::Tx, -1);
    EXPECT_FALSE(Finder().FindingPath(6, 5, 6, 5, true)) << "start is end: no way";
}

TEST_F(FlyElf, NeighboursAndDistances) {
    Build(Spec({1, {}, {5, 5}, {}}));
    Grid& g = TheGrid();
    auto cells = [&](int r, int c) {
        std::vector<Cell> out;
        for (NodeItem* n : g.getNeibourhood(g.getItemS(r, c))) out.push_back({n->x, n->y});
        return out;
    };
    EXPECT_EQ(cells(0, 0), (std::vector<Cell>{{0, 1}, {1, 0}}));
    EXPECT_EQ(cells(4, 5), (std::vector<Cell>{{3, 4}, {3, 5}, {4, 4}, {4, 6}, {5, 4}, {5, 5}}));
    EXPECT_EQ(cells(3, 9), (std::vector<Cell>{{2, 9}, {2, 10}, {3, 8}, {3, 10}, {4, 9}, {4, 10}}));
    EXPECT_EQ(cells(149, 10), (std::vector<Cell>{{148, 10}, {149, 9}}));
    g.IEUpdate();
    EXPECT_TRUE(g.getItemS(3, 10).isWall) << "the missing cell of an odd row";
    EXPECT_FALSE(g.getItemS(4, 10).isWall);
    EXPECT_EQ(FindPath::getDistanceNodes(g.getItemS(0, 0), g.getItemS(3, 1)), 34);
    EXPECT_EQ(FindPath::getDistanceNodes(g.getItemS(7, 2), g.getItemS(3, 6)), 56);
}

// --- the periodic check and the flight --------------------------------------------------------

TEST_F(FlyElf, FirstCheckFliesToRowZeroAndWins) {
    eng::Log::Capture log;
    // Column 5 free up to row 0: six flight points from (6, 5).
    Start(Spec({7, Column(5, 0, 6), {6, 5}, {}}));
    EXPECT_FALSE(PassLevel::bWin);
    ASSERT_TRUE(RunUntil([] { return FindPath::bpath; }, 1)) << "the first check searches unchanged";
    ExpectFlightTo({6, 5}, {0, 5});
    ASSERT_EQ(Grid::TCount, 6);

    // The figure gets ready, then the flight starts: bWin at once, before the arrival.
    ASSERT_TRUE(RunUntil([] { return PassLevel::bWin; }, 2));
    EXPECT_TRUE(FindPath::bpath2);
    EXPECT_EQ(log.Count("FlyReady"), 1);
    EXPECT_EQ(log.Count("Fly2"), 1);
    EXPECT_FALSE(LevelManager::Instance().CheckBubble()) << "no shot after a take-off to the top";
    const eng::Vec3 start = Figure()->position();
    int frames = 0;
    bool headedUp = false;
    while (FindPath::bpath2 && frames < 300) {
        world().Step();
        ++frames;
        if (eng::Node* f = Figure(); f && FindPath::bpath2) headedUp |= std::fabs(f->rotation()) < 60;
        if (frames == 20) {
            EXPECT_GT(Figure()->position().y, start.y) << "the figure is on its way";
        }
    }
    EXPECT_NEAR(frames, 6 * Grid::kSecondsPerPoint * 60, 1.5) << "six points of 0.11 s";
    EXPECT_TRUE(headedUp);

    // Arrival in row 0: the goal is met, the figure flies to the goal icon, the level ends.
    EXPECT_EQ(ElfCell(), (Cell{0, 5}));
    EXPECT_TRUE(PassLevel::action->GoalMet());
    EXPECT_TRUE(FindPath::bpath) << "no further checks after the escape";
    ASSERT_NE(ui().FlyBg.get(), nullptr);
    EXPECT_FALSE(ui().FlyBg->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return ui().gameIsWin; }, 30)) << "the win window is asked for";
    EXPECT_FALSE(ui().LoseShown());
}

TEST_F(FlyElf, HeadingGuideFliesSlightlyAhead) {
    Start(Spec({7, Column(5, 0, 6), {6, 5}, {}}));
    ASSERT_TRUE(RunUntil([] { return PassLevel::bWin; }, 3));
    ASSERT_NE(TheGrid().objS.get(), nullptr);
    world().Step();
    world().Step();
    const eng::Vec3 a = Figure()->position();
    const eng::Vec3 g = TheGrid().objS->position();
    EXPECT_GT(g.y, a.y) << "the guide leads upwards";
    EXPECT_LT(g.y - a.y, 0.01f);
    EXPECT_NEAR(Figure()->rotation(), 0, 45) << "the figure heads up the column";
}

TEST_F(FlyElf, AWayBlockedThenOpenedByAShot) {
    // The elf in (5, 5) under a chimney to the top; the row below it is full and its two lower
    // neighbours are "B": a "B" shot in (7, 5) pops them and opens the way.
    Board b{7, Column(5, 0, 4), {5, 5}, {{{6, 5}, "B"}, {{6, 6}, "B"}}};
    eng::Log::Capture log;
    Start(Spec(b));
    RunSeconds(1.5);
    EXPECT_FALSE(FindPath::bpath) << "no reachable cell in the row below";
    EXPECT_EQ(ElfCell(), (Cell{5, 5}));
    EXPECT_EQ(log.Count("FlyReady"), 0);

    Land(7, 5, "B");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board().GetBubble(6, 5), nullptr);
    ASSERT_TRUE(AwaitLanding());
    EXPECT_EQ(ElfCell(), (Cell{0, 5}));
    EXPECT_TRUE(PassLevel::bWin);
    EXPECT_EQ(log.Count("FlyReady"), 1);
}

TEST_F(FlyElf, ChecksWaitForTheFlightAndResumeOnlyAfterAChange) {
    // The climb ends in (3, 5) under the blocker (2, 5).
    Board b{7, Join(Join(Column(5, 3, 6), Row(1, {5})), Row(0, {5})), {5, 5}, {}};
    eng::Log::Capture log;
    Start(Spec(b));
    ASSERT_TRUE(RunUntil([] { return FindPath::bpath2; }, 2));
    ExpectFlightTo({5, 5}, {3, 5});
    const std::vector<eng::Vec3> flight = Grid::Twaypoints;
    // A board change and extra checks during the flight start nothing new.
    board().GetBubble(2, 5)->RemoveBubble(false, 0, false, true);
    while (FindPath::bpath2) {
        rc().MoveNextBubbleSSS();
        Finder().MovePeople();
        world().Step();
        ASSERT_EQ(Grid::Twaypoints, flight);
    }
    EXPECT_EQ(log.Count("FlyReady"), 1);
    EXPECT_EQ(ElfCell(), (Cell{3, 5}));
    EXPECT_FALSE(FindPath::bpath) << "a flight short of the top resumes the checks";
    EXPECT_FALSE(PassLevel::bWin);
    // The change made during the flight is seen by the next check: the elf goes on to the top.
    ASSERT_TRUE(AwaitLanding());
    EXPECT_EQ(log.Count("FlyReady"), 2);
    EXPECT_EQ(ElfCell(), (Cell{0, 5}));
    EXPECT_TRUE(PassLevel::bWin);
}

TEST_F(FlyElf, AnUnchangedBoardAfterAShortFlightKeepsTheElf) {
    Board b{7, Column(5, 3, 6), {5, 5}, {}};
    eng::Log::Capture log;
    Start(Spec(b));
    ASSERT_TRUE(AwaitLanding());
    EXPECT_EQ(ElfCell(), (Cell{3, 5}));
    eng::Node* figure = Figure();
    const eng::Vec3 at = board().GetSquarePosition(3, 5);
    EXPECT_NEAR(figure->position().x, at.x, 1e-3);
    EXPECT_NEAR(figure->position().y, at.y, 0.06) << "the idle bob stays on the cell";
    RunSeconds(2);
    EXPECT_EQ(log.Count("FlyReady"), 1);
    EXPECT_EQ(ElfCell(), (Cell{3, 5}));
    EXPECT_NEAR(figure->position().x, at.x, 1e-3);
    EXPECT_EQ(figure->rotation(), 0) << "upright while waiting";
    EXPECT_EQ(MapMoveSpawner::Instance->BubbleFlyObjrow, 3);
}

TEST_F(FlyElf, EveryLandingPlaysOneOfTheThreeVoices) {
    std::set<std::string> heard;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        if (seed > 1) {
            TearDown();
            SetUp();
        }
        eng::Random::SeedAll(seed);
        SoundController* sound = eng::Node::Create("SoundController")->AddComponent<SoundController>();
        Start(Spec({7, Column(5, 3, 6), {5, 5}, {}}));
        ASSERT_TRUE(AwaitLanding());
        std::vector<std::string> voices;
        for (const auto& [key, at] : sound->dPlayeTime)
            if (key.rfind("vo_elf_save", 0) == 0) voices.push_back(key);
        ASSERT_EQ(voices.size(), 1u) << "seed " << seed;
        heard.insert(voices[0]);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"vo_elf_save1", "vo_elf_save2", "vo_elf_save3"}));
}

TEST_F(FlyElf, TheLastShotOpeningTheWayWinsInsteadOfLosing) {
    Board b{7, Column(5, 0, 4), {5, 5}, {{{6, 5}, "B"}, {{6, 6}, "B"}}};
    Start(Spec(b));
    RunSeconds(0.7);
    LevelManager::Instance().iBubbleCount = 0;
    Land(7, 5, "B");
    ASSERT_TRUE(RunUntil([&] { return PassLevel::bWin || ui().LoseShown(); }, 5));
    EXPECT_FALSE(ui().LoseShown());
    ASSERT_TRUE(RunUntil([&] { return ui().gameIsWin; }, 30));
    EXPECT_FALSE(ui().LoseShown());
}

TEST_F(FlyElf, TheLastShotThatLeavesTheElfShortOfTheTopLoses) {
    // The shot lets the elf climb to (3, 5) only: the lose window waits for its flight.
    Board b{7, Column(5, 3, 4), {5, 5}, {{{6, 5}, "B"}, {{6, 6}, "B"}}};
    Start(Spec(b));
    RunSeconds(0.7);
    LevelManager::Instance().iBubbleCount = 0;
    Land(7, 5, "B");
    ASSERT_TRUE(RunUntil([] { return FindPath::bpath; }, 3));
    EXPECT_FALSE(ui().LoseShown());
    ASSERT_TRUE(RunUntil([&] { return ui().LoseShown(); }, 5));
    EXPECT_EQ(ElfCell(), (Cell{3, 5}));
    EXPECT_FALSE(PassLevel::bWin);
}

}  // namespace
}  // namespace hexpop::test
