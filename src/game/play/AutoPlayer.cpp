/*
 * Chooses shots for the live level and plays it to its end. For a decision the board is copied
 * into a grid of slots, a fan of aims is marched to landing cells, and in the scoring modes each
 * landing is simulated on its own copy and turned into one number, the highest being shot. Play
 * repeats this through a ScriptRunner, waiting until the launcher is ready and the bubbles are at
 * rest before it chooses. The commands and waits it issues are written down in order as script
 * text.
 */
#include "game/play/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/MuTong.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/play/ScriptRunner.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/ReadyBubble.h"
#include "game/shooting/ShotMarch.h"

namespace hexpop {

namespace {

constexpr int kRows = BubbleSpawner::rows;
constexpr int kCols = BubbleSpawner::cols;
constexpr double kPi = 3.14159265358979323846;

// Attributes the scoring looks at.
constexpr int kTouchPop = 3;
// Plays two parts in Simulate: touched by the shot it pops, and as long as it stays it holds up
// the bubbles connected to it, as the top row does.
constexpr int kHangingPoint = 5;
constexpr int kEatsShot = 6;
constexpr int kPlusShots = 7;
constexpr int kMinusShots = 8;
constexpr int kFillBubble = 31;
constexpr int kElf = 100;
constexpr int kBigElf = 101;
constexpr int kArrow = 14;
constexpr int kMagicElf = 15;
constexpr int kLightning = 11;
constexpr int kBomb = 20;

// Weights of the win mode's score.
constexpr double kElfWeight = 40;
// The unit of the score. A freed elf also counts as popped or fallen, so one that drops is worth
// 40 + 1.5 = 41.5.
constexpr double kPopWeight = 1;
constexpr double kFallWeight = 1.5;
constexpr double kPlusWeight = 6;
constexpr double kFlyRowWeight = 8;
// Equal to 25 freed elves, so that opening the way out outweighs ordinary gains.
constexpr double kFlyEscape = 1000;
constexpr double kNeighbourWeight = 0.4;
// Small on purpose: ten steps nearer to an elf gain 0.5, half of one popped bubble, so distance
// mostly decides between shots that achieve the same.
constexpr double kElfDistanceWeight = 0.05;
constexpr double kRowWeight = 0.01;
// A bubble this near its cell (world units) is at rest.
constexpr float kRestDistance = 1e-5f;
// The random mode's swaps and barrel taps.
constexpr double kRandomSwapChance = 0.25;
constexpr double kRandomBarrelChance = 0.5;
// A swap must gain at least this much.
constexpr double kSwapGain = 0.5;

// One cell of the board copy the scoring works on.
struct Slot {
    bool occupied = false;
    bool blocked = false;  // a chain, a web or a closed door keeps it out of a group
    int type = 0;
    int attributes = 0;
};
using Board = BubbleSpawner::Grid<Slot>;
using Marks = std::array<std::array<uint8_t, kCols>, kRows>;

bool Valid(Cell c) {
    return BubbleSpawner::IsValidPos(c.row, c.col);
}

// Bubbles already marked as removed, falling or being destroyed may still be in the grid; they are
// left out because they can neither match nor support anything. Odd rows are one cell shorter, so
// their last slot stays empty.
Board Snapshot(const BubbleSpawner& spawner) {
    Board b{};
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const BubbleObj* o = spawner.GetBubble(r, c);
            if (!o || o->isRemove || o->isFall || o->node()->IsDestroying()) continue;
            Slot& s = b[r][c];
            s.occupied = true;
            s.type = o->mType;
            s.attributes = o->kind().attributes;
            s.blocked = o->fx_lian_obj || o->fx_ganran_obj || (o->SubMenObj && !o->bMenOpen);
        }
    }
    return b;
}

// What the level asks for, read once per decision.
struct Goal {
    bool fly = false;
    Cell elf{-1, -1};         // the flying elf's cell
    std::vector<Cell> elves;  // trapped elves on the board
};

// Without a flying elf the cell stays at -1, -1, and the scoring tests it with Valid before using
// it.
Goal ReadGoal(const BubbleSpawner& spawner, const Board& b) {
    Goal g;
    g.fly = LevelManager::Instance().bflylevel;
    if (const BubbleObj* elf = spawner.BubbleFlyObj.get())
        g.elf = {elf->mBubbleData.row, elf->mBubbleData.col};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (b[r][c].occupied && (b[r][c].attributes == kElf || b[r][c].attributes == kBigElf))
                g.elves.push_back({r, c});
    return g;
}

// Steps between two cells of the grid (odd rows sit half a cell to the right).
int HexDistance(Cell a, Cell b) {
    // Shifts the staggered columns into three axes that sum to zero, where the distance is half
    // the sum of the differences. Row 2, column 0 becomes (-1, 2, -1) and row 0, column 3 becomes
    // (3, 0, -3): 4 + 2 + 2 halved is 4 steps.
    auto cube = [](Cell c) {
        const int x = c.col - (c.row - (c.row & 1)) / 2;
        return std::array<int, 3>{x, c.row, -x - c.row};
    };
    const auto p = cube(a), q = cube(b);
    return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 2;
}

// The highest row the flying elf can reach through empty cells.
int ElfReach(const Board& b, const Marks& removed, Cell elf) {
    // Rows count downward from 0, so kRows is worse than any row that can be reached.
    if (!Valid(elf)) return kRows;
    Marks seen{};
    std::vector<Cell> todo{elf};
    seen[elf.row][elf.col] = 1;
    int best = elf.row;
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        best = std::min(best, c.row);
        for (const Cell n : BubbleSpawner::GetAround(c.row, c.col)) {
            if (seen[n.row][n.col]) continue;
            // Removed cells count as open, which is what makes the reach after a shot differ from
            // the reach before it. The elf's own cell is the start and is not tested.
            if (b[n.row][n.col].occupied && !removed[n.row][n.col]) continue;
            seen[n.row][n.col] = 1;
            todo.push_back(n);
        }
    }
    return best;
}

// A bubble counts either as popped or as fallen, not both; elves, plus and minus count bubbles
// lost in either way.
struct Outcome {
    int popped = 0, fell = 0, elves = 0, plus = 0, minus = 0, sameNeighbours = 0;
    int elfRowGain = 0;
    bool elfEscapes = false;
};

// The shot of `type` and `attributes` landing in `at`: what the match rule, the contact rules and
// the drop would take off the board.
Outcome Simulate(Board b, Cell at, int type, int attributes, const Goal& goal) {
    // The board comes in by value, so placing the shot here does not disturb the board that the
    // next aim is scored on. The order matters: group, effect area and contacts first mark what
    // goes, and only then is support worked out from what remains.
    Outcome o;
    Marks removed{};
    b[at.row][at.col] = Slot{true, false, type, attributes};
    // The group of the shot's kind.
    std::vector<Cell> group{at};
    Marks inGroup{};
    inGroup[at.row][at.col] = 1;
    // The group grows while it is walked, hence the index: push_back may move the elements and
    // would invalidate an iterator. A blocked bubble neither joins nor passes the match on to
    // those behind it.
    for (size_t i = 0; i < group.size(); ++i) {
        for (const Cell n : BubbleSpawner::GetAround(group[i].row, group[i].col)) {
            const Slot& s = b[n.row][n.col];
            if (inGroup[n.row][n.col] || !s.occupied || s.blocked || s.type != type) continue;
            inGroup[n.row][n.col] = 1;
            group.push_back(n);
        }
    }
    // Counts the whole connected group without the shot, not just the bubbles that touch it.
    o.sameNeighbours = static_cast<int>(group.size()) - 1;
    auto remove = [&](Cell c) {
        // Several rules may hit the same cell; this keeps it from being counted twice in popped.
        if (removed[c.row][c.col]) return;
        removed[c.row][c.col] = 1;
        ++o.popped;
    };
    // The shot is part of the group, so two connected bubbles of its type are enough.
    if (group.size() >= 3)
        for (const Cell c : group) remove(c);
    // An effect shot clears an area around its cell; roughly: its ring, two rings for a bomb,
    // the whole row for lightning.
    if (BubbleObjKinds::IsSkillAttribute(attributes) && attributes != kArrow && attributes != kMagicElf) {
        if (attributes == kLightning) {
            for (int c = 0; c < kCols - (at.row & 1); ++c)
                if (b[at.row][c].occupied) remove({at.row, c});
        } else {
            std::vector<Cell> ring{at};
            const int rings = attributes == kBomb ? 2 : 1;
            // The second ring spreads only from bubbles that the first one removed, so for a bomb
            // an empty cell next to the landing stops the spread in that direction.
            for (int k = 0; k < rings; ++k) {
                std::vector<Cell> next;
                for (const Cell c : ring)
                    for (const Cell n : BubbleSpawner::GetAround(c.row, c.col))
                        if (b[n.row][n.col].occupied && !removed[n.row][n.col]) {
                            remove(n);
                            next.push_back(n);
                        }
                ring = std::move(next);
            }
        }
        // An effect shot is used up even when it reached nothing. After a lightning row this call
        // changes nothing, as the shot's cell was already taken.
        remove(at);
    }
    // Contact rules apply to the direct neighbours of the landing cell, whether or not a group was
    // popped.
    for (const Cell n : BubbleSpawner::GetAround(at.row, at.col)) {
        const Slot& s = b[n.row][n.col];
        if (!s.occupied) continue;
        if (s.attributes == kTouchPop || s.attributes == kHangingPoint) remove(n);
        // Here the shot goes as well, so it can no longer hold up anything in the search for
        // support below.
        if (s.attributes == kEatsShot || s.attributes == kFillBubble) {
            remove(n);
            remove(at);
        }
    }
    // Whatever no longer hangs from the top row or from a hanging point drops.
    Marks held{};
    // Flood fill from the anchors: every remaining bubble that it reaches is held, and the rest
    // drops. A hanging point that the shot has just popped is skipped, so it anchors nothing.
    std::vector<Cell> todo;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const Slot& s = b[r][c];
            if (!s.occupied || removed[r][c]) continue;
            if (r == 0 || s.attributes == kHangingPoint) {
                held[r][c] = 1;
                todo.push_back({r, c});
            }
        }
    }
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        for (const Cell n : BubbleSpawner::GetAround(c.row, c.col)) {
            if (held[n.row][n.col] || !b[n.row][n.col].occupied || removed[n.row][n.col]) continue;
            held[n.row][n.col] = 1;
            todo.push_back(n);
        }
    }
    // Tallies the losses in one pass, after all removals are known, so elves and shot bonuses
    // count the same whether they popped or fell.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols - (r & 1); ++c) {
            const Slot& s = b[r][c];
            if (!s.occupied) continue;
            const bool falls = !removed[r][c] && !held[r][c];
            if (falls) ++o.fell;
            if (!falls && !removed[r][c]) continue;
            // Marks fallen bubbles as gone too, so that the elf's reach below sees their cells as
            // open. The support marks are already final at this point.
            if (falls) removed[r][c] = 1;
            if (s.attributes == kElf || s.attributes == kBigElf) ++o.elves;
            if (s.attributes == kPlusShots) ++o.plus;
            if (s.attributes == kMinusShots) ++o.minus;
        }
    }
    if (goal.fly && Valid(goal.elf)) {
        // Both searches use the board with the shot on it, so a shot that stays in place blocks
        // the elf in both. A reach that moves from row 6 to row 4 is a gain of 2, worth 16 points.
        const int before = ElfReach(b, Marks{}, goal.elf);
        const int after = ElfReach(b, removed, goal.elf);
        o.elfRowGain = before - after;
        o.elfEscapes = after == 0;
    }
    return o;
}

// Three popped and two fallen bubbles give 3 + 3 = 6. Landing in row 5, four steps from the
// nearest elf, takes off 0.05 and 0.2, which leaves 5.75 in the win mode.
double Value(const Outcome& o, Cell at, const Goal& goal, AutoPlayer::Mode mode) {
    const double done = kElfWeight * o.elves + kPopWeight * o.popped + kFallWeight * o.fell +
                        kPlusWeight * (o.plus - o.minus) + kFlyRowWeight * o.elfRowGain +
                        (o.elfEscapes ? kFlyEscape : 0);
    // Negated, so the highest value belongs to the shot that achieves least. One minus bubble puts
    // -6 into done and 12 into the last term, so losing it costs 6 here, the same as a plus
    // bubble.
    if (mode == AutoPlayer::Mode::Lose)
        return -(done + kNeighbourWeight * o.sameNeighbours + kPlusWeight * o.minus * 2);
    double v = done;
    // Credit for building a group, given only if nothing popped: landing beside one match earns
    // 0.4, still less than one popped bubble.
    if (o.popped == 0) v += kNeighbourWeight * o.sameNeighbours;
    // Dig toward the nearest elf, and keep the board from growing down.
    int nearest = kRows;
    for (const Cell e : goal.elves) nearest = std::min(nearest, HexDistance(at, e));
    if (goal.fly && Valid(goal.elf)) nearest = std::min(nearest, HexDistance(at, goal.elf));
    if (nearest < kRows) v -= kElfDistanceWeight * nearest;
    v -= kRowWeight * at.row;
    return v;
}

// The landing cells of every candidate aim, one aim per run of neighbouring aims that land in
// the same cell (the middle one, farthest from the aims that land elsewhere).
struct Aim {
    double degrees;
    Cell cell;
};

// Needs the live bubbles at rest, because the marches read their present positions. The index is
// shared by the world, so it is synced once with the bubbles before the whole fan is marched.
std::vector<Aim> Aims(const BubbleSpawner& spawner, const BubbleObj& front, bool arrow, int lowestRow) {
    BallIndex& index = eng::World::Current().GetSystem<BallIndex>();
    index.Sync(*spawner.BallParent.get());
    const ReadyBubble* launcher = front.node()->GetComponent<ReadyBubble>();
    const eng::Vec2 old = launcher ? launcher->oldmovepos2 : eng::Vec2{};
    const eng::Vec3 start = front.node()->position();
    std::vector<Aim> all;
    // From 18 to 162 in half degrees this makes 289 marches. The tolerance keeps the last aim in
    // the fan should the step become a value that binary fractions cannot hold exactly.
    for (double d = AutoPlayer::kMinDegrees; d <= AutoPlayer::kMaxDegrees + 1e-9;
         d += AutoPlayer::kStepDegrees) {
        const double rad = d * kPi / 180.0;
        const eng::Vec3 dir{static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad)), 0};
        const ShotPlan plan = ShotMarch::Run(spawner, index, {start, dir, arrow, lowestRow, old});
        // An arrow may stop without a landing cell and is kept with -1, -1; for other shots an aim
        // without a cell is dropped.
        if (!plan.stopped || (!arrow && !plan.hasCell)) continue;
        all.push_back({d, plan.hasCell ? plan.cell : Cell{-1, -1}});
    }
    std::vector<Aim> out;
    for (size_t i = 0; i < all.size();) {
        // Five aims from 40.0 to 42.0 that share a cell are reduced to 41.0. A dropped aim leaves
        // a gap of 1.0 degree, over the limit of 0.75, and so ends the run: the middle is taken
        // only among aims without such a gap between them.
        size_t j = i;
        while (j + 1 < all.size() && all[j + 1].cell == all[i].cell &&
               all[j + 1].degrees - all[j].degrees < AutoPlayer::kStepDegrees * 1.5)
            ++j;
        out.push_back(all[(i + j) / 2]);
        i = j + 1;
    }
    return out;
}

struct Best {
    bool found = false;
    double value = 0;
    Aim aim{};
};

Best BestFor(const BubbleSpawner& spawner, const BubbleObj& front, const BubbleObj& shot, const Board& b,
             const Goal& goal, AutoPlayer::Mode mode) {
    // The march starts from the front bubble's position, while type and attributes come from the
    // shot. That is how the next bubble is scored without really swapping.
    Best best;
    const int attributes = shot.kind().attributes;
    const bool arrow = attributes == kArrow;
    // Stays 0 on an empty board.
    int lowest = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (b[r][c].occupied) lowest = std::max(lowest, r);
    for (const Aim& a : Aims(spawner, front, arrow, lowest)) {
        double v = 0;
        // An aim without a landing cell, possible only for an arrow, is not simulated and keeps
        // the value 0.
        if (Valid(a.cell)) v = Value(Simulate(b, a.cell, shot.mType, attributes, goal), a.cell, goal, mode);
        // Strictly greater, so among equal values the first and lowest angle wins and the same
        // board gives the same choice.
        if (!best.found || v > best.value) best = {true, v, a};
    }
    return best;
}

}  // namespace

std::optional<AutoPlayer::Choice> AutoPlayer::Choose() const {
    const BubbleSpawner* spawner = BubbleSpawner::Instance;
    if (!spawner) return std::nullopt;
    const BubbleObj* front = spawner->ready_1.get();
    if (!front) return std::nullopt;
    const Board b = Snapshot(*spawner);
    if (mode_ == Mode::Random) {
        int lowest = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                if (b[r][c].occupied) lowest = std::max(lowest, r);
        const std::vector<Aim> aims = Aims(*spawner, *front, front->kind().attributes == kArrow, lowest);
        if (aims.empty()) return std::nullopt;
        eng::Rng& rng = eng::Random::Fx();
        const Aim& a = aims[rng.Below(static_cast<uint32_t>(aims.size()))];
        // The chance is drawn only if there is a next bubble. The aim was found for the bubble now
        // in front; after a swap Play chooses again.
        const bool swap = spawner->ready_2 && rng.Chance(kRandomSwapChance);
        return Choice{a.degrees, swap, 0, a.cell};
    }
    const Goal goal = ReadGoal(*spawner, b);
    // The next bubble is scored from the front slot, where a swap would put it.
    const Best now = BestFor(*spawner, *front, *front, b, goal, mode_);
    Best swapped;
    // A next bubble of the same type is not scored, so it never causes a swap.
    if (const BubbleObj* next = spawner->ready_2.get(); next && next->mType != front->mType)
        swapped = BestFor(*spawner, *front, *next, b, goal, mode_);
    if (!now.found && !swapped.found) return std::nullopt;
    // With the front bubble at 3.0 the next one must score above 3.5. If the front bubble has no
    // aim at all, any aim of the next one is enough.
    const bool swap = swapped.found && (!now.found || swapped.value > now.value + kSwapGain);
    const Best& pick = swap ? swapped : now;
    return Choice{pick.aim.degrees, swap, pick.value, pick.aim.cell};
}

namespace {

std::string Degrees(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
}

// The barrels the level lets the player use, full and waiting for a tap (1..5).
int FullBarrel() {
    // The lowest number wins when several barrels are full; 0 means that none can be tapped.
    for (int i = 1; i <= MuTong::kBarrels; ++i) {
        const eng::Node* n = eng::World::Current().Find("Main Camera/MuTong" + std::to_string(i));
        const MuTong* m = n ? n->GetComponent<MuTong>() : nullptr;
        if (m && m->isSkill && m->IsFull()) return i;
    }
    return 0;
}

// Every board bubble sits on its cell: no bubble is still bouncing from the last landing, so the
// march sees the board the next shot will meet.
bool BubblesAtRest() {
    const BubbleSpawner* spawner = BubbleSpawner::Instance;
    const eng::Node* balls = spawner ? spawner->BallParent.get() : nullptr;
    // With nothing to check the board counts as at rest, so the caller does not wait in vain.
    if (!balls) return true;
    for (size_t i = 0; i < balls->ChildCount(); ++i) {
        const eng::Node* n = balls->Child(i);
        const BubbleObj* b = n->GetComponent<BubbleObj>();
        // Children without a valid cell have no place to return to and are ignored.
        if (!b || !Valid({b->mBubbleData.row, b->mBubbleData.col})) continue;
        const eng::Vec2 cell = spawner->GetSquarePosition(b->mBubbleData.row, b->mBubbleData.col).xy();
        if (eng::Vec2::Distance(n->position().xy(), cell) > kRestDistance) return false;
    }
    return true;
}

bool WinShown() {
    const BubbleSpawner* spawner = BubbleSpawner::Instance;
    const GameUI* ui = GameUI::instance;
    // For level indexes above 10000 the finished fireworks are enough; other levels must also have
    // gameIsWin set on the GameUI.
    const bool challenge = LevelManager::Instance().iNowSelectLevelIndex > 10000;
    return spawner && spawner->bFireworksDone && (challenge || (ui && ui->gameIsWin));
}

}  // namespace

AutoPlayer::Result AutoPlayer::Play(ScriptRunner& runner) const {
    Result res;
    const int64_t start = runner.frames();
    // Read before the first shot, since the count is the level's remaining shots. A level that
    // starts with 30 may use up to 90 before it is a fault.
    const int budget = LevelManager::Instance().iBubbleCount + kExtraShots;
    // refused counts shots the game turned down and also single frames without a bubble to shoot;
    // a fired shot resets it. line follows the line number in the script text.
    int refused = 0, line = 0;
    // A full barrel is tapped once between two shots (the tap may be refused, e.g. while the
    // front bubble is already a booster shot).
    bool barrelTapped = false;
    // The frames the player waited since its last command go into the script as one wait, so
    // that the script plays the same game.
    int waited = 0;
    // 90 waited frames become "wait 1.5000". The line counter moves with the text, so later
    // commands keep their true line numbers.
    auto flushWait = [&] {
        if (waited == 0) return;
        char buf[48];
        std::snprintf(buf, sizeof buf, "wait %.4f\n", waited / 60.0);
        res.script += buf;
        line++;
        waited = 0;
    };
    // Pending waits are written first, because they were played before this command and a replay
    // needs the same order.
    auto run = [&](PlayScript::Command c, const std::string& text, std::string& note) {
        flushWait();
        c.line = ++line;
        res.script += text + "\n";
        runner.Run(c, note);
    };
    // Plays the frames at once but only adds them to the count; flushWait writes them later.
    auto wait = [&](int frames) {
        PlayScript::Command w;
        w.type = PlayScript::Command::Type::Wait;
        w.seconds = frames / 60.0;
        std::string note;
        runner.Run(w, note);
        waited += frames;
    };
    while (!runner.LevelOver() && !runner.quit()) {
        if (runner.frames() - start > kGameFrames) {
            res.fault = "the level has not ended after an hour of game time";
            break;
        }
        if (res.shots >= budget) {
            res.fault = "the level has not ended after " + std::to_string(res.shots) + " shots";
            break;
        }
        // Waiting one frame at a time lets the next command start on the first frame that is
        // ready, at the latest after kEndFrames.
        for (int i = 0; i < kEndFrames && !runner.ReadyToShoot() && !runner.LevelOver() && !runner.quit();
             ++i)
            wait(1);
        for (int i = 0; i < kRestFrames && !BubblesAtRest(); ++i) wait(1);
        // The level may have ended during these waits, so this is tested before an unready
        // launcher is called a fault.
        if (runner.LevelOver() || runner.quit()) break;
        if (!runner.ReadyToShoot()) {
            res.fault = LevelManager::Instance().iBubbleCount <= 0
                            ? "no shot is left, yet the level has neither been won nor lost after 60 s"
                            : "the launcher was not ready for 60 s of game time";
            break;
        }
        if (mode_ != Mode::Lose && !barrelTapped) {
            const int barrel = FullBarrel();
            if (barrel && (mode_ == Mode::Win || eng::Random::Fx().Chance(kRandomBarrelChance))) {
                // Set before the tap is run, so a refused tap is not repeated until a shot has
                // been fired.
                barrelTapped = true;
                PlayScript::Command c;
                c.type = PlayScript::Command::Type::Barrel;
                c.barrel = barrel;
                std::string note;
                run(c, "barrel " + std::to_string(barrel), note);
                // Starts the loop again, so that readiness and rest are checked anew and the shot
                // is chosen for the board after the tap.
                continue;
            }
        }
        std::optional<Choice> choice = Choose();
        if (!choice) {
            wait(1);
            // Each pass without a choice lasts one frame, so the limit of 5 * 60 = 300 passes is
            // five seconds of game time.
            if (++refused >= kRefusedShots * 60) {
                res.fault = "the launcher holds no bubble to shoot";
                break;
            }
            continue;
        }
        if (choice->swap) {
            PlayScript::Command c;
            c.type = PlayScript::Command::Type::Swap;
            std::string note;
            run(c, "swap", note);
            // Whatever the swap did, the shot is chosen again for the bubble now in front.
            if (!runner.ReadyToShoot()) continue;
            AutoPlayer front(mode_);
            choice = front.Choose();
            if (!choice) continue;
            // The second choice may ask to swap back; dropping that request means the bubble now
            // in front is shot.
            choice->swap = false;
        }
        PlayScript::Command c;
        c.type = PlayScript::Command::Type::Shoot;
        // Rounded to the one decimal that Degrees writes, so the angle played and the angle in the
        // script are the same.
        c.degrees = std::round(choice->degrees * 10) / 10;
        const int64_t before = runner.frames();
        std::string note;
        run(c, "shoot " + Degrees(c.degrees), note);
        // A note from the runner means that the shot was not fired. If the level has ended
        // meanwhile, that is no refusal to count.
        if (!note.empty()) {
            if (runner.LevelOver()) break;
            if (++refused >= kRefusedShots) {
                res.fault =
                    "the game refused " + std::to_string(refused) + " shots in a row (last: " + note + ")";
                break;
            }
            wait(30);
            continue;
        }
        refused = 0;
        barrelTapped = false;
        ++res.shots;
        // Using up the whole settle time is taken as a board that never came to rest.
        if (runner.frames() - before >= ScriptRunner::kSettleFrames) {
            res.fault = "the board did not settle within " +
                        std::to_string(ScriptRunner::kSettleFrames / 60) + " s after shot " +
                        std::to_string(res.shots);
            break;
        }
        // Checked only if a cell was predicted, which leaves out arrows that stop without one. A
        // shot that reports no landing cell counts as mispredicted.
        const auto& last = runner.lastShot();
        if (last && Valid(choice->landed) &&
            (!last->landed || last->landed->first != choice->landed.row ||
             last->landed->second != choice->landed.col)) {
            // Only the first miss is described in full; later ones just raise the count.
            if (res.mispredicted++ == 0) {
                const std::string landed = last->landed ? std::to_string(last->landed->first) + "," +
                                                              std::to_string(last->landed->second)
                                                        : "nowhere";
                res.firstMisprediction = "shot " + std::to_string(res.shots) + " (line " +
                                         std::to_string(line) + "): predicted " +
                                         std::to_string(choice->landed.row) + "," +
                                         std::to_string(choice->landed.col) + ", landed " + landed;
            }
        }
    }
    // Skipped after a fault or a quit, when there is no proper end of the level to play out.
    if (res.fault.empty() && !runner.quit()) {
        runner.Finish();
        if (PlayState::Won() && !WinShown())
            res.fault = "the level was won, but its bonus had not ended after 60 s";
        // The result window records the game in the profile on its first frames.
        wait(kResultFrames);
    }
    // Writes the waits since the last command, so the script also covers the frames of the result
    // window.
    flushWait();
    // An earlier fault is kept, as it tells more than the quit that followed.
    if (runner.quit() && res.fault.empty()) res.fault = "the game quit";
    res.won = PlayState::Won();
    res.lost = PlayState::Lost();
    res.frames = runner.frames() - start;
    return res;
}

}  // namespace hexpop
