#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

// The default log is shared by every run without a profile: it appends while small and is moved
// aside once it has outgrown its bound, so it never grows without end.
TEST(LogFileTest, AppendsWhileSmallAndMovesAnOutgrownFileAside) {
    const fs::path dir = fs::temp_directory_path() / ("hexpop-logfile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "hexpop.log";

    ASSERT_TRUE(eng::Log::OpenFile(log.string()));
    eng::Log::Warning("first run");
    eng::Log::CloseFile();
    ASSERT_TRUE(eng::Log::OpenFile(log.string()));
    eng::Log::Warning("second run");
    eng::Log::CloseFile();
    EXPECT_EQ(Read(log), "warning: first run\nwarning: second run\n");
    EXPECT_FALSE(fs::exists(dir / "hexpop.log.1"));

    {
        std::ofstream big(log, std::ios::app);
        big << std::string(static_cast<size_t>(eng::Log::kMaxFileBytes), 'x');
    }
    const auto oldSize = fs::file_size(log);
    ASSERT_TRUE(eng::Log::OpenFile(log.string()));
    eng::Log::Warning("third run");
    eng::Log::CloseFile();
    EXPECT_EQ(Read(log), "warning: third run\n");
    EXPECT_EQ(fs::file_size(dir / "hexpop.log.1"), oldSize);

    fs::remove_all(dir);
}
