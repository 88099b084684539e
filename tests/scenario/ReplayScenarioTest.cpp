/*
 * Runs the game binary once for each recorded replay and expects a clean exit and a
 * matching-checksum message. The list of recordings is read from the source tree when the tests
 * are registered, so the environment variables must be set before the program starts.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> RecordedReplays() {
    std::vector<std::string> out;
    const fs::path dir = fs::path(std::getenv("HEXPOP_SOURCE_DIR")) / "tests" / "replays";
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".replay") out.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting keeps the test order stable.
    std::sort(out.begin(), out.end());
    return out;
}

class ReplayFiles : public ::testing::TestWithParam<std::string> {};

// A recorded game, played back headless, gives the recorded board at every checksum.
TEST_P(ReplayFiles, PlayBackFrameForFrame) {
    const fs::path file = fs::path(std::getenv("HEXPOP_SOURCE_DIR")) / "tests" / "replays" / GetParam();
    // Standard error is merged in so that a failure shows the program's own messages.
    const std::string cmd = std::string(std::getenv("HEXPOP_BINARY")) + " replay --headless --content " +
                            std::getenv("HEXPOP_CONTENT") + " " + file.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << out;
    EXPECT_NE(out.find("checksums match"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Recorded, ReplayFiles, ::testing::ValuesIn(RecordedReplays()), [](const auto& i) {
    // Drops the 7 characters of ".replay" and replaces what GoogleTest does not allow in a name:
    // "a-b.replay" becomes "a_b".
    std::string name = i.param.substr(0, i.param.size() - 7);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
