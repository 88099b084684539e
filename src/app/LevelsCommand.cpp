#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/Resources.h"
#include "game/data/LevelChecker.h"
#include "game/data/TableReader.h"
#include "game/map/MapTables.h"

namespace app {
namespace {

// The level map's rules over its five tables; a table that is missing or unreadable is already
// a fault of the table check.
std::vector<std::string> MapTableFaults(const std::string& content) {
    const char* names[] = {"MapBtnConfig", "MapBtnConfig_min", "Mapicon", "LevelReward", "MapReward"};
    hexpop::ConfigTable tables[5];
    for (int i = 0; i < 5; ++i) {
        const std::string source = std::string("Data/") + names[i];
        const std::optional<std::string> text = eng::Resources::ReadFile(content + "/" + source + ".txt");
        if (!text) return {};
        try {
            tables[i] = hexpop::TableReader::Parse(names[i], *text, source);
        } catch (const hexpop::TableError&) {
            return {};
        }
    }
    return hexpop::MapTables::Check({&tables[0], &tables[1], &tables[2], &tables[3], &tables[4]});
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
        return cli.exit(e) == 0 ? 0 : 2;
    }
    const std::string content = ContentRoot(ro);
    std::string error;
    if (!CheckContentRoot(content, error)) {
        std::fprintf(stderr, "levels check: %s\n", error.c_str());
        return 2;
    }
    std::vector<std::string> faults = hexpop::LevelChecker().CheckContent(content);
    for (std::string& f : MapTableFaults(content)) faults.push_back(std::move(f));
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
