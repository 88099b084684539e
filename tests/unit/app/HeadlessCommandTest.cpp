#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/WallClock.h"
#include "game/data/DataManager.h"
#include "support/HexpopCommand.h"

namespace hexpop::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class HeadlessCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hexpop-headless-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    int Lives(const std::string& profile) const {
        return eng::Prefs(profile).GetInt(std::string(DataManager::SDBNO) + "DB_LoveCount", -100);
    }
    fs::path dir_;
};

// Every command that reads the content says in one line which folder is missing or empty (or
// holds no tables) and exits 2 instead of running on nothing.
TEST_F(HeadlessCommand, AMissingOrEmptyContentFolderIsOneLineNamingIt) {
    fs::create_directories(dir_ / "empty");
    fs::create_directories(dir_ / "notes");
    std::ofstream(dir_ / "notes" / "readme.txt") << "not content\n";
    const std::string replay =
        std::string(std::getenv("HEXPOP_SOURCE_DIR")) + "/tests/replays/level-2-window.replay";
    const std::vector<std::string> commands = {"--headless --frames 5 --profile " + Path("p.db"),
                                               "sim --level 1",
                                               "autoplay --level 1",
                                               "levels check",
                                               "replay --headless " + replay,
                                               "sounds --write " + Path("wav")};
    for (const std::string& command : commands) {
        for (const char* folder : {"missing", "empty", "notes"}) {
            const CommandRun r = RunHexpop(command + " --content " + Path(folder));
            EXPECT_EQ(r.code, 2) << command << " on " << folder << ": " << r.err;
            EXPECT_EQ(Lines(r.err).size(), 1u) << command << " on " << folder << ": " << r.err;
            EXPECT_NE(r.err.find(Path(folder)), std::string::npos) << command << ": " << r.err;
            EXPECT_EQ(r.out, "") << command;
        }
    }
}

// A recorded game that leaves its level plays back to its end with the game's scenes there: no
// error beside the report.
TEST_F(HeadlessCommand, AReplayThatLeavesTheLevelPlaysBackWithoutErrors) {
    const std::string replay =
        std::string(std::getenv("HEXPOP_SOURCE_DIR")) + "/tests/replays/level-2-keyboard.replay";
    const CommandRun r = RunHexpop("replay --headless " + replay + " --log " + Path("log.txt"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("checksums match"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
}

// Without --content the build's content is found next to the program, whatever the working
// directory, as for the other commands.
TEST_F(HeadlessCommand, LevelsCheckFindsTheBuildsContentFromAnyDirectory) {
    const std::string content = (fs::path(std::getenv("HEXPOP_BINARY")).parent_path() / "content").string();
    for (const std::string& cwd : {dir_.string(), std::string("/")}) {
        const CommandRun r = RunHexpop("levels check", cwd, "-u HEXPOP_CONTENT");
        EXPECT_EQ(r.code, 0) << cwd << ": " << r.out << r.err;
        EXPECT_NE(r.err.find(content + ": all tables and"), std::string::npos) << cwd << ": " << r.err;
    }
}

// The level map's tables are checked with the others: a broken cell is named with its table,
// row and column.
TEST_F(HeadlessCommand, LevelsCheckNamesABrokenMapCell) {
    const fs::path content = dir_ / "content";
    fs::create_directories(content);
    fs::copy(fs::path(std::getenv("HEXPOP_CONTENT")) / "Data", content / "Data", fs::copy_options::recursive);
    const fs::path table = content / "Data" / "MapBtnConfig_min.txt";
    std::stringstream text;
    text << std::ifstream(table).rdbuf();
    std::string t = text.str();
    const size_t row = t.find("\n2,");
    ASSERT_NE(row, std::string::npos);
    t.replace(t.find(',', t.find(',', row + 1) + 1), 1, ",12-,");
    std::ofstream(table, std::ios::trunc) << t;
    const CommandRun r = RunHexpop("levels check --content " + content.string());
    EXPECT_EQ(r.code, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("Data/MapBtnConfig_min: row \"2\", column \"Pos2\": \"12-"), std::string::npos)
        << r.out;
}

// A headless level on a new profile starts with the five lives the boot gives and spends one;
// a profile with no life left (the refill clock counted) starts nothing and loses nothing.
TEST_F(HeadlessCommand, LevelsStartWithTheBootsLivesAndNeedOne) {
    const std::string fresh = Path("fresh.db");
    const CommandRun sim = RunHexpop("sim --level 1 --profile " + fresh);
    ASSERT_EQ(sim.code, 0) << sim.err;
    EXPECT_EQ(Lives(fresh), 4);
    const CommandRun bot = RunHexpop("autoplay --level 1 --mode lose --profile " + fresh);
    ASSERT_EQ(bot.code, 0) << bot.out << bot.err;
    EXPECT_EQ(Lives(fresh), 3);

    const std::string spent = Path("spent.db");
    {
        eng::Prefs p(spent);
        const int64_t now = eng::SystemClock().UnixMillis() / 1000;
        p.SetInt(std::string(DataManager::SDBNO) + "DB_LoveCount", 0);
        p.SetInt(std::string(DataManager::SDBNO) + "DB_FullLoveTime", static_cast<int>(now + 5 * 1800));
    }
    const CommandRun none = RunHexpop("sim --level 1 --profile " + spent);
    EXPECT_EQ(none.code, 2) << none.out;
    EXPECT_NE(none.err.find("no life left"), std::string::npos) << none.err;
    EXPECT_EQ(none.out, "");
    const CommandRun noneBot = RunHexpop("autoplay --level 1 --profile " + spent);
    EXPECT_EQ(noneBot.code, 1);
    EXPECT_NE(noneBot.out.find("no life left"), std::string::npos) << noneBot.out;
    EXPECT_EQ(Lives(spent), 0);
}

// The game's debug lines go to the log file; standard error, which tools read, carries only
// warnings, errors and the command's own lines. The bot's game is played again through sim.
TEST_F(HeadlessCommand, TheGamesChatterGoesToTheLogFile) {
    const auto debug = [](const std::string& l) {
        return l.rfind("error: ", 0) != 0 && l.rfind("warning: ", 0) != 0 && l.rfind("hexpop ", 0) != 0;
    };
    const std::string log = Path("run.log");
    auto check = [&](const std::string& command) {
        fs::remove(log);
        const CommandRun r = RunHexpop(command + " --log " + log);
        EXPECT_EQ(r.code, 0) << command << ": " << r.err;
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        const std::vector<std::string> logged = Lines(text.str());
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), debug))
            << command << ": the log has no chatter";
        for (const std::string& l : Lines(r.err)) EXPECT_FALSE(debug(l)) << command << ": " << l;
        return r;
    };
    const CommandRun bot = check("autoplay --level 25 --script");
    const std::string script = Path("game.txt");
    std::ofstream(script) << nlohmann::json::parse(bot.out)["script"].get<std::string>();
    check("sim --level 25 --script " + script);
}

}  // namespace
}  // namespace hexpop::test
