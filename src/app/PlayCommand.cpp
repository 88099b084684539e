#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Commands.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"

namespace app {

int RunPlay(int argc, char** argv) {
    CLI::App cli{"hexpop: a bubble-shooter for portrait screens", "hexpop"};
    cli.set_version_flag("--version", std::string("hexpop ") + HEXPOP_VERSION);
    std::string language, dataUrl;
    cli.add_option("--language", language, "language of the texts (default Simplified_Chinese)")
        ->check(CLI::IsMember({hexpop::BaseUIAnimation::kEnglish, hexpop::BaseUIAnimation::kChinese}));
    cli.add_option("--data-url", dataUrl, "development: read the tables and levels from file:///DIR/Data");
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
    if (!language.empty()) hexpop::BaseUIAnimation::LanguageSetting = language;
    if (!dataUrl.empty()) hexpop::DataManager::UseDataUrl(dataUrl);
    std::fprintf(stderr, "hexpop: the game window is not built yet\n");
    return 1;
}

}  // namespace app
