/*
 * Plays a level to its end one command at a time and records the commands as a script. Play
 * repeats a cycle: wait for the launcher and for resting bubbles, follow the tutorial, tap a full
 * barrel, choose an aim, swap if wanted, shoot, then compare the landing with the prediction. In
 * the win and lose modes Choose ranks simulated landings with Value through BestFor; the human
 * mode asks human_, and the random mode draws from the presentation stream. An accepted shot
 * resets the counters for refusals, tutorial steps and the barrel tap. A fault ends the cycle and
 * skips the wait for the bonus.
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
#include "game/play/GuideFollower.h"
#include "game/play/PassLevel.h"
#include "game/play/ScriptRunner.h"
#include "game/play/ShotOptions.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/ReadyBubble.h"
#include "game/shooting/ShotMarch.h"

namespace hexpop {

namespace {

using Outcome = ShotOptions::Outcome;
using Aim = ShotOptions::Aim;

constexpr int kRows = BubbleSpawner::rows;

// Weights of the win mode's score.
constexpr double kElfWeight = 40;
constexpr double kPopWeight = 1;
constexpr double kFallWeight = 1.5;
constexpr double kPlusWeight = 6;
constexpr double kFlyRowWeight = 8;
// As much as 25 freed elves (25 * 40), so an escape normally outranks whatever else a shot does.
constexpr double kFlyEscape = 1000;
constexpr double kNeighbourWeight = 0.4;
constexpr double kElfDistanceWeight = 0.05;
constexpr double kRowWeight = 0.01;
// A bubble this near its cell (world units) is at rest.
constexpr float kRestDistance = 1e-5f;
// The random mode's swaps and barrel taps.
constexpr double kRandomSwapChance = 0.25;
constexpr double kRandomBarrelChance = 0.5;
// A swap must gain at least this much.
constexpr double kSwapGain = 0.5;
// What the tutorial asks for between two shots (a swap, barrels, its panels) takes at most this
// many commands.
constexpr int kGuideSteps = 12;

bool Valid(Cell c) {
    return ShotOptions::Valid(c);
}

// Scores one simulated landing; higher is better in both modes, because the lose mode negates the
// sum. In the win mode, a shot that pops 3 and drops 2 earns 3 * 1 + 2 * 1.5 = 6, and landing in
// row 10 takes off 0.1, giving 5.9 when no elf is a goal.
double Value(const Outcome& o, Cell at, const ShotOptions::Goal& goal, AutoPlayer::Mode mode) {
    const double done = kElfWeight * o.elves + kPopWeight * o.popped + kFallWeight * o.fell +
                        kPlusWeight * (o.plus - o.minus) + kFlyRowWeight * o.elfRowGain +
                        (o.elfEscapes ? kFlyEscape : 0);
    // The sum already holds -6 for each minus, so adding 12 leaves +6 before the negation: the
    // lose mode avoids a minus as much as a plus.
    if (mode == AutoPlayer::Mode::Lose)
        return -(done + kNeighbourWeight * o.sameNeighbours + kPlusWeight * o.minus * 2);
    double v = done;
    // Touching bubbles of the same kind count only when nothing popped, as preparation for a later
    // match; after a pop they would be counted on top of it.
    if (o.popped == 0) v += kNeighbourWeight * o.sameNeighbours;
    // Dig toward the nearest elf, and keep the board from growing down.
    int nearest = kRows;
    for (const Cell e : goal.elves) nearest = std::min(nearest, ShotOptions::HexDistance(at, e));
    if (goal.fly && Valid(goal.elf)) nearest = std::min(nearest, ShotOptions::HexDistance(at, goal.elf));
    // An unchanged kRows means no goal elf is within that distance, and the term is left out.
    // Otherwise each step costs 0.05, so an elf 6 steps away costs 0.3, less than one popped
    // bubble earns.
    if (nearest < kRows) v -= kElfDistanceWeight * nearest;
    v -= kRowWeight * at.row;
    return v;
}

struct Best {
    // Needed beside the value, because 0 and negative numbers are real scores, especially in the
    // lose mode.
    bool found = false;
    double value = 0;
    Aim aim{};
};

// Ranks the aims from the launcher for one bubble. The front bubble supplies the aims, while the
// shot bubble supplies the type and attributes that decide what its landing does; the two differ
// when the next bubble is being considered.
Best BestFor(const ShotOptions& options, const BubbleObj& front, const BubbleObj& shot,
             AutoPlayer::Mode mode) {
    Best best;
    const int attributes = shot.kind().attributes;
    for (const Aim& a : options.Aims(front, attributes == ShotOptions::kArrow)) {
        // An aim without a valid landing cell keeps the score 0 and still competes, so a result is
        // found whenever there is at least one aim.
        double v = 0;
        if (Valid(a.cell))
            v = Value(options.Simulate(a.cell, shot.mType, attributes), a.cell, options.goal(), mode);
        // The strict comparison keeps the earlier aim on a tie, which makes the choice repeatable.
        if (!best.found || v > best.value) best = {true, v, a};
    }
    return best;
}

}  // namespace

std::optional<AutoPlayer::Choice> AutoPlayer::Choose() {
    const BubbleSpawner* spawner = BubbleSpawner::Instance;
    if (!spawner) return std::nullopt;
    const BubbleObj* front = spawner->ready_1.get();
    if (!front) return std::nullopt;
    if (mode_ == Mode::Human) {
        const std::optional<HumanPlayer::Shot> s = human_.Choose(*spawner, true);
        if (!s) return std::nullopt;
        return Choice{s->degrees, s->swap, 0, s->landed};
    }
    const ShotOptions options(*spawner);
    if (mode_ == Mode::Random) {
        const std::vector<Aim> aims = options.Aims(*front, front->kind().attributes == ShotOptions::kArrow);
        // Must come before the draw below, which needs at least one aim to pick from.
        if (aims.empty()) return std::nullopt;
        eng::Rng& rng = eng::Random::Fx();
        const Aim& a = aims[rng.Below(static_cast<uint32_t>(aims.size()))];
        // The aim was taken for the bubble now in front. When a swap is drawn, Play performs it
        // and then asks ChooseFront for a new aim.
        const bool swap = spawner->ready_2 && rng.Chance(kRandomSwapChance);
        return Choice{a.degrees, swap, 0, a.cell};
    }
    // The next bubble is scored from the front slot, where a swap would put it.
    const Best now = BestFor(options, *front, *front, mode_);
    Best swapped;
    // A next bubble of the same type is not scored, so no shot is spent on swapping like for like.
    if (const BubbleObj* next = spawner->ready_2.get(); next && next->mType != front->mType)
        swapped = BestFor(options, *front, *next, mode_);
    if (!now.found && !swapped.found) return std::nullopt;
    // With the front bubble at 6.0, a next bubble at 6.4 stays where it is, since it must exceed
    // 6.5. If the front has no aim at all, any aim of the next bubble is enough.
    const bool swap = swapped.found && (!now.found || swapped.value > now.value + kSwapGain);
    const Best& pick = swap ? swapped : now;
    return Choice{pick.aim.degrees, swap, pick.value, pick.aim.cell};
}

std::optional<AutoPlayer::Choice> AutoPlayer::ChooseFront() {
    if (mode_ != Mode::Human) {
        // These modes never use human_, so a temporary player with the default seed chooses the
        // same way as this one.
        AutoPlayer front(mode_);
        std::optional<Choice> c = front.Choose();
        // The random mode may draw a second swap here; clearing the flag limits it to one swap
        // before the shot.
        if (c) c->swap = false;
        return c;
    }
    const BubbleSpawner* spawner = BubbleSpawner::Instance;
    if (!spawner) return std::nullopt;
    const std::optional<HumanPlayer::Shot> s = human_.Choose(*spawner, false);
    if (!s) return std::nullopt;
    return Choice{s->degrees, false, 0, s->landed};
}

namespace {

// One decimal, matching the rounding Play applies to the angle before it shoots.
std::string Degrees(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
}

// The barrels the level lets the player use, full and waiting for a tap (1..5).
int FullBarrel() {
    // The lowest numbered barrel that qualifies wins, and 0 means there is none, which Play tests
    // as false.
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
    if (!balls) return true;
    for (size_t i = 0; i < balls->ChildCount(); ++i) {
        const eng::Node* n = balls->Child(i);
        const BubbleObj* b = n->GetComponent<BubbleObj>();
        // Children that are not bubbles or have no valid cell have no place to return to, and
        // would otherwise hold up the wait.
        if (!b || !Valid({b->mBubbleData.row, b->mBubbleData.col})) continue;
        const eng::Vec2 cell = spawner->GetSquarePosition(b->mBubbleData.row, b->mBubbleData.col).xy();
        if (eng::Vec2::Distance(n->position().xy(), cell) > kRestDistance) return false;
    }
    return true;
}

bool WinShown() {
    const BubbleSpawner* spawner = BubbleSpawner::Instance;
    const GameUI* ui = GameUI::instance;
    // Levels numbered above 10000 count as won on the fireworks alone; the others also need the
    // game UI to report the win.
    const bool challenge = LevelManager::Instance().iNowSelectLevelIndex > 10000;
    return spawner && spawner->bFireworksDone && (challenge || (ui && ui->gameIsWin));
}

}  // namespace

AutoPlayer::Result AutoPlayer::Play(ScriptRunner& runner) {
    Result res;
    const int64_t start = runner.frames();
    // Read before the first shot, so a level that starts with 30 bubbles is given up after 90
    // shots, even if shots are added during play.
    const int budget = LevelManager::Instance().iBubbleCount + kExtraShots;
    int refused = 0, line = 0, guided = 0;
    // A full barrel is tapped once between two shots (the tap may be refused, e.g. while the
    // front bubble is already a booster shot).
    bool barrelTapped = false;
    // The frames the player waited since its last command go into the script as one wait, so
    // that the script plays the same game.
    int waited = 0;
    // Writes the gathered frames as seconds: 90 frames become "wait 1.5000". The line counter
    // moves along, since the wait takes a line of its own in the script.
    auto flushWait = [&] {
        if (waited == 0) return;
        char buf[48];
        std::snprintf(buf, sizeof buf, "wait %.4f\n", waited / 60.0);
        res.script += buf;
        line++;
        waited = 0;
    };
    auto run = [&](PlayScript::Command c, const std::string& text, std::string& note) {
        // The pending wait has to be written first, or the script would give the command earlier
        // than it was given here.
        flushWait();
        c.line = ++line;
        res.script += text + "\n";
        runner.Run(c, note);
    };
    // Runs at once but only adds to the pending count, so many single-frame waits end up as one
    // script line.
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
        // A tutorial request ends this wait early, because the launcher may stay blocked until the
        // request is met.
        for (int i = 0; i < kEndFrames && !runner.ReadyToShoot() && !runner.LevelOver() && !runner.quit() &&
                        !GuideFollower::Next();
             ++i)
            wait(1);
        // Running out of frames here is not a fault; the shot is then chosen on the board as it
        // stands.
        for (int i = 0; i < kRestFrames && !BubblesAtRest(); ++i) wait(1);
        // The waits above play real frames, so the level may have ended or the game quit in the
        // meantime.
        if (runner.LevelOver() || runner.quit()) break;
        // The player does what the tutorial shows before anything else.
        if (std::optional<PlayScript::Command> follow = GuideFollower::Next()) {
            // Counts tutorial commands since the last accepted shot: 12 are run, and a thirteenth
            // request is a fault. Without the limit, a request that no command satisfies would
            // repeat until the game time runs out.
            if (++guided > kGuideSteps) {
                res.fault = "the tutorial still asks for \"" + GuideFollower::Line(*follow) + "\" after " +
                            std::to_string(kGuideSteps) + " commands";
                break;
            }
            std::string note;
            run(*follow, GuideFollower::Line(*follow), note);
            continue;
        }
        if (!runner.ReadyToShoot()) {
            res.fault = LevelManager::Instance().iBubbleCount <= 0
                            ? "no shot is left, yet the level has neither been won nor lost after 60 s"
                            : "the launcher was not ready for 60 s of game time";
            break;
        }
        if (mode_ != Mode::Lose && !barrelTapped) {
            const int barrel = FullBarrel();
            // The human and random modes decide before it is known whether a barrel is full, so
            // their draw happens on each pass until a tap is made.
            const bool tap = mode_ == Mode::Win || (mode_ == Mode::Human && human_.TapsBarrel()) ||
                             (mode_ == Mode::Random && eng::Random::Fx().Chance(kRandomBarrelChance));
            if (barrel && tap) {
                // Set before the tap runs, so a refused tap is not tried again until a shot has
                // been accepted.
                barrelTapped = true;
                PlayScript::Command c;
                c.type = PlayScript::Command::Type::Barrel;
                c.barrel = barrel;
                std::string note;
                run(c, "barrel " + std::to_string(barrel), note);
                continue;
            }
        }
        std::optional<Choice> choice = Choose();
        if (!choice) {
            wait(1);
            // Each pass without a choice waits one frame, so the limit of 5 * 60 = 300 passes is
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
            // The first aim may have been meant for the other bubble, or for the board before the
            // swap.
            choice = ChooseFront();
            if (!choice) continue;
        }
        PlayScript::Command c;
        c.type = PlayScript::Command::Type::Shoot;
        // Rounding before the shot makes the live game use the very angle the script records:
        // 62.34 is both fired and written as 62.3.
        c.degrees = std::round(choice->degrees * 10) / 10;
        const int64_t before = runner.frames();
        std::string note;
        run(c, "shoot " + Degrees(c.degrees), note);
        if (!note.empty()) {
            // A note can also come from a level that has just ended, which must not count as a
            // refusal.
            if (runner.LevelOver()) break;
            if (++refused >= kRefusedShots) {
                res.fault =
                    "the game refused " + std::to_string(refused) + " shots in a row (last: " + note + ")";
                break;
            }
            // Half a second passes before the next try, so that a passing cause of the refusal can
            // clear.
            wait(30);
            continue;
        }
        refused = 0;
        guided = 0;
        barrelTapped = false;
        ++res.shots;
        // A shoot command that used up the settle limit means the board was still moving, and
        // choosing another shot on it would be unreliable.
        if (runner.frames() - before >= ScriptRunner::kSettleFrames) {
            res.fault = "the board did not settle within " +
                        std::to_string(ScriptRunner::kSettleFrames / 60) + " s after shot " +
                        std::to_string(res.shots);
            break;
        }
        const auto& last = runner.lastShot();
        // A shot is compared only if a valid cell was predicted; landing nowhere then counts as a
        // misprediction too. Play goes on either way, as this is a measurement and not a fault.
        if (last && Valid(choice->landed) &&
            (!last->landed || last->landed->first != choice->landed.row ||
             last->landed->second != choice->landed.col)) {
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
    // Taken before Finish, so that the count is the one at the end of play and not after the
    // bonus.
    res.shotsLeft = LevelManager::Instance().iBubbleCount;
    if (res.fault.empty() && !runner.quit()) {
        runner.Finish();
        if (PlayState::Won() && !WinShown())
            res.fault = "the level was won, but its bonus had not ended after 60 s";
        // The result window records the game in the profile on its first frames.
        wait(kResultFrames);
    }
    // Writes out the closing wait for the result window, which no later command would flush.
    flushWait();
    // An earlier fault is kept, since it says more about why play stopped.
    if (runner.quit() && res.fault.empty()) res.fault = "the game quit";
    res.won = PlayState::Won();
    res.lost = PlayState::Lost();
    res.frames = runner.frames() - start;
    return res;
}

}  // namespace hexpop
