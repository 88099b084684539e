#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

struct BenchDir {
    fs::path path = fs::temp_directory_path() / ("hexpop-bench-prefs-" + std::to_string(getpid()));
    BenchDir() { fs::create_directories(path); }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string FreshFile(const char* name) {
    static BenchDir bench;
    const fs::path& dir = bench.path;
    const fs::path f = dir / name;
    fs::remove(f);
    fs::remove(f.string() + "-wal");
    fs::remove(f.string() + "-shm");
    return f.string();
}

// Reports the median and the 99th percentile of the single calls, which the mean hides
// (a WAL checkpoint every thousand pages costs far more than an ordinary commit).
template <class Op>
void TimeEach(benchmark::State& state, Op op) {
    std::vector<double> us;
    us.reserve(1 << 20);
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        op(n++);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
}

// One write to a key that exists: the common case (a balance, a counter).
void BM_PrefsWriteExistingKey(benchmark::State& state) {
    eng::Prefs p(FreshFile("write-existing.db"));
    for (int i = 0; i < 5000; ++i) p.SetInt("168DB_LevelScore_" + std::to_string(i), i);
    TimeEach(state, [&](int64_t n) { p.SetInt("168DB_GOLD", static_cast<int32_t>(n)); });
}
BENCHMARK(BM_PrefsWriteExistingKey);

// One write of a new key into a profile of 5,000 keys.
void BM_PrefsWriteNewKey(benchmark::State& state) {
    eng::Prefs p(FreshFile("write-new.db"));
    for (int i = 0; i < 5000; ++i) p.SetInt("168DB_LevelScore_" + std::to_string(i), i);
    TimeEach(state, [&](int64_t n) { p.SetString("168DB_TaskCount" + std::to_string(n), "20260101"); });
}
BENCHMARK(BM_PrefsWriteNewKey);

void BM_PrefsRead(benchmark::State& state) {
    eng::Prefs p(FreshFile("read.db"));
    for (int i = 0; i < 5000; ++i) p.SetInt("168DB_LevelScore_" + std::to_string(i), i);
    int64_t sum = 0;
    TimeEach(state, [&](int64_t n) { sum += p.GetInt("168DB_LevelScore_" + std::to_string(n % 5000)); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PrefsRead);

}  // namespace
