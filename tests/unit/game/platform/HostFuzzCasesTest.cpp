/*
 * Replays the stored fuzz inputs as an ordinary test, so a regression on a kept input shows up
 * without running the fuzzer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/HostFuzzBody.h"

namespace fs = std::filesystem;

namespace {

// Every input the fuzzer kept (seeds and the crashes it found) runs through the same body.
TEST(HostFuzzCases, EveryKeptInputParsesWithoutBreakingAPromise) {
    const char* source = std::getenv("HEXPOP_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "HEXPOP_SOURCE_DIR is not set";
    const fs::path root = fs::path(source) / "tests" / "fuzz";
    int n = 0;
    for (const char* dir : {"host_seeds", "host_cases"}) {
        // A missing directory is passed over; the count at the end fails the test if neither
        // directory gave an input.
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& e : fs::directory_iterator(root / dir)) {
            if (!e.is_regular_file() || e.path().filename() == "README") continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            // Names the input file in a failure reported from inside the shared body.
            SCOPED_TRACE(e.path().string());
            hexpop::fuzz::HostReports(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++n;
        }
    }
    EXPECT_GT(n, 0) << "no seeds found under " << root;
}

}  // namespace
