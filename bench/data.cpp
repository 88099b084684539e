// Level loading: LoadLevelData on a full 150-row level document (every valid cell filled, with
// overlays and underlays on some), from the packaged file; and the table reader on "Bubble".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "game/data/DataManager.h"
#include "game/data/LevelDocument.h"
#include "game/data/LevelManager.h"
#include "game/data/TableReader.h"
#include "game/profile/TestScript.h"

namespace {

constexpr int kLevel = 77;

// Fills a fixed pattern, so each run measures the same text. Even rows hold 11 cells and odd rows
// 10, which gives 75 * 11 + 75 * 10 = 1,575 bubbles.
std::string FullLevelText() {
    using nlohmann::json;
    const char* keys[] = {"A", "B", "C", "D", "E", "AJ", "Stone", "GD"};
    json bubble = json::array(), sub = json::array(), down = json::array();
    for (int r = 0; r < 150; ++r) {
        for (int c = 0; c < 11 - (r % 2); ++c) {
            bubble.push_back({{"key", keys[(r * 7 + c * 3) % 8]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
            if ((r + c) % 9 == 0) sub.push_back({{"key", "S"}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
            // Row 0 and column 0 give a product of 0 and so never get an underlay; row 2, column 9
            // does, as 18 % 13 = 5.
            if ((r * c) % 13 == 5) down.push_back({{"key", "MF1"}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
        }
    }
    json doc = {{"BallNumber", 40},
                {"Star", {{"star1", 5000}, {"star2", 40000}, {"star3", 90000}}},
                {"ReadyBubble", {{"R1", 1}, {"R2", 2}, {"R3", 0}, {"R4", 0}}},
                {"Gang", {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 0}}},
                {"LevelType", {{"Type", 1}, {"Number", 20}}},
                {"ObjChance", json::array({{{"Key", "A"}, {"P", "25"}},
                                           {{"Key", "B"}, {"P", "25"}},
                                           {{"Key", "C"}, {"P", "25"}},
                                           {{"Key", "D"}, {"P", "25"}}})},
                {"bubble", bubble},
                {"sub", sub},
                {"jysub", json::array()},
                {"down", down}};
    // The shipped layout: one cell per line, here with CRLF endings as an editor may leave them.
    std::string out = "{\r\n";
    // The keys are listed by hand because nlohmann::json sorts object keys by name: dumping doc
    // whole would mix the cell lists in among these fields.
    for (const char* k : {"BallNumber", "Star", "ReadyBubble", "Gang", "LevelType", "ObjChance"}) {
        out += "  \"" + std::string(k) + "\": " + doc[k].dump() + ",\r\n";
    }
    const char* lists[] = {"bubble", "sub", "jysub", "down"};
    for (int l = 0; l < 4; ++l) {
        out += "  \"" + std::string(lists[l]) + "\": [";
        const json& cells = doc[lists[l]];
        // The separator goes before each record and the first gets only the line break, so no
        // comma trails the last one. An empty list such as jysub closes on the same line as [].
        for (size_t k = 0; k < cells.size(); ++k) out += (k ? ",\r\n    " : "\r\n    ") + cells[k].dump();
        out += cells.empty() ? "]" : "\r\n  ]";
        out += l < 3 ? ",\r\n" : "\r\n";
    }
    return out + "}\r\n";
}

struct Content {
    Content() {
        dir = (std::filesystem::temp_directory_path() / "hexpop-bench-data").string();
        std::filesystem::create_directories(dir + "/Data/level");
        text = FullLevelText();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a benchmark loads it. Binary mode keeps the CRLF endings where text mode would translate
        // them.
        std::ofstream(dir + "/Data/level/Level_" + std::to_string(kLevel) + ".txt", std::ios::binary) << text;
        eng::Resources::SetRoot(dir);
        eng::Log::MuteStderr(true);
        // Drops the profile an earlier run left in this fixed directory, so Open starts without
        // it.
        std::filesystem::remove(dir + "/profile.db");
        hexpop::TestScript::Instance().Open(dir + "/profile.db");
    }
    std::string dir;
    std::string text;
};

// The set-up runs once, on the first call from whichever benchmark needs it; later calls reuse the
// same file and text.
Content& Shared() {
    static Content c;
    return c;
}

void BM_LoadLevelData_Full150Rows(benchmark::State& state) {
    Shared();
    eng::Random::SeedAll(1);
    hexpop::LevelManager& lm = hexpop::LevelManager::Instance();
    for (auto _ : state) {
        lm.LoadLevelData(kLevel);
        if (!lm.bLoadOver) state.SkipWithError(lm.sLoadError.c_str());
        benchmark::DoNotOptimize(lm.LTbubble.data());
    }
    state.counters["cells"] = static_cast<double>(lm.LTbubble.size());
    state.counters["bytes"] = static_cast<double>(Shared().text.size());
}
BENCHMARK(BM_LoadLevelData_Full150Rows)->Unit(benchmark::kMicrosecond);

void BM_LevelDocumentParse_Full150Rows(benchmark::State& state) {
    // Parses the text held in memory, so the file read and the filling of LevelManager that
    // LoadLevelData includes stay out of this figure.
    const std::string& text = Shared().text;
    for (auto _ : state) benchmark::DoNotOptimize(hexpop::LevelDocument::Parse(text, "bench"));
}
BENCHMARK(BM_LevelDocumentParse_Full150Rows)->Unit(benchmark::kMicrosecond);

void BM_TableReader_Bubble(benchmark::State& state) {
    // Takes the full path of the shipped content, as the root set up for the level benchmarks
    // holds no table. Reading before the loop leaves only parsing in the timing.
    const std::string text =
        eng::Resources::ReadFile(std::string(HEXPOP_CONTENT_DIR) + "/Data/Bubble.txt").value_or("");
    for (auto _ : state) benchmark::DoNotOptimize(hexpop::TableReader::Parse("Bubble", text, "Data/Bubble"));
}
BENCHMARK(BM_TableReader_Bubble)->Unit(benchmark::kMicrosecond);

}  // namespace
