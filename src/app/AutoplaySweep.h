#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// Plays many games of `hexpop autoplay` on worker processes, each a run of this program that
// plays one batch (a level, a mode, a run of seeds) in turn and prints a line per game. The
// parent only reads: a worker that crashes, runs out of memory or hangs costs the game it was
// playing (a fault line in its place), and the rest of its batch goes on in a new worker.
class AutoplaySweep {
public:
    // A worker may use this much memory; a game that prints nothing for this long (wall time) is
    // killed as a hang.
    static constexpr size_t kMemoryLimit = size_t{3} << 30;
    static constexpr int kGameWallSeconds = 600;
    // Batches per worker the games are cut into, so that the last ones end close together.
    static constexpr int kBatchesPerJob = 3;
    // poll's wait between looks at the clock (milliseconds).
    static constexpr int kPollMillis = 500;

    struct Batch {
        int level = 0;
        std::string mode;
        uint64_t firstSeed = 1;
        int seeds = 1;
    };

    struct Options {
        std::string program;  // this program
        std::string content;  // the content root
        std::string log;      // --log for the workers (empty: their default)
        std::string edition;  // --edition for the workers (empty: none)
        bool withScript = false;
        int jobs = 1;
        bool progress = false;  // a count of the games on standard error as they end
    };

    // The batches of `levels` x `modes` x seeds first..first+seeds-1, in that order, cut so that
    // `jobs` workers share them out evenly.
    static std::vector<Batch> Plan(const std::vector<int>& levels, const std::vector<std::string>& modes,
                                   uint64_t firstSeed, int seeds, int jobs);

    // Plays the batches; `onGame` gets every game line in the order of the batches and seeds,
    // as soon as all before it have ended. False (with `error`) when no worker can be started.
    static bool Run(const std::vector<Batch>& batches, const Options& o,
                    const std::function<void(const nlohmann::ordered_json&)>& onGame, std::string& error);

    // The game line of a game that a worker could not report.
    static nlohmann::ordered_json FaultLine(const Batch& b, uint64_t seed, const std::string& why);
};

}  // namespace app
