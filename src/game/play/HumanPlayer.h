#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Rng.h"
#include "game/board/Cell.h"

namespace hexpop {

class BubbleSpawner;

// The level bot's casual player: the difficulty of a level is how often it wins. It sees the
// board, the front and the next bubble (nothing further) and the guide line, and plays as a
// casual player does:
// - it picks a landing it can see paying off: what pops, the elves freed, what drops, but on
//   some shots only the plain match (it misses the clever drop), and it prefers direct shots to
//   bank shots;
// - it does not always look at the next bubble before shooting;
// - it taps a full barrel only now and then;
// - it misses: the shot leaves at the chosen aim plus an error whose spread grows with the
//   shot's difficulty: its length, its wall rebounds and the part of it the guide line does not
//   show (the short line ends soon after the first rebound).
// Its mistakes come from a stream of its own seeded from the game's seed, so a game depends
// only on the level and the seed, and its script replays it; the game's streams never see it.
class HumanPlayer {
public:
    // Aim error: a spread (standard deviation, degrees) of a steady hand, plus so much per world
    // unit of the shot's path, per unit of path the guide does not show, and per rebound.
    static constexpr double kHandSpread = 0.6;
    static constexpr double kSpreadPerUnit = 0.01;
    static constexpr double kSpreadPerUnseenUnit = 0.45;
    static constexpr double kSpreadPerBounce = 0.3;
    // Value (in bubbles taken) a rebound costs the aim: direct shots are preferred.
    static constexpr double kBankPenalty = 1.5;
    // The share of shots on which it looks only for a match, not for what drops.
    static constexpr double kPlainMatchChance = 0.35;
    // The share of shots before which it thinks of swapping, and what a swap must gain.
    static constexpr double kSwapLookChance = 0.6;
    static constexpr double kSwapGain = 1.0;
    // The chance it taps a full barrel before a shot.
    static constexpr double kBarrelChance = 0.2;
    // Landings this close to the best seem as good: it takes any of them.
    static constexpr double kIndifference = 0.3;
    // Weights of what it sees a landing do (one popped bubble is 1).
    static constexpr double kElfWeight = 30;
    static constexpr double kFallWeight = 1.2;
    static constexpr double kPlusWeight = 4;
    static constexpr double kFlyRowWeight = 6;
    static constexpr double kFlyEscape = 1000;
    static constexpr double kNeighbourWeight = 0.4;
    static constexpr double kElfDistanceWeight = 0.05;
    // Mixed into the game's seed for the player's own stream.
    static constexpr uint64_t kStreamSalt = 0x48756D616E426F74ull;

    // The shot it takes.
    struct Shot {
        double degrees = 90;  // the aim the shot leaves along, tenths of a degree
        bool swap = false;    // swap first (then ask again, with the swap ruled out)
        Cell landed{-1, -1};  // where the march says that aim lands
        Cell meant{-1, -1};   // the landing it aimed for
    };

    explicit HumanPlayer(uint64_t seed) : rng_(seed ^ kStreamSalt) {}

    // The next shot on the live board; nothing when there is no bubble to shoot. With
    // `maySwap` false it shoots the front bubble.
    std::optional<Shot> Choose(const BubbleSpawner& spawner, bool maySwap);
    // Whether it taps the full barrel it sees now.
    bool TapsBarrel() { return rng_.Chance(kBarrelChance); }

    // The aim error of one shot: mean 0, standard deviation `spread`, within 3 spreads (a sum
    // of three uniform draws, which reads no floating-point library).
    double AimError(double spread);

private:
    eng::Rng rng_;
};

}  // namespace hexpop
