#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HexpopCommand.h"

namespace hexpop::test {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (const char c : text) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

class AutoplayReport : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hexpop-report-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    CommandRun Autoplay(const std::string& args) const {
        return RunHexpop("autoplay --content " + std::string(std::getenv("HEXPOP_CONTENT")) + " " + args);
    }
    fs::path dir_;
};

// A small sweep on worker processes: the CSV has a row per level with both players' columns,
// the page stands alone (inline SVG, no script, nothing fetched), every game is in games.jsonl,
// and the same games give the same report.
TEST_F(AutoplayReport, WritesARowPerLevelAndAPageThatStandsAlone) {
    const std::string args = "--levels 1-2,80001 --seeds 2 --mode win,human --jobs 3 --report ";
    const CommandRun r = Autoplay(args + (dir_ / "a").string());
    ASSERT_TRUE(r.code == 0 || r.code == 1) << r.out << r.err;
    EXPECT_NE(r.out.find("12 games on 3 levels"), std::string::npos) << r.out;

    const std::vector<std::string> rows = Split(Slurp(dir_ / "a" / "levels.csv"), '\n');
    ASSERT_EQ(rows.size(), 4u) << "a header and a row per level";
    const std::vector<std::string> header = Split(rows[0], ',');
    ASSERT_GE(header.size(), 5u);
    EXPECT_EQ(header[0], "level");
    EXPECT_EQ(header.back(), "marks");
    const auto column = [&](const std::string& name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    for (const char* c :
         {"win_pass_rate", "human_pass_rate", "human_stars", "human_shots_left", "budget", "map"})
        EXPECT_LT(column(c), header.size()) << c;
    const char* levels[] = {"1", "2", "80001"};
    const char* kinds[] = {"map", "map", "boss"};
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Split(rows[i] + ",", ',');
        ASSERT_GE(cells.size(), header.size() - 1) << rows[i];
        EXPECT_EQ(cells[0], levels[i - 1]);
        EXPECT_EQ(cells[column("kind")], kinds[i - 1]);
        EXPECT_EQ(cells[column("win_games")], "2") << rows[i];
        EXPECT_EQ(cells[column("human_games")], "2") << rows[i];
        EXPECT_NE(cells[column("budget")], "0") << rows[i];
    }

    const std::string page = Slurp(dir_ / "a" / "index.html");
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("casual player"), std::string::npos);
    for (const char* fetch : {"<script", "<link", "<img", "<iframe", "@import", "url(", "src="})
        EXPECT_EQ(page.find(fetch), std::string::npos) << fetch;
    // The only address is the SVG namespace, which names and fetches nothing; links stay on the
    // page or go to the CSV beside it.
    const std::regex address("https?://[^\"' ]*");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), address); it != std::sregex_iterator();
         ++it)
        EXPECT_EQ(it->str(), "http://www.w3.org/2000/svg");
    const std::regex href("href=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it) {
        const std::string to = (*it)[1];
        EXPECT_TRUE(to == "levels.csv" || to.rfind("#level-", 0) == 0) << to;
    }
    EXPECT_EQ(Split(Slurp(dir_ / "a" / "games.jsonl"), '\n').size(), 12u);

    const CommandRun again = Autoplay(args + (dir_ / "b").string());
    EXPECT_EQ(again.code, r.code);
    EXPECT_EQ(Slurp(dir_ / "b" / "levels.csv"), Slurp(dir_ / "a" / "levels.csv"));
    EXPECT_EQ(Slurp(dir_ / "b" / "index.html"), page);
}

// Bad input stops the run before any game, with one line that names what is wrong.
TEST_F(AutoplayReport, BadInputIsAnErrorNamingIt) {
    std::ofstream(dir_ / "file") << "not a folder\n";
    const std::string report = " --report " + (dir_ / "r").string();
    const struct {
        std::string args, named;
    } cases[] = {
        {"--levels 5-3" + report, "--levels"},
        {"--levels 1-2,x" + report, "--levels"},
        {"--levels 1,9990-9991" + report, "9990-9991"},
        {"--level 1 --mode win,draw" + report, "'draw'"},
        {"--level 1 --report " + (dir_ / "file" / "r").string(), (dir_ / "file" / "r").string()},
        {"--levels 1-2 --jobs 2 --profile " + (dir_ / "p.db").string(), "--jobs"},
    };
    for (const auto& c : cases) {
        const CommandRun r = Autoplay(c.args);
        EXPECT_EQ(r.code, 2) << c.args << ": " << r.out << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
    EXPECT_FALSE(fs::exists(dir_ / "r" / "levels.csv"));
}

// The worker processes of a sweep with these words in their command line whose first seed is in
// [seedFrom, seedTo].
// The parent of a process (0 when it is gone).
pid_t ParentOf(pid_t pid) {
    const std::string stat = Slurp(fs::path("/proc") / std::to_string(pid) / "stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    int ppid = 0;
    char state = 0;
    return std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 ? ppid : 0;
}

// A process started (through any number of others) by this one: the same test running in another
// process at the same time (each case alone and the whole program) has workers of its own.
bool StartedByThisTest(pid_t pid) {
    for (int depth = 0; depth < 8 && pid > 1; ++depth) {
        pid = ParentOf(pid);
        if (pid == getpid()) return true;
    }
    return false;
}

std::vector<pid_t> Workers(const std::vector<std::string>& words, int seedFrom, int seedTo) {
    std::vector<pid_t> out;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (!StartedByThisTest(static_cast<pid_t>(std::stoi(name)))) continue;
        const std::vector<std::string> args = Split(Slurp(entry.path() / "cmdline"), '\0');
        bool all = true;
        for (const std::string& w : words) all = all && std::find(args.begin(), args.end(), w) != args.end();
        const auto seed = std::find(args.begin(), args.end(), "--seed");
        if (!all || seed == args.end() || seed + 1 == args.end()) continue;
        const int first = std::atoi((seed + 1)->c_str());
        if (first >= seedFrom && first <= seedTo) out.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return out;
}

// A worker that dies costs the game it was playing, which gets a fault line naming the signal,
// and nothing else: the rest of its batch is played by a new worker and every game's line comes
// out once, in order.
TEST_F(AutoplayReport, AWorkerThatDiesCostsOneGame) {
    constexpr int kSeeds = 40;
    constexpr int kFirstSeed = 7001;
    const std::string cmd = "'" + std::string(std::getenv("HEXPOP_BINARY")) + "' autoplay --content " +
                            std::getenv("HEXPOP_CONTENT") + " --levels 29-30 --mode human --jobs 2 --seed " +
                            std::to_string(kFirstSeed) + " --seeds " + std::to_string(kSeeds) +
                            " 2>/dev/null";
    FILE* run = popen(cmd.c_str(), "r");
    ASSERT_NE(run, nullptr);
    bool killed = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!killed && std::chrono::steady_clock::now() < until) {
        for (const pid_t pid : Workers({"autoplay", "--level", "30", "--mode", "human", "--jobs", "1"},
                                       kFirstSeed, kFirstSeed + kSeeds - 1)) {
            killed = kill(pid, SIGSEGV) == 0;
            if (killed) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::string out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, run)) > 0;) out.append(buf, n);
    pclose(run);
    ASSERT_TRUE(killed) << "no worker of level 30 was seen";
    const std::vector<std::string> lines = Split(out, '\n');
    ASSERT_EQ(lines.size(), 2u * kSeeds) << out;
    int faults = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto j = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(j["level"], i < kSeeds ? 29 : 30) << lines[i];
        EXPECT_EQ(j["seed"], kFirstSeed + static_cast<int>(i % kSeeds)) << lines[i];
        if (j["fault"].is_string()) {
            ++faults;
            EXPECT_NE(j["fault"].get<std::string>().find("signal 11"), std::string::npos) << lines[i];
            EXPECT_EQ(j["level"], 30);
        }
    }
    EXPECT_EQ(faults, 1) << out;
}

}  // namespace
}  // namespace hexpop::test
