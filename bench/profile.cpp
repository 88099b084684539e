/*
 * Times two jobs on a throwaway profile database in the temp directory: the bookkeeping after a
 * won level, and the listing of a large profile. Each benchmark function first builds a
 * BenchProfile, which sets up the shared singletons that the timed code then reaches through
 * Instance(). Its destructor resets them, so every call of a benchmark starts from an empty
 * profile.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/ProfileReport.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/profile/UserManager.h"
#include "game/rules/MapLayout.h"

namespace fs = std::filesystem;
using namespace hexpop;

namespace {

struct BenchProfile {
    fs::path dir = fs::temp_directory_path() / ("hexpop-bench-profile-" + std::to_string(getpid()));
    BenchProfile() {
        // Clears what an earlier process with the same id may have left, so no old keys are read.
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::Resources::SetRoot(HEXPOP_CONTENT_DIR);
        TestScript::Instance().Open((dir / "profile.db").string());
        DataManager& dm = DataManager::Instance();
        dm.dDataUserLevel = dm.LoadData(DataManager::path, "UserLevelManager");
        MapLayout::Build(dm);
        InitGame::netTime = "20260101";
    }
    ~BenchProfile() {
        // The singletons go first, while the directory holding the opened profile still exists.
        // The error_code overload keeps a failed delete from throwing out of the destructor.
        eng::SingletonRegistry::ResetAll();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The profile side of a won level: the day's win counter, the adaptive score, the life given
// back, and the level record with its counters and the map advance.
void BM_WinBookkeeping(benchmark::State& state) {
    BenchProfile profile;
    std::vector<double> us;
    int n = 0;
    for (auto _ : state) {
        // Cycles through levels 1 to 600: n = 0 gives level 1 with score 1000, and n = 600 gives
        // level 1 again with 1600, so later passes rewrite records with higher scores.
        const int level = n % 600 + 1;
        const auto t0 = std::chrono::steady_clock::now();
        TestScript::Operation([&] {
            UserManager::Instance().SetPassTask("PassLevel", 1);
            UserLevelManager::Instance().GameWin();
            LevelManager::Instance().AddLove(1);
            UserManager::Instance().SetLevelStarAndScore(level, 1 + n % 3, 1000 + n);
        });
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        ++n;
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    // With 200 samples this reads index 198 of the sorted times.
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}
BENCHMARK(BM_WinBookkeeping);

// `profile show` of a profile with 5,000 keys: reading every key and formatting the listing.
void BM_ProfileShow5000Keys(benchmark::State& state) {
    BenchProfile profile;
    eng::Prefs& prefs = TestScript::Instance().Prefs();
    {
        // One transaction spares the 5,000 writes a commit each.
        eng::Prefs::Transaction t(prefs);
        for (int i = 0; i < 5000; ++i) {
            const std::string k = "168DB_Key_" + std::to_string(i);
            switch (i % 3) {
                case 0:
                    prefs.SetInt(k, i);
                    break;
                case 1:
                    prefs.SetFloat(k, i * 0.25f);
                    break;
                default:
                    prefs.SetString(k, "1767225600,1767229200");
                    break;
            }
        }
        t.Commit();
    }
    for (auto _ : state) {
        std::ostringstream out;
        ProfileReport::Show(prefs, out);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_ProfileShow5000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
