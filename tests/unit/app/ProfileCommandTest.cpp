/*
 * Runs the game binary and checks what ends up in a profile, both for the profile subcommands and
 * for host reports fed to a play run from a script. A test either fills the profile through
 * eng::Prefs or writes a script of JSON lines, starts the program with Hexpop(), and reads the
 * result back with `profile show`. Keys() turns that listing into a map where single values
 * matter. The order counts: the program has to exit before its profile is listed, and a second run
 * on the same file sees what the first one stored.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Prefs.h"

namespace fs = std::filesystem;

namespace {

struct CmdResult {
    int code;
    std::string out;
};

// Runs one command line through the shell and waits for it to end. Standard error is merged into
// the text, so reports and errors are searched together.
CmdResult Hexpop(const std::string& args) {
    const std::string cmd = std::string(std::getenv("HEXPOP_BINARY")) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    // An end without a normal exit gives -1, which none of the tests expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ProfileCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hexpop-profilecmd-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // Only the path is made here. The file appears when a test or the program first writes it,
        // so a test can also start with no profile.
        file_ = (dir_ / "profile.db").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string file_;
};

TEST_F(ProfileCommand, ShowListsEveryKeySortedWithTypeAndValue) {
    {
        // The inner block closes this Prefs before the program opens the same file.
        eng::Prefs p(file_);
        // The keys are written out of order on purpose of the check: the listing must sort them by
        // byte, digits before capitals before small letters, so \"tab\\tkey\" comes last.
        p.SetInt("168DB_GOLD", 120);
        // 6.5 is exact in binary, so the printed text has no rounding digits.
        p.SetFloat("168DB_PayGOLDCount", 6.5f);
        p.SetString("168DB_Skill_Count_Time_2", "1767312000,1767315600");
        p.SetString("168DB_Language", "");
        p.SetInt("SoundOn", 1);
        // A raw tab or line break would split a row of the listing, which is one line per key with
        // tabs between the fields. Such a key is therefore expected in quotes with escapes, while
        // plain keys stay bare.
        p.SetString("tab\tkey", "line\nbreak");
    }
    const CmdResult r = Hexpop("profile show --profile " + file_);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out,
              "168DB_GOLD\tint\t120\n"
              "168DB_Language\tstring\t\"\"\n"
              "168DB_PayGOLDCount\tfloat\t6.5\n"
              "168DB_Skill_Count_Time_2\tstring\t\"1767312000,1767315600\"\n"
              "SoundOn\tint\t1\n"
              "\"tab\\tkey\"\tstring\t\"line\\nbreak\"\n");
}

TEST_F(ProfileCommand, CheckPassesASoundProfileAndFailsABrokenOneWithoutTouchingIt) {
    // The temporary Prefs is destroyed at the end of this statement, so the file is closed before
    // the check and before it is overwritten below.
    eng::Prefs(file_).SetInt("168DB_GB", 5);
    CmdResult r = Hexpop("profile check --profile " + file_);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("ok: " + file_ + " (1 keys)"), std::string::npos) << r.out;

    std::ofstream(file_, std::ios::trunc) << "not a database at all";
    // The side files belong to the sound database that was just overwritten. Left in place, they
    // could influence how the broken file is read, and they would upset the count of directory
    // entries below. Removing one that does not exist is no error.
    fs::remove(file_ + "-wal");
    fs::remove(file_ + "-shm");
    r = Hexpop("profile check --profile " + file_);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find(file_), std::string::npos) << r.out;
    std::ifstream in(file_);
    // The bytes must be the same after the check: a broken profile is reported, not repaired or
    // replaced.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a database at all");
    // One entry means the broken file is alone in the directory, with no backup copy and no new
    // database beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "nothing moved aside";
}

TEST_F(ProfileCommand, MissingProfileAndBadUsage) {
    EXPECT_EQ(Hexpop("profile show --profile " + file_).code, 1);
    // Showing a profile that does not exist must not create an empty one.
    EXPECT_FALSE(fs::exists(file_));
    // Bad usage gives 2, a profile that cannot be read gives 1.
    EXPECT_EQ(Hexpop("profile").code, 2);
    EXPECT_EQ(Hexpop("profile show --bogus").code, 2);
}

TEST_F(ProfileCommand, HostScriptReportsOfAPlayRunReachTheProfile) {
    const std::string script = (dir_ / "host.jsonl").string();
    // Each line of the script is one call with its arguments. The frame is optional: the second
    // and third calls name none and are still expected to arrive within the five frames.
    std::ofstream(script) << R"({"op": "SetLevelBubble", "args": ["12,30|13,28"], "frame": 2})"
                             "\n"
                             R"({"op": "SetLevelBubble", "args": ["14;9"]})"
                             "\n"
                             R"({"op": "SetOppoAdState", "args": ["35"]})"
                             "\n";
    const CmdResult run =
        Hexpop("--headless --frames 5 --host auto --host-script " + script + " --profile " + file_);
    EXPECT_EQ(run.code, 0) << run.out;
    // \"14;9\" lacks the comma between level and value. The item is reported with its number and
    // text, yet the run still ends with 0.
    EXPECT_NE(run.out.find("SetLevelBubble: item 1 \"14;9\""), std::string::npos) << run.out;
    const CmdResult show = Hexpop("profile show --profile " + file_);
    // \"12,30|13,28\" holds two items split at the bar: level 12 gets 30 and level 13 gets 28.
    // Sorting puts the two rows next to each other, so one search covers both.
    EXPECT_NE(show.out.find("168DB_Level12\tint\t30\n168DB_Level13\tint\t28\n"), std::string::npos)
        << show.out;
    EXPECT_NE(show.out.find("168DB_boppoAd\tint\t35\n"), std::string::npos) << show.out;
    // The refused item must leave no key at all, not even one with a zero.
    EXPECT_EQ(show.out.find("168DB_Level14"), std::string::npos) << show.out;

    // An unknown host mode and a script file that does not exist are both bad usage, so the run is
    // refused with 2.
    EXPECT_EQ(Hexpop("--headless --frames 1 --host maybe --profile " + file_).code, 2);
    EXPECT_EQ(Hexpop("--headless --frames 1 --host-script " + (dir_ / "none.jsonl").string() + " --profile " +
                     file_)
                  .code,
              2);
}

TEST_F(ProfileCommand, APurchaseAndTheServerDateDrivenThroughAHostScript) {
    const std::string script = (dir_ / "buy.jsonl").string();
    // 1772668800 is 2026-03-05 00:00 UTC, which is where the day in the key 168PayDay20260305
    // comes from. It is scripted for frame 1 so that the date is known before the purchase of
    // frame 2.
    std::ofstream(script) << R"({"op": "InitTimeChina", "args": ["1772668800"], "frame": 1})"
                             "\n"
                             R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-a"], "frame": 2})"
                             "\n"
                             R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-a"], "frame": 3})"
                             "\n";
    const CmdResult run =
        Hexpop("--headless --level 1 --frames 6 --host-script " + script + " --profile " + file_);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("transaction already credited"), std::string::npos) << run.out;
    const CmdResult show = Hexpop("profile show --profile " + file_);
    // One purchase is worth 60, so crediting the repeated transaction as well would show 120.
    EXPECT_NE(show.out.find("168DB_GOLD\tint\t60\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("168PayDay20260305\tint\t1\n"), std::string::npos)
        << "the script's date" << show.out;
    EXPECT_NE(show.out.find("168DB_PayTransaction_tx-a\tint\t1\n"), std::string::npos) << show.out;
}

// The stored keys of `profile show`, by name, with their values as printed.
std::map<std::string, std::string> Keys(const std::string& show) {
    // Each line is cut at its first tab only, so the value keeps its type:
    // \"168DB_GOLD\\tint\\t60\" becomes the key 168DB_GOLD with \"int\\t60\". Lines without a tab
    // are dropped. A key that holds a tab is printed escaped, so it is not cut in the middle.
    std::map<std::string, std::string> keys;
    std::istringstream in(show);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) keys[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return keys;
}

// Reports scripted for the first frames come before the boot has loaded the tables: they wait
// for it and are then credited once; a host that sends the pending purchase again at the next
// start gets it refused as already credited.
TEST_F(ProfileCommand, ReportsOfTheFirstFramesWaitForTheBootAndAreCreditedOnce) {
    const std::string script = (dir_ / "early.jsonl").string();
    std::ofstream(script)
        << R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-early"], "frame": 0})"
           "\n"
           R"({"op": "InitAndroid.voidvideoReward", "args": [], "frame": 0})"
           "\n"
           R"({"op": "SetLevelBubble", "args": ["12,30"], "frame": 1})"
           "\n"
           R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-early"], "frame": 3})"
           "\n";
    // The command is kept in a string because the second start below must use the same script path
    // and the same profile.
    const std::string run =
        "--headless --frames 30 --seed 7 --host auto --host-script " + script + " --profile " + file_;
    CmdResult r = Hexpop(run);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;
    // Early reports have to wait for the boot and not be dropped, so no line may say that one was
    // left over.
    EXPECT_EQ(r.out.find("not delivered"), std::string::npos) << r.out;
    const size_t again = r.out.find("transaction already credited");
    EXPECT_NE(again, std::string::npos) << "the frame-3 copy" << r.out;
    // The search goes on one character after the first hit. A second hit would mean that the
    // frame-0 purchase was refused too.
    EXPECT_EQ(r.out.find("transaction already credited", again + 1), std::string::npos) << r.out;
    auto keys = Keys(Hexpop("profile show --profile " + file_).out);
    // keys is not const, so operator[] is allowed here. A missing key yields an empty string and
    // fails the comparison.
    EXPECT_EQ(keys["168DB_GOLD"], "int\t60");
    EXPECT_EQ(keys["168DB_PayTransaction_tx-early"], "int\t1");
    EXPECT_EQ(keys["168DB_GB"], "int\t100") << "the shop's video, once";
    EXPECT_EQ(keys["168DB_Level12"], "int\t30");
    EXPECT_EQ(keys["168DB_LoveCount"], "int\t5") << "the boot prepared the lives";

    // The script is replaced by the purchase alone, under the same transaction id. The second
    // process can know that id only from the profile.
    std::ofstream(script, std::ios::trunc)
        << R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-early"], "frame": 0})"
           "\n";
    r = Hexpop(run);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("transaction already credited"), std::string::npos) << r.out;
    keys = Keys(Hexpop("profile show --profile " + file_).out);
    // Still 60 after the restart: the pending purchase was recognised and added nothing.
    EXPECT_EQ(keys["168DB_GOLD"], "int\t60");

    // A run that ends before the boot is ready names what it did not deliver.
    r = Hexpop("--headless --frames 2 --host auto --host-script " + script + " --profile " +
               (dir_ / "short.db").string());
    // An undelivered report is named in the output but does not make the run fail.
    ASSERT_EQ(r.code, 0) << r.out;
    // The line gives the call with its arguments, then the script's path and the line it stands
    // on, here 1. The two frames of this run are too few for the boot that the 30 frames above
    // allowed for.
    EXPECT_NE(
        r.out.find("onPaySuccessChina(\"Bubble_GOLD1\", \"tx-early\") from " + script + ":1: not delivered"),
        std::string::npos)
        << r.out;
}

// A whole boot of the program on a fresh profile: the server date, a purchase reported twice, the
// shop's rewarded video and the one before a level each reach the profile once.
TEST_F(ProfileCommand, HostReportsOfABootedRunAreEachCreditedOnce) {
    const std::string script = (dir_ / "reports.jsonl").string();
    // The frames are spread over the boot: the date first, the purchase and its repeat at 10 and
    // 11, the shop's video at 12, and the videos before a level at 50 and 51, late enough for the
    // map to be up. The run of 60 frames leaves room after the last one.
    std::ofstream(script) << R"({"op": "InitTimeChina", "args": ["1772668800"], "frame": 1})"
                             "\n"
                             R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-1"], "frame": 10})"
                             "\n"
                             R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-1"], "frame": 11})"
                             "\n"
                             R"({"op": "InitAndroid.voidvideoReward", "args": [], "frame": 12})"
                             "\n"
                             R"({"op": "InitAndroid.AdReward", "args": ["true"], "frame": 50})"
                             "\n"
                             R"({"op": "InitAndroid.AdReward", "args": ["false"], "frame": 51})"
                             "\n";
    const CmdResult run =
        Hexpop("--headless --frames 60 --seed 7 --host auto --host-script " + script + " --profile " + file_);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    const size_t again = run.out.find("transaction already credited");
    EXPECT_NE(again, std::string::npos) << run.out;
    // Exactly one refusal is expected, for the copy at frame 11.
    EXPECT_EQ(run.out.find("transaction already credited", again + 1), std::string::npos) << run.out;

    const auto keys = Keys(Hexpop("profile show --profile " + file_).out);
    // Looks a key up without adding it, since keys is const. A missing key reads \"(missing)\", so
    // a failed comparison says so.
    auto at = [&](const std::string& key) {
        const auto it = keys.find(key);
        return it == keys.end() ? std::string("(missing)") : it->second;
    };
    // The purchase: its diamonds once, its id kept, booked on the server's day.
    EXPECT_EQ(at("168DB_GOLD"), "int\t60");
    EXPECT_EQ(at("168DB_PayTransaction_tx-1"), "int\t1");
    EXPECT_EQ(at("168PayDay20260305"), "int\t1");
    // The shop's video: row 1 of the video rewards (100 gold), then row 2 is next.
    EXPECT_EQ(at("168DB_GB"), "int\t100");
    EXPECT_EQ(at("168DB_VideoIndex"), "int\t2");
    // Only the type is compared, because the test does not fix the time itself.
    EXPECT_EQ(at("168DB_VideoNextTime").rfind("int\t", 0), 0u) << at("168DB_VideoNextTime");
    // The video before a level (once the map, which clears the choices when it starts, is up):
    // one pre-level booster, in stock and selected; the unwatched video gives nothing.
    int boosters = 0;
    // Which booster is given is left open, so each type is tried. The loop runs past 3 so that one
    // of the types 4 to 6 would be found and fail the check inside.
    for (int type = 0; type <= 6; ++type) {
        const std::string t = std::to_string(type);
        if (keys.count("168DB_Skill_Count_" + t) == 0) continue;
        ++boosters;
        EXPECT_LE(type, 3) << "only pre-level boosters are pre-selected";
        EXPECT_EQ(at("168DB_Skill_Count_" + t), "int\t1");
        EXPECT_EQ(at("168DB_Skill_Select_" + t), "int\t1");
    }
    // The report with \"true\" gives one booster. A second one would mean that the \"false\"
    // report was rewarded as well, or that one reward was paid twice.
    EXPECT_EQ(boosters, 1);
}

}  // namespace
