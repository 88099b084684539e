/*
 * Reads the command line of the playable game and hands the outcome to RunGame, whose result is
 * the exit code. Most options land in RunOptions; the language, edition, data URL and start panels
 * go into static settings of the game's classes instead, and must be in place before RunGame
 * starts. Those are applied only after the whole line has parsed, so a usage error returns before
 * touching them. The mail and privacy options are the exception: the parser writes straight into
 * their static members.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/ShiftedClock.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/ui/MapHooks.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/set1Panel.h"

namespace app {
namespace {

// "WxH" with both sides 1..16384.
bool ParseSize(const std::string& s, int& w, int& h) {
    // Five digits at most keep stoi within int, so "99999x1" converts and is then refused by the
    // range test; "0x800" fails there too.
    static const std::regex kSize(R"(^([0-9]{1,5})x([0-9]{1,5})$)");
    std::smatch m;
    if (!std::regex_match(s, m, kSize)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w >= 1 && h >= 1 && w <= 16384 && h <= 16384;
}

}  // namespace

int RunPlay(int argc, char** argv) {
    CLI::App cli{"hexpop: a bubble-shooter for portrait screens", "hexpop"};
    cli.set_version_flag("--version", std::string("hexpop ") + HEXPOP_VERSION);
    RunOptions o;
    std::string window = "450x800";
    // Kept apart from o.seed so that a given seed of 0 can be told from no seed at all.
    uint64_t seed = 0;
    cli.add_flag("--headless", o.headless, "run without a window, as fast as possible");
    cli.add_option("--frames", o.frames, "run this many frames, then exit")
        ->check(CLI::Range(int64_t{0}, INT64_MAX));
    cli.add_option("--screenshot", o.screenshot,
                   "after the last frame, write it to this PNG (default: 1 frame)");
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the run's random streams");
    cli.add_option("--content", o.content, "content root (default: content next to the program)");
    cli.add_option("--profile", o.profile, "the preferences database (default: the user's profile)");
    cli.add_option("--log", o.log, "the log file (default: hexpop.log beside the profile)");
    // capture_default_str takes the variable's value at this moment for the help text, so the
    // default has to be assigned before the option is added.
    cli.add_option("--window", window, "window size in pixels, WxH")->capture_default_str();
    cli.add_option("--renderer", o.renderer, "auto, software or opengl")
        ->check(CLI::IsMember({"auto", "software", "opengl"}))
        ->capture_default_str();
    cli.add_option("--host", o.host, "the store and video host: dialog (asks the player) or auto (approves)")
        ->check(CLI::IsMember({"dialog", "auto"}))
        ->capture_default_str();
    cli.add_option("--host-script", o.hostScript, "host reports as JSON lines, from a file or a pipe")
        ->check(CLI::ExistingPath);
    cli.add_option("--level", o.level, "start in the game scene on this level")->check(CLI::Range(1, 99999));
    std::string language, dataUrl;
    cli.add_option("--language", language,
                   "language of the texts for this run (default: the player's choice)")
        ->check(CLI::IsMember({hexpop::BaseUIAnimation::kEnglish, hexpop::BaseUIAnimation::kChinese}));
    std::string edition;
    cli.add_option("--edition", edition, kEditionHelp)->check(CLI::IsMember(EditionNames()));
    std::vector<std::string> open;
    cli.add_option("--open", open,
                   "development: panels or windows to open on the map (set1Panel, LanguageUI, ...)");
    // Bound to the static member itself: its current value is the default, and no later step
    // copies it.
    cli.add_option("--support-mail", hexpop::set1Panel::sSupportMail, "the address of the support mail link")
        ->capture_default_str();
    cli.add_option("--privacy-url", hexpop::SettingsWindow::sPrivacyUrl,
                   "the privacy-policy page of the pause and settings windows")
        ->capture_default_str();
    cli.add_option("--data-url", dataUrl, "development: read the tables and levels from file:///DIR/Data");
    std::string clock;
    cli.add_option("--clock", clock,
                   "development: the game's wall clock starts at this local date and time "
                   "(YYYY-MM-DDTHH:MM[:SS], or with Z or +HH:MM) and runs on");
    try {
        cli.parse(argc, argv);
        // Thrown inside the try, so that a bad size or clock ends in the same one-line message and
        // exit code 2 as the parser's own errors. "450x" takes this path, as it does not match the
        // pattern.
        if (!ParseSize(window, o.windowWidth, o.windowHeight))
            throw CLI::ValidationError("--window", "expects WxH, e.g. 450x800, got '" + window + "'");
        // An empty text counts as no option, leaving clockStart as it was.
        if (!clock.empty()) {
            o.clockStart = eng::ShiftedClock::ParseIso(clock);
            if (!o.clockStart)
                throw CLI::ValidationError(
                    "--clock", "expects a date and time such as 2026-03-01T07:59:50, got '" + clock + "'");
        }
    } catch (const CLI::CallForHelp& e) {
        // Help and version are ParseErrors too in CLI11, so their handlers must come before the
        // general one; otherwise --help would be reported as an error with code 2. Here exit
        // prints the text and returns 0.
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // The message may span several lines; OneLine keeps the report to one.
        std::fprintf(stderr, "hexpop: %s (try --help)\n", OneLine(e.what()).c_str());
        return 2;
    }
    // Empty means the option was not given, and the setting keeps its value.
    if (!language.empty()) hexpop::BaseUIAnimation::LanguageSetting = language;
    if (!edition.empty()) ApplyEdition(edition);
    if (!dataUrl.empty()) hexpop::DataManager::UseDataUrl(dataUrl);
    // The option converts to true only when it was on the command line; otherwise o.seed stays at
    // its default.
    if (*seedOpt) o.seed = seed;
    // Assigned without a test: with no --open the list is simply empty.
    hexpop::MapHooks::OpenOnStart = open;
    return RunGame(o);
}

}  // namespace app
