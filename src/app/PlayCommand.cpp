#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Commands.h"

namespace app {

int RunPlay(int argc, char** argv) {
    CLI::App cli{"hexpop: a bubble-shooter for portrait screens", "hexpop"};
    cli.set_version_flag("--version", std::string("hexpop ") + HEXPOP_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop: %s (try --help)\n", e.what());
        return 2;
    }
    std::fprintf(stderr, "hexpop: the game window is not built yet\n");
    return 1;
}

}  // namespace app
