/*
 * Parses the one required subcommand, runs the level checker over a content root and turns the
 * fault list into an exit code. Faults go to standard output and the closing summary to standard
 * error, so the list can be piped alone.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Commands.h"
#include "engine/core/Resources.h"
#include "game/data/LevelChecker.h"

namespace app {

int RunLevels(int argc, char** argv) {
    CLI::App cli{"hexpop levels: work with the level documents and tables", "hexpop levels"};
    cli.require_subcommand(1);
    std::string content = eng::Resources::Root();
    CLI::App* check =
        cli.add_subcommand("check", "validate every table and level document; list every fault");
    check->add_option("--content", content, "content root to check (the directory holding Data/)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A help request exits with 0 through cli.exit; each other parse error becomes 2, whatever
        // code CLI11 gives it.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    const std::vector<std::string> faults = hexpop::LevelChecker().CheckContent(content);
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
