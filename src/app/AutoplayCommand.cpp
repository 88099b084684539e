/*
 * Plays bot games over levels, modes and seeds and turns the results into JSON lines on standard
 * output or into a report folder. RunAutoplay checks the request first, so that a wrong option or
 * an unwritable report folder ends the run before a game is played. The games then run here, in
 * turn through PlayGame, or in worker processes through AutoplaySweep; both ways hand finished
 * games to the same onGame callback. The exit code is 1 when a game had a fault or the report has
 * goal marks, and 2 when the run could not be set up or finished.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/AutoplayGame.h"
#include "app/AutoplaySweep.h"
#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/LevelRanges.h"
#include "app/RunGame.h"
#include "engine/core/Resources.h"
#include "game/report/DifficultyReport.h"
#include "game/report/LevelBoards.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGamesFile = "games.jsonl";
constexpr const char* kModeNames = "win, lose, random, human";

// The modes `text` names ("win,human"), without repeats; false with `error` for a name that is
// none.
bool ParseModes(const std::string& text, std::vector<std::string>& out, std::string& error) {
    out.clear();
    size_t at = 0;
    for (;;) {
        const size_t comma = text.find(',', at);
        // The text after the last comma counts as a name too, so "win," gives "win" and then an
        // empty name, which ParseMode refuses.
        const std::string name = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        hexpop::AutoPlayer::Mode m;
        if (!ParseMode(name, m)) {
            error = "'" + name + "' is not a mode (" + kModeNames + ")";
            return false;
        }
        // The first mention sets the place: "win,human,win" plays win and then human. A repeat
        // left in would play the same games twice and count them twice.
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        if (comma == std::string::npos) return true;
        at = comma + 1;
    }
}

// The report folder can hold the report: it exists or is made, and a file can be written in it.
bool CheckReportFolder(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        error = "cannot make the report folder " + dir + (ec ? ": " + ec.message() : ": it is not a folder");
        return false;
    }
    // The probe is the report's own games file, opened with trunc, so the game lines of an earlier
    // report in this folder are gone once the check has passed.
    const fs::path probe = fs::path(dir) / kGamesFile;
    std::ofstream out(probe, std::ios::trunc);
    if (!out) {
        error = "cannot write in the report folder " + dir + " (" + probe.string() + ")";
        return false;
    }
    return true;
}

// hardware_concurrency may return 0 when the number is not known; the run then counts on one core.
int Cores() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace

int RunAutoplay(int argc, char** argv) {
    CLI::App cli{
        "hexpop autoplay: bots play levels headless and print one JSON line per game, or write the "
        "difficulty report",
        "hexpop autoplay"};
    int level = 0, seeds = 1, jobs = 0;
    uint64_t firstSeed = 1;
    std::string levels, mode = "win", content, profile, log, report;
    bool withScript = false;
    auto* levelOpt = cli.add_option("--level", level, "the level to play")->check(CLI::Range(1, 99999));
    auto* levelsOpt =
        cli.add_option("--levels", levels, "levels A-B to play, each in turn (ranges joined by commas)")
            ->excludes(levelOpt);
    cli.add_option("--seeds", seeds, "games per level and mode, seeds S..S+K-1 (default 1)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--seed", firstSeed, "the first seed (default 1)");
    cli.add_option(
        "--mode", mode,
        "the players, joined by commas: win: play to win; lose: waste every shot; random: any aim, "
        "swaps, barrels; human: a casual player who misses");
    cli.add_flag("--script", withScript, "print every game's commands as a script of hexpop sim");
    cli.add_option("--content", content, "content root (default: content next to the program)");
    auto* profileOpt =
        cli.add_option("--profile", profile, "the profile to play with (default: a temporary one per game)");
    cli.add_option("--log", log, "the log file (default: hexpop.log beside the profile)");
    auto* jobsOpt =
        cli.add_option("--jobs", jobs, "worker processes (default: one per core; 1 plays in this process)")
            ->check(CLI::Range(1, 1024));
    std::string edition;
    cli.add_option("--edition", edition, kEditionHelp)->check(CLI::IsMember(EditionNames()));
    cli.add_option("--report", report,
                   "write the difficulty report into this folder (index.html, levels.csv, games.jsonl)");
    std::vector<int> list;
    std::vector<std::string> modes;
    // CLI11 checks the range of each single option while it parses. The rules that join options,
    // and the texts of --levels and --mode, are checked below and thrown as its own errors, so
    // that they end in the same catch, with one line on standard error and code 2.
    try {
        cli.parse(argc, argv);
        if (!*levelOpt && !*levelsOpt) throw CLI::RequiredError("--level or --levels");
        if (*levelOpt) {
            list = {level};
        } else if (!LevelRanges::Parse(levels, list)) {
            throw CLI::ValidationError(
                "--levels", "expects A-B with 1 <= A <= B (ranges joined by commas), got '" + levels + "'");
        }
        std::string why;
        if (!ParseModes(mode, modes, why)) throw CLI::ValidationError("--mode", why);
        // Only a --jobs value given by hand is refused. When it is left out, the profile alone
        // later keeps the run in this process, so that no two games use the profile at the same
        // time.
        if (*profileOpt && *jobsOpt && jobs > 1)
            throw CLI::ValidationError("--jobs",
                                       "a run on one --profile plays its games in turn, in one process");
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp is itself a ParseError, so it has to be caught first; otherwise --help would
        // end as a wrong command line with code 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop autoplay: %s (try --help)\n", OneLine(e.what()).c_str());
        return 2;
    }
    RunOptions ro;
    ro.content = content;
    AutoplayGame g;
    g.content = ContentRoot(ro);
    std::string error;
    if (!CheckContentRoot(g.content, error)) {
        std::fprintf(stderr, "hexpop autoplay: %s\n", error.c_str());
        return 2;
    }
    std::vector<int> budgets;
    if (!report.empty()) {
        std::vector<int> missing;
        // budgets stays parallel to list: a level without a readable document still pushes a 0.
        // The loop goes on after a missing one, so that a single message can name them together.
        for (const int l : list) {
            const std::optional<std::string> path = hexpop::LevelBoards::DocumentPath(g.content, l);
            const std::optional<std::string> text = path ? eng::Resources::ReadFile(*path) : std::nullopt;
            if (!text) missing.push_back(l);
            budgets.push_back(text ? hexpop::LevelBoards::Budget(*text, *path) : 0);
        }
        if (!missing.empty()) {
            std::fprintf(stderr, "hexpop autoplay: %s has no level document for level%s %s\n",
                         (fs::path(g.content) / "Data" / "level").string().c_str(),
                         missing.size() > 1 ? "s" : "", hexpop::DifficultyReport::Ranges(missing).c_str());
            return 2;
        }
        if (!CheckReportFolder(report, error)) {
            std::fprintf(stderr, "hexpop autoplay: %s\n", error.c_str());
            return 2;
        }
    }
    // Standard error carries the games' faults; the game's own chatter goes to the log file.
    RunLog runLog(log, profile, eng::LogLevel::Warning);
    g.profile = profile;
    g.edition = edition;
    if (!*jobsOpt) jobs = Cores();
    const long long games =
        static_cast<long long>(list.size()) * static_cast<long long>(modes.size()) * seeds;
    // A worker of the sweep is started with --jobs 1, so it takes the in-process way here and
    // starts no workers of its own.
    const bool inProcess = jobs == 1 || games == 1 || !profile.empty();

    std::optional<hexpop::DifficultyReport> sheet;
    std::ofstream gamesOut;
    if (!report.empty()) {
        sheet.emplace(list, budgets, modes, seeds);
        gamesOut.open(fs::path(report) / kGamesFile, std::ios::trunc);
    }
    bool faults = false;
    long long played = 0;
    // Called once per game, in the order of level, mode and seed whichever way the games run. The
    // line must hold "fault", because operator[] on a const object cannot add a missing key;
    // PlayGame and AutoplaySweep::FaultLine both write it, as null or as text.
    const auto onGame = [&](const nlohmann::ordered_json& line) {
        ++played;
        faults = faults || !line["fault"].is_null();
        if (sheet) {
            sheet->Add(line);
            gamesOut << line.dump() << "\n";
        } else {
            std::printf("%s\n", line.dump().c_str());
            // Standard output into a pipe is buffered in blocks. Without the flush a sweep would
            // see its worker's lines late, and its time limit, which counts from the last line,
            // could stop a worker that is playing normally.
            std::fflush(stdout);
        }
    };
    const auto started = std::chrono::steady_clock::now();
    if (inProcess) {
        // The summary prints jobs, so it has to say one even when the number of cores was filled
        // in above, as for a single game.
        jobs = 1;
        for (const int l : list) {
            for (const std::string& m : modes) {
                for (int k = 0; k < seeds; ++k) {
                    g.level = l;
                    ParseMode(m, g.mode);
                    // With --seed 5 --seeds 3 the seeds are 5, 6 and 7.
                    g.seed = firstSeed + static_cast<uint64_t>(k);
                    onGame(PlayGame(g, withScript));
                }
            }
        }
    } else {
        AutoplaySweep::Options o;
        std::error_code ec;
        // On Linux this link names the running executable, so the workers are the same program. If
        // it cannot be read, ec is set and the sweep is not started.
        o.program = fs::read_symlink("/proc/self/exe", ec).string();
        o.content = g.content;
        o.log = log;
        o.edition = edition;
        o.withScript = withScript;
        o.jobs = jobs;
        // The counter rewrites its own line with a carriage return, so it is shown only on a
        // terminal, and only with a report, when no game lines go to standard output.
        o.progress = sheet && isatty(STDERR_FILENO);
        if (ec ||
            !AutoplaySweep::Run(AutoplaySweep::Plan(list, modes, firstSeed, seeds, jobs), o, onGame, error)) {
            std::fprintf(stderr, "hexpop autoplay: %s\n",
                         ec ? ("cannot find this program: " + ec.message()).c_str() : error.c_str());
            return 2;
        }
    }
    if (!sheet) return faults ? 1 : 0;

    // Taken before the level checks and the writing of the report, so that games per second
    // measures the playing alone.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Closing flushes the last game lines, so the games file is complete before the rest of the
    // report is written beside it.
    gamesOut.close();
    sheet->AddMarks(hexpop::LevelBoards::Check(g.content, list));
    sheet->CheckGoals();
    if (!sheet->Write(report, error)) {
        std::fprintf(stderr, "hexpop autoplay: %s\n", error.c_str());
        return 2;
    }
    // One entry asks for the one-minute average; if the call fails, the printed load stays 0.
    double load[1] = {0};
    getloadavg(load, 1);
    std::printf(
        "%lld games on %zu levels in %.1f s (%.1f games/s, %d worker%s, load %.1f); %zu goal mark%s; %s\n",
        played, list.size(), seconds, seconds > 0 ? played / seconds : 0.0, jobs, jobs == 1 ? "" : "s",
        load[0], sheet->marks().size(), sheet->marks().size() == 1 ? "" : "s",
        (fs::path(report) / hexpop::DifficultyReport::kPage).string().c_str());
    return faults || !sheet->marks().empty() ? 1 : 0;
}

}  // namespace app
