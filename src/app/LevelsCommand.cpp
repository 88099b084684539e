/*
 * Checks a content root and lists its faults, one per line. After the root itself passes, the
 * general level checker runs first, then the map and sign-in rules, which each load their own
 * tables through ReadTables; all results join one list. Faults go to standard output and the
 * summary to standard error, so the list can be piped alone. The exit code is 0 without faults, 1
 * with some and 2 when the arguments or the root are unusable.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <optional>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/Resources.h"
#include "game/data/LevelChecker.h"
#include "game/data/TableReader.h"
#include "game/map/MapTables.h"
#include "game/rules/SignTables.h"

namespace app {
namespace {

// The tables `names` of the content root, or nothing when one is missing or unreadable (already
// a fault of the table check).
template <size_t N>
std::optional<std::array<hexpop::ConfigTable, N>> ReadTables(const std::string& content,
                                                             const char* const (&names)[N]) {
    // N comes from the length of the name array, so the result always has one table per name, in
    // the same order.
    std::array<hexpop::ConfigTable, N> tables;
    for (size_t i = 0; i < N; ++i) {
        const std::string source = std::string("Data/") + names[i];
        const std::optional<std::string> text = eng::Resources::ReadFile(content + "/" + source + ".txt");
        if (!text) return std::nullopt;
        try {
            // The source, such as "Data/Mapicon", is passed along without the root or the ".txt"
            // ending.
            tables[i] = hexpop::TableReader::Parse(names[i], *text, source);
        } catch (const hexpop::TableError&) {
            return std::nullopt;
        }
    }
    return tables;
}

// The level map's rules over its five tables.
std::vector<std::string> MapTableFaults(const std::string& content) {
    // The order is part of the contract: Check below receives the tables by index, so a name moved
    // here must move there too.
    static constexpr const char* kNames[] = {"MapBtnConfig", "MapBtnConfig_min", "Mapicon", "LevelReward",
                                             "MapReward"};
    const auto t = ReadTables(content, kNames);
    if (!t) return {};
    // The pointers lead into t, which lives until the call has returned.
    return hexpop::MapTables::Check({&(*t)[0], &(*t)[1], &(*t)[2], &(*t)[3], &(*t)[4]});
}

// The sign-in screens' rules over their four tables.
std::vector<std::string> SignTableFaults(const std::string& content) {
    // Matched by index with the arguments of Check, as for the map tables.
    static constexpr const char* kNames[] = {"Signmap7", "Signmap31", "Signmap31Reward", "signinGG"};
    const auto t = ReadTables(content, kNames);
    if (!t) return {};
    return hexpop::SignTables::Check({&(*t)[0], &(*t)[1], &(*t)[2], &(*t)[3]});
}

}  // namespace

int RunLevels(int argc, char** argv) {
    CLI::App cli{"hexpop levels: work with the level documents and tables", "hexpop levels"};
    cli.require_subcommand(1);
    RunOptions ro;
    CLI::App* check =
        cli.add_subcommand("check", "validate every table and level document; list every fault");
    check->add_option("--content", ro.content,
                      "content root to check (default: content next to the program)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11's exit prints the help or the error and gives 0 for help; its various error codes
        // all become 2.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    const std::string content = ContentRoot(ro);
    std::string error;
    if (!CheckContentRoot(content, error)) {
        std::fprintf(stderr, "levels check: %s\n", error.c_str());
        return 2;
    }
    // This must stay in the list even when the two rule checks follow, since they return no faults
    // at all for a table they could not read.
    std::vector<std::string> faults = hexpop::LevelChecker().CheckContent(content);
    for (std::string& f : MapTableFaults(content)) faults.push_back(std::move(f));
    for (std::string& f : SignTableFaults(content)) faults.push_back(std::move(f));
    for (const std::string& f : faults) std::printf("%s\n", f.c_str());
    if (faults.empty()) {
        const size_t levels = hexpop::LevelChecker::LevelFiles(content).size();
        std::fprintf(stderr, "levels check: %s: all tables and %zu level documents are sound\n",
                     content.c_str(), levels);
        return 0;
    }
    std::fprintf(stderr, "levels check: %s: %zu fault(s)\n", content.c_str(), faults.size());
    return 1;
}

}  // namespace app
