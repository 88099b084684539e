/*
 * Starts the game binary named by HEXPOP_BINARY from a shell and judges it from outside, by exit
 * code, printed text, screenshots and the profile it leaves behind. Hexpop() runs one command line
 * to its end and returns the code with the text. The PlayCommand fixture adds a temporary
 * directory and a ready profile option, which runs of one test can share. The expected codes tell
 * a refused argument or content folder (2) from a run that fails on its way (1).
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Prefs.h"
#include "engine/core/Sprite.h"

namespace fs = std::filesystem;

namespace {

struct CmdResult {
    int code;
    std::string out;
};

CmdResult Hexpop(const std::string& args) {
    // No display: the program must not need one for --headless or --screenshot.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy " +
                            std::string(std::getenv("HEXPOP_BINARY")) + " " + args + " 2>&1";
    // popen hands the line to a shell, so spaces in args separate options and quotes in args group
    // words. The 2>&1 at the end merges both streams, so tests search one string for reports and
    // errors alike.
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    // A status without a normal exit, such as death by a signal, becomes -1, which matches none of
    // the codes the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class PlayCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        // Within one process TearDown empties it again before the next test.
        dir_ = fs::temp_directory_path() / ("hexpop-play-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // The leading space lets tests append this straight after their last option.
        profile_ = " --profile " + (dir_ / "profile.db").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string profile_;
};

TEST_F(PlayCommand, BadOptionsGetOneLineAndExitCodeTwo) {
    for (const char* args :
         {"--bogus", "--frames -3", "--frames x", "--window 450", "--window 0x800", "--window 450x800x2",
          "--renderer vulkan", "--seed", "--headless extra", "--edition china", "--clock tomorrow",
          "--clock 2026-02-30T08:00", "--clock 2026-03-01T08:00+8"}) {
        const CmdResult r = Hexpop(args);
        EXPECT_EQ(r.code, 2) << args << ": " << r.out;
        // Exactly one newline means the message is a single finished line, with no usage text
        // after it.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(r.out.rfind("hexpop: ", 0), 0u) << r.out;
    }
}

TEST_F(PlayCommand, HelpAndVersion) {
    const CmdResult help = Hexpop("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* opt :
         {"--headless", "--frames", "--screenshot", "--seed", "--content", "--profile", "--window"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
    const CmdResult v = Hexpop("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out.rfind("hexpop ", 0), 0u);
}

TEST_F(PlayCommand, HeadlessRunsTheFramesAndWritesTheScreenshotWithoutADisplay) {
    EXPECT_EQ(Hexpop("--headless --frames 30 --seed 7" + profile_).code, 0);
    const std::string shot = (dir_ / "boot.png").string();
    // This is the second run on the same profile, so it also covers a start on a profile that
    // already exists.
    const CmdResult r = Hexpop("--headless --frames 150 --window 90x160 --screenshot " + shot + profile_);
    ASSERT_EQ(r.code, 0) << r.out;
    int w = 0, h = 0;
    ASSERT_TRUE(eng::ReadPngSize(shot, w, h));
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 160);
    // Without --headless and without a display the screenshot is drawn off-screen.
    const std::string shot2 = (dir_ / "boot2.png").string();
    const CmdResult r2 = Hexpop("--frames 2 --window 90x160 --screenshot " + shot2 + profile_);
    EXPECT_EQ(r2.code, 0) << r2.out;
    EXPECT_TRUE(fs::exists(shot2));
}

TEST_F(PlayCommand, FailuresNameWhatIsWrong) {
    // The content folder never gets created, and the message has to repeat its name.
    const CmdResult content =
        Hexpop("--headless --frames 1 --content " + (dir_ / "nothing").string() + profile_);
    EXPECT_EQ(content.code, 2);
    EXPECT_NE(content.out.find("nothing"), std::string::npos) << content.out;
    const CmdResult shot =
        Hexpop("--headless --frames 1 --screenshot " + (dir_ / "no/such/dir/x.png").string() + profile_);
    EXPECT_EQ(shot.code, 1);
    EXPECT_NE(shot.out.find("no/such/dir/x.png"), std::string::npos) << shot.out;
    // A directory standing where the profile file should be makes opening fail for every user,
    // root included, which file permissions would not.
    fs::create_directories(dir_ / "dir.db");
    const CmdResult prof = Hexpop("--headless --frames 1 --profile " + (dir_ / "dir.db").string());
    EXPECT_EQ(prof.code, 1);
    EXPECT_NE(prof.out.find("dir.db"), std::string::npos) << prof.out;
}

TEST_F(PlayCommand, LevelOptionShowsTheBoardOfALevel) {
    const std::string shot = (dir_ / "l18.png").string();
    const CmdResult r = Hexpop("--level 18 --headless --frames 240 --seed 1 --screenshot " + shot + profile_);
    ASSERT_EQ(r.code, 0) << r.out;
    // Exit code 0 alone is not enough here: an error that was printed but did not stop the run
    // fails the test too.
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
    int w = 0, h = 0;
    ASSERT_TRUE(eng::ReadPngSize(shot, w, h));
    // No --window was given, so this is the default picture size.
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);
    // A level without a document is reported with the file, and the run fails.
    const CmdResult missing = Hexpop("--level 9999 --headless --frames 5" + profile_);
    EXPECT_EQ(missing.code, 1) << missing.out;
    EXPECT_NE(missing.out.find("hexpop: level 9999:"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find("Level_9999_1"), std::string::npos) << missing.out;
    // Level 0 is refused as a bad argument (2), while 9999 is accepted as a number and fails when
    // its document is looked for (1).
    EXPECT_EQ(Hexpop("--level 0 --headless --frames 1" + profile_).code, 2);
}

// A level that cannot be built takes the run to the level list (the boot prepares the profile on
// the way), spends no life, and the run still reports the fault and fails.
TEST_F(PlayCommand, MissingLevelGoesToTheListAndCostsNoLife) {
    const std::string file = (dir_ / "missing.db").string();
    const CmdResult r = Hexpop("--level 9998 --headless --frames 240 --profile " + file);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("hexpop: level 9998:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Level_9998_1"), std::string::npos) << r.out;
    eng::Prefs p(file);
    // The default of -1 tells a profile the boot never prepared from one with lives. A life spent
    // on the failed level would show as 4.
    EXPECT_EQ(p.GetInt("168DB_LoveCount", -1), 5) << "the boot ran and no life was spent";
}

// --clock: the game's clock starts at the moment given and runs on; the boot's first-start time
// is that moment (a zone given, or the local time of the machine).
TEST_F(PlayCommand, TheClockOptionStartsTheGamesClockThere) {
    struct Case {
        const char* clock;
        // The expected value cannot be a constant for a reading without a zone, because it depends
        // on the machine's time zone. 0 marks that case and mktime works it out below.
        int64_t expected;  // 0: the local reading of 2026-03-01 08:00:00
    };
    // The first two cases are one moment written in two zones: 16:00 at +08:00 is 08:00 UTC, so
    // both expect 1772352000.
    for (const Case c : {Case{"2026-03-01T08:00:00Z", 1772352000}, Case{"2026-03-01T16:00+08:00", 1772352000},
                         Case{"2026-03-01 08:00:00", 0}}) {
        const std::string file = (dir_ / "clock.db").string();
        // Each case needs a first start. On a kept profile the time stored by the case before
        // could be read instead.
        fs::remove(file);
        const CmdResult r =
            Hexpop(std::string("--headless --frames 60 --clock \"") + c.clock + "\" --profile " + file);
        ASSERT_EQ(r.code, 0) << c.clock << ": " << r.out;
        std::tm local{};
        // tm counts years from 1900 and months from 0, so 126 and 2 stand for March 2026. An isdst
        // of -1 leaves it to mktime to decide whether summer time applies.
        local.tm_year = 126, local.tm_mon = 2, local.tm_mday = 1, local.tm_hour = 8, local.tm_isdst = -1;
        const int64_t expected = c.expected ? c.expected : static_cast<int64_t>(std::mktime(&local));
        eng::Prefs p(file);
        const int64_t first = p.GetInt("168DB_24hRewardTime", 0);
        EXPECT_GE(first, expected) << c.clock;
        // The clock runs on from the given moment, so the stored time may lie a little after it.
        // Five seconds allow for a slow start.
        EXPECT_LE(first, expected + 5) << c.clock;
    }
}

}  // namespace
