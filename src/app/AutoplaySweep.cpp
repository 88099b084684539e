/*
 * Spreads bot games over worker processes and hands their JSON lines back in the order of the
 * plan. Plan cuts levels, modes and seeds into batches; Run starts a worker for each, reads its
 * lines through pipes and keeps them per batch until the earlier batches are done. When a worker
 * dies or falls silent, the game it was on gets a fault line and a new worker takes up the batch
 * at the next seed. One thread does all this in a poll loop, so the callback needs no locking.
 */
#include "app/AutoplaySweep.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>

#include "app/CommandSupport.h"
#include "app/WorkerProcess.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
// Lines of a worker's standard error quoted in the fault of the game it stopped on.
constexpr int kTailLines = 3;

// A run of seeds of one batch still to play.
struct Piece {
    size_t batch = 0;
    // The next seed expected from the worker; record moves it on with each line.
    uint64_t seed = 1;
    int left = 0;
};

struct Worker {
    Piece piece;
    WorkerProcess process;
    // When the last game line came, or the worker started; the wall time limit counts from here.
    Clock::time_point lastLine;
    // Set when the worker is killed for its silence, so that it is killed once and the fault names
    // that reason.
    bool hung = false;
};

// Joins the last kTailLines lines that are not empty into one: "a\n\nb\nc\nd\n" gives "b | c | d".
std::string LastLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        if (nl > at) lines.push_back(text.substr(at, nl - at));
    std::string out;
    for (size_t i = lines.size() > kTailLines ? lines.size() - kTailLines : 0; i < lines.size(); ++i)
        out += (out.empty() ? "" : " | ") + lines[i];
    return out;
}

// The command line that plays the rest of a piece. --jobs 1 is needed: it makes the worker play
// the games itself instead of starting a sweep of its own.
std::vector<std::string> Arguments(const AutoplaySweep::Batch& b, const Piece& p,
                                   const AutoplaySweep::Options& o) {
    std::vector<std::string> a = {o.program,   "autoplay",
                                  "--level",   std::to_string(b.level),
                                  "--seed",    std::to_string(p.seed),
                                  "--seeds",   std::to_string(p.left),
                                  "--mode",    b.mode,
                                  "--content", o.content,
                                  "--jobs",    "1"};
    if (!o.log.empty()) a.insert(a.end(), {"--log", o.log});
    if (!o.edition.empty()) a.insert(a.end(), {"--edition", o.edition});
    if (o.withScript) a.push_back("--script");
    return a;
}

}  // namespace

std::vector<AutoplaySweep::Batch> AutoplaySweep::Plan(const std::vector<int>& levels,
                                                      const std::vector<std::string>& modes,
                                                      uint64_t firstSeed, int seeds, int jobs) {
    const long long games =
        static_cast<long long>(levels.size()) * static_cast<long long>(modes.size()) * seeds;
    const long long wanted = std::max(1LL, static_cast<long long>(jobs) * kBatchesPerJob);
    // Rounds up, so that about the wanted number of batches comes out: 1000 games in 40 wanted
    // batches give 25 seeds each, and 100 seeds of a level and mode make 4 batches. A batch does
    // not cross a level or mode, so the size is held to at most seeds.
    const int size = static_cast<int>(std::clamp<long long>((games + wanted - 1) / wanted, 1, seeds));
    std::vector<Batch> out;
    for (const int level : levels)
        for (const std::string& mode : modes)
            for (int k = 0; k < seeds; k += size)
                out.push_back({level, mode, firstSeed + static_cast<uint64_t>(k), std::min(size, seeds - k)});
    return out;
}

// Has the keys of PlayGame's line in the same order, for a game whose worker could not report it,
// so that readers need no second case.
nlohmann::ordered_json AutoplaySweep::FaultLine(const Batch& b, uint64_t seed, const std::string& why) {
    nlohmann::ordered_json j;
    j["level"] = b.level;
    j["seed"] = seed;
    j["mode"] = b.mode;
    j["won"] = false;
    j["lost"] = false;
    j["shots"] = 0;
    j["shots_left"] = 0;
    j["shots_spare"] = 0;
    j["score"] = 0;
    j["stars"] = 0;
    j["goal"] = nullptr;
    j["game_seconds"] = 0;
    j["mispredicted"] = 0;
    j["fault"] = why;
    return j;
}

bool AutoplaySweep::Run(const std::vector<Batch>& batches, const Options& o,
                        const std::function<void(const nlohmann::ordered_json&)>& onGame,
                        std::string& error) {
    std::vector<std::vector<nlohmann::ordered_json>> results(batches.size());
    std::vector<bool> done(batches.size(), false);
    std::deque<Piece> queue;
    int total = 0, ended = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        queue.push_back({i, batches[i].firstSeed, batches[i].seeds});
        total += batches[i].seeds;
    }
    std::vector<std::unique_ptr<Worker>> workers;
    size_t emitted = 0;
    const int jobs = std::max(1, o.jobs);
    // Books one line, real or fault, on the worker's batch. The next seed follows from the line's
    // own seed when it has one, otherwise from the expected one.
    auto record = [&](Worker& w, nlohmann::ordered_json line) {
        const auto seed = line.find("seed");
        w.piece.seed =
            (seed != line.end() && seed->is_number_unsigned() ? seed->get<uint64_t>() : w.piece.seed) + 1;
        --w.piece.left;
        ++ended;
        results[w.piece.batch].push_back(std::move(line));
    };
    while (emitted < batches.size()) {
        while (static_cast<int>(workers.size()) < jobs && !queue.empty()) {
            auto w = std::make_unique<Worker>();
            w->piece = queue.front();
            std::string why;
            // The piece leaves the queue only after a successful start. If other workers still
            // run, a failed start is tried again on a later round; with none running nothing could
            // move on, so the sweep gives up.
            if (!w->process.Start(o.program, Arguments(batches[w->piece.batch], w->piece, o), kMemoryLimit,
                                  why)) {
                if (workers.empty()) {
                    error = why;
                    return false;
                }
                break;
            }
            queue.pop_front();
            w->lastLine = Clock::now();
            workers.push_back(std::move(w));
        }
        std::vector<pollfd> fds;
        for (const auto& w : workers)
            for (const int fd : {w->process.outFd(), w->process.errFd()})
                if (fd >= 0) fds.push_back({fd, POLLIN, 0});
        // The wait has a time limit, so that the check for silent workers below runs even when no
        // pipe has anything to read.
        if (!fds.empty()) poll(fds.data(), fds.size(), kPollMillis);
        for (auto it = workers.begin(); it != workers.end();) {
            Worker& w = **it;
            std::vector<std::string> out, err;
            w.process.ReadOut(out);
            w.process.ReadErr(err);
            for (const std::string& l : err) std::fprintf(stderr, "%s\n", l.c_str());
            for (const std::string& l : out) {
                // Anything but a JSON object is skipped, and so is a line beyond the games the
                // piece still owes, which would make the counts wrong.
                if (l.empty() || l[0] != '{' || w.piece.left <= 0) continue;
                nlohmann::ordered_json j = nlohmann::ordered_json::parse(l, nullptr, false);
                if (j.is_discarded()) continue;
                record(w, std::move(j));
                w.lastLine = Clock::now();
            }
            // The limit is for one game, not for the batch, because each line starts it anew. A
            // killed worker stays in the list until its pipes are drained, so lines it had already
            // written still count.
            if (!w.hung && Clock::now() - w.lastLine > std::chrono::seconds(kGameWallSeconds)) {
                w.hung = true;
                w.process.Kill();
            }
            if (!w.process.Drained()) {
                ++it;
                continue;
            }
            bool clean = false;
            const std::string how = w.process.Wait(clean);
            // What counts is whether games are still owed, not the exit code: a worker also ends
            // with 1 when it has reported a game with a fault.
            if (w.piece.left > 0) {
                const std::string tail = LastLines(w.process.tail());
                const std::string why =
                    w.hung ? "no end after " + std::to_string(kGameWallSeconds) + " s of wall time"
                           : "the program stopped (" + how + ")";
                record(w, FaultLine(batches[w.piece.batch], w.piece.seed,
                                    OneLine(why + (tail.empty() ? "" : ": " + tail))));
            }
            // With seeds 1 to 10 and a stop after the line of seed 3, seed 4 gets the fault line
            // and a new worker plays 5 to 10. Each stop uses up at least one game, so a batch that
            // keeps failing still comes to an end.
            if (w.piece.left > 0) {
                queue.push_front(w.piece);
            } else {
                done[w.piece.batch] = true;
            }
            it = workers.erase(it);
        }
        // Batches may finish in any order, but their lines go out in the order of the plan: if
        // batch 1 ends before batch 0, it waits here. Clearing frees the lines already handed on.
        for (; emitted < batches.size() && done[emitted]; ++emitted) {
            for (const auto& line : results[emitted]) onGame(line);
            results[emitted].clear();
        }
        if (o.progress) std::fprintf(stderr, "\rautoplay: %d of %d games", ended, total);
    }
    if (o.progress) std::fprintf(stderr, "\n");
    return true;
}

}  // namespace app
