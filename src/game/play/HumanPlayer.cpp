/*
 * Scores the landings open to the front bubble, picks among the near-best and disturbs the chosen
 * aim. Choose calls Rank for the front bubble and sometimes for the next one; Rank simulates each
 * valid landing and scores it with Value. The random draws come one after another from rng_, so
 * adding, removing or moving one changes the later choices for the same seed.
 */
#include "game/play/HumanPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/play/ShotOptions.h"

namespace hexpop {

namespace {

// The sum of three uniform draws in [0, 1) has mean 1.5 and standard deviation 0.5.
constexpr double kIrwinHallMean = 1.5;
constexpr double kIrwinHallSpread = 0.5;
constexpr int kRows = BubbleSpawner::rows;

struct Option {
    ShotOptions::Aim aim;
    double value = 0;
};

double Value(const ShotOptions& options, const ShotOptions::Outcome& o, Cell at, int bounces,
             bool plainMatch) {
    const ShotOptions::Goal& goal = options.goal();
    // One elf freed, three popped and two rebounds, with the rest zero, give 30 + 3 - 1.5 * 2 =
    // 30, less 0.05 per cell to the nearest elf.
    double v = HumanPlayer::kElfWeight * o.elves + o.popped + HumanPlayer::kPlusWeight * (o.plus - o.minus) +
               HumanPlayer::kFlyRowWeight * o.elfRowGain + (o.elfEscapes ? HumanPlayer::kFlyEscape : 0);
    if (!plainMatch) v += HumanPlayer::kFallWeight * o.fell;
    if (o.popped == 0) v += HumanPlayer::kNeighbourWeight * o.sameNeighbours;
    // Starting at kRows doubles as "no elf near": a distance of that size or more costs nothing.
    int nearest = kRows;
    for (const Cell e : goal.elves) nearest = std::min(nearest, ShotOptions::HexDistance(at, e));
    if (goal.fly && ShotOptions::Valid(goal.elf))
        nearest = std::min(nearest, ShotOptions::HexDistance(at, goal.elf));
    if (nearest < kRows) v -= HumanPlayer::kElfDistanceWeight * nearest;
    return v - HumanPlayer::kBankPenalty * bounces;
}

// The options of one bubble shot from the front slot, best first.
std::vector<Option> Rank(const ShotOptions& options, const BubbleObj& front, const BubbleObj& shot,
                         bool plainMatch) {
    std::vector<Option> out;
    const int attributes = shot.kind().attributes;
    for (const ShotOptions::Aim& a : options.Aims(front, attributes == ShotOptions::kArrow)) {
        // An aim with no valid landing keeps just its rebound cost: 0 when direct, -1.5 after one
        // rebound.
        double v = -HumanPlayer::kBankPenalty * a.bounces;
        if (ShotOptions::Valid(a.cell))
            v = Value(options, options.Simulate(a.cell, shot.mType, attributes), a.cell, a.bounces,
                      plainMatch);
        out.push_back({a, v});
    }
    // Stable, so equal values keep the order of Aims and a seed gives the same pick.
    std::stable_sort(out.begin(), out.end(),
                     [](const Option& x, const Option& y) { return x.value > y.value; });
    return out;
}

}  // namespace

double HumanPlayer::AimError(double spread) {
    const double sum = rng_.Value() + rng_.Value() + rng_.Value();
    return spread * (sum - kIrwinHallMean) / kIrwinHallSpread;
}

std::optional<HumanPlayer::Shot> HumanPlayer::Choose(const BubbleSpawner& spawner, bool maySwap) {
    const BubbleObj* front = spawner.ready_1.get();
    if (!front) return std::nullopt;
    const ShotOptions options(spawner);
    // One draw covers both rankings, so the front and the next bubble are compared by the same
    // standard.
    const bool plainMatch = rng_.Chance(kPlainMatchChance);
    const std::vector<Option> now = Rank(options, *front, *front, plainMatch);
    if (maySwap && rng_.Chance(kSwapLookChance)) {
        // The next bubble is judged from the front slot, where a swap would put it.
        if (const BubbleObj* next = spawner.ready_2.get(); next && next->mType != front->mType) {
            const std::vector<Option> swapped = Rank(options, *front, *next, plainMatch);
            if (!swapped.empty() && (now.empty() || swapped.front().value > now.front().value + kSwapGain)) {
                Shot s;
                s.swap = true;
                return s;
            }
        }
    }
    if (now.empty()) return std::nullopt;
    // Counts the leading options within 0.3 of the best: 5.0, 4.8 and 4.6 give 2, as 4.6 is under
    // 4.7.
    size_t close = 1;
    while (close < now.size() && now[close].value >= now.front().value - kIndifference) ++close;
    const ShotOptions::Aim& meant = now[rng_.Below(static_cast<uint32_t>(close))].aim;
    // A path of 10 units with 6 seen and one rebound gives 0.6 + 0.1 + 0.45 * 4 + 0.3 = 2.8
    // degrees.
    const double spread = kHandSpread + kSpreadPerUnit * meant.length +
                          kSpreadPerUnseenUnit * std::max(0.0f, meant.length - meant.seen) +
                          kSpreadPerBounce * meant.bounces;
    double degrees = meant.degrees + AimError(spread);
    degrees = std::clamp(degrees, ShotOptions::kMinDegrees, ShotOptions::kMaxDegrees);
    degrees = std::round(degrees * 10) / 10;
    Shot s;
    s.meant = meant.cell;
    ShotOptions::Aim fired;
    if (options.AimAt(*front, degrees, fired)) {
        s.degrees = degrees;
        s.landed = fired.cell;
    } else {
        // When the disturbed aim yields no landing, the shot goes out along the intended one, so
        // degrees and landed still belong together.
        s.degrees = meant.degrees;
        s.landed = meant.cell;
    }
    return s;
}

}  // namespace hexpop
