/*
 * Exercises the typed key/value store Prefs against real files: reads and defaults, reopening,
 * transactions, unusable files, the default path and a writer process killed at random moments.
 * The fixture gives a test its own folder and a fixed clock, and what reached the disk is usually
 * judged through a second Prefs on the same path rather than through the object that wrote it.
 * Parameterised suites send value types and damaged files through one shared body. The kill test
 * pairs WriteOp with OpPresence, which both derive keys and values from the operation number
 * alone, so the parent can check what a dead child wrote.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Rng.h"
#include "engine/core/WallClock.h"
#include "support/KillChild.h"

namespace fs = std::filesystem;
using eng::Prefs;
using eng::PrefValue;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test processes running side by side apart. A
        // parameterised test's name contains a slash, so its folder is nested and needs
        // create_directories.
        dir_ = fs::temp_directory_path() / ("hexpop-prefs-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run with the same process id may have left if it died before TearDown.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = (dir_ / "profile.db").string();
        // The name of a file moved aside carries the time, so the clock must stand still for tests
        // to predict it.
        eng::WallClock::Install(std::make_unique<eng::FakeClock>());
    }
    void TearDown() override {
        eng::WallClock::Install(nullptr);
        fs::remove_all(dir_);
    }
    // Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty
    // string.
    static std::string ReadBytes(const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void WriteBytes(const std::string& f, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a caller opens it.
        std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path dir_;
    std::string file_;
};

// --- types and defaults ---------------------------------------------------------------

struct TypeCase {
    const char* name;
    PrefValue written;
    // What GetInt(-7), GetFloat(-7.5f) and GetString("def") return after the write.
    int32_t asInt;
    // Stays at the default -7.5f unless the written value is itself a float.
    float asFloat;
    std::string asString;
};

class PrefsTypes : public PrefsTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(PrefsTypes, ReadsBackItsOwnTypeAndDefaultsForOthers) {
    const TypeCase& c = GetParam();
    // The first pass writes and reads through one object. The second only reads from the reopened
    // file, so it proves that value and type were stored.
    for (int reopen = 0; reopen < 2; ++reopen) {
        Prefs p(file_);
        if (reopen == 0) {
            p.Set("key", c.written);
        }
        EXPECT_EQ(p.GetInt("key", -7), c.asInt);
        EXPECT_EQ(p.GetFloat("key", -7.5f), c.asFloat);
        // -0.0f == 0.0f holds, so only the sign bit shows whether negative zero survived.
        EXPECT_EQ(std::signbit(p.GetFloat("key", -7.5f)), std::signbit(c.asFloat));
        EXPECT_EQ(p.GetString("key", "def"), c.asString);
        ASSERT_TRUE(p.Get("key").has_value());
        // The variant index tells which type came back, even where two types could hold an equal
        // number.
        EXPECT_EQ(p.Get("key")->index(), c.written.index());
    }
}

const std::string kLong(100000, 'x');
// No conversion happens between types: the string "42" still gives asInt -7, and so does the whole
// float 3.0f. "a\0b" is built with an explicit length of 3, because the plain constructor would
// stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Values, PrefsTypes,
    ::testing::Values(TypeCase{"IntZero", int32_t{0}, 0, -7.5f, "def"},
                      TypeCase{"IntMax", int32_t{INT_MAX}, INT_MAX, -7.5f, "def"},
                      TypeCase{"IntMin", int32_t{INT_MIN}, INT_MIN, -7.5f, "def"},
                      TypeCase{"FloatWhole", 3.0f, -7, 3.0f, "def"},
                      TypeCase{"FloatFraction", 0.1f, -7, 0.1f, "def"},
                      TypeCase{"FloatTiny", 1e-38f, -7, 1e-38f, "def"},
                      TypeCase{"FloatNegativeZero", -0.0f, -7, -0.0f, "def"},
                      TypeCase{"StringEmpty", std::string(), -7, -7.5f, ""},
                      TypeCase{"StringDigits", std::string("42"), -7, -7.5f, "42"},
                      TypeCase{"StringUtf8", std::string("钻石 x5"), -7, -7.5f, "钻石 x5"},
                      TypeCase{"StringWithNul", std::string("a\0b", 3), -7, -7.5f, std::string("a\0b", 3)},
                      TypeCase{"StringLong", kLong, -7, -7.5f, kLong}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, MissingKeysReadAsTheCallersDefault) {
    Prefs p(file_);
    EXPECT_EQ(p.GetInt("nope"), 0);
    EXPECT_EQ(p.GetInt("nope", -1), -1);
    EXPECT_EQ(p.GetFloat("nope", 2.5f), 2.5f);
    EXPECT_EQ(p.GetString("nope", "fallback"), "fallback");
    EXPECT_FALSE(p.HasKey("nope"));
    EXPECT_EQ(p.Count(), 0u);
}

// The key k passes through int, string, float and int again. A Count of 1 at the end shows that a
// new type replaces the old entry instead of standing beside it.
TEST_F(PrefsTest, OverwriteChangesValueAndTypeAndDeleteRemoves) {
    Prefs p(file_);
    p.SetInt("k", 5);
    p.SetInt("k", 6);
    EXPECT_EQ(p.GetInt("k"), 6);
    p.SetString("k", "six");
    EXPECT_EQ(p.GetInt("k", -1), -1);
    EXPECT_EQ(p.GetString("k"), "six");
    p.SetFloat("k", 6.5f);
    EXPECT_EQ(p.GetString("k", "none"), "none");
    EXPECT_EQ(p.GetFloat("k"), 6.5f);
    p.SetInt("k", 7);
    EXPECT_EQ(p.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(p.Count(), 1u);
    p.DeleteKey("k");
    // Deleting a key that does not exist must pass quietly; an exception here would fail the test.
    p.DeleteKey("never-there");
    EXPECT_FALSE(p.HasKey("k"));
    EXPECT_EQ(p.GetInt("k", 9), 9);
}

TEST_F(PrefsTest, KeysAreDataNotSql) {
    // Values are numbered from 1 in array order, so a lost key reads 0 and differs from each
    // expected value. If "%" or "_" acted as a wildcard, the keys would read back one another's
    // numbers.
    const std::string keys[] = {"", "'; DROP TABLE prefs; --", "a\"b", "168DB_GOLD", "x\ny", "%", "_"};
    {
        Prefs p(file_);
        int i = 0;
        for (const auto& k : keys) p.SetInt(k, ++i);
    }
    Prefs p(file_);
    int i = 0;
    for (const auto& k : keys) EXPECT_EQ(p.GetInt(k), ++i) << k;
    EXPECT_EQ(p.Count(), std::size(keys));
    // One character longer than a stored key: lookups must match the whole key, not a prefix.
    EXPECT_FALSE(p.HasKey("168DB_GOLDx"));
}

TEST_F(PrefsTest, AllListsEveryKeySortedWithTypes) {
    Prefs p(file_);
    p.SetString("b", "two");
    p.SetInt("a", 1);
    p.SetFloat("c", 0.1f);
    p.SetInt("B", 0);
    const auto all = p.All();
    ASSERT_EQ(all.size(), 4u);
    // The order is by byte value, so upper case "B" (0x42) comes before "a" (0x61).
    EXPECT_EQ(all[0].key, "B");
    EXPECT_EQ(all[1].key, "a");
    EXPECT_EQ(all[1].type(), eng::PrefType::Int);
    EXPECT_EQ(all[2].key, "b");
    EXPECT_EQ(all[2].type(), eng::PrefType::String);
    EXPECT_EQ(all[3].type(), eng::PrefType::Float);
    // 0.1f is not exactly one tenth, yet its text is the short "0.1" and not a long expansion.
    EXPECT_EQ(eng::PrefValueText(all[3].value), "0.1");
    EXPECT_EQ(eng::PrefValueText(all[2].value), "two");
    EXPECT_TRUE(p.Check().empty());
}

TEST_F(PrefsTest, ValuesSurviveReopenAndAReaderSeesCommittedWrites) {
    {
        Prefs p(file_);
        for (int i = 0; i < 500; ++i) p.SetInt("k" + std::to_string(i), i * 3);
        p.SetString("name", "player");
        // A second connection (another process, e.g. `profile show`) sees every returned write.
        Prefs reader(file_);
        EXPECT_EQ(reader.GetInt("k499"), 1497);
        EXPECT_EQ(reader.GetString("name"), "player");
    }
    Prefs p(file_);
    // 500 numbered keys plus "name".
    EXPECT_EQ(p.Count(), 501u);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(p.GetInt("k" + std::to_string(i)), i * 3);
}

// --- transactions -------------------------------------------------------------------

TEST_F(PrefsTest, TransactionLandsWhollyOrNotAtAll) {
    Prefs p(file_);
    p.SetInt("gold", 10);
    {
        Prefs::Transaction t(p);
        p.SetInt("gold", 20);
        p.SetInt("item", 1);
        EXPECT_EQ(p.GetInt("gold"), 20);  // the writer sees its own uncommitted writes
        t.Commit();
    }
    // The exception leaves the block before Commit, so the destructor of t must roll back. gold
    // stays 20 and item stays 1, the values of the transaction before.
    try {
        Prefs::Transaction t(p);
        p.SetInt("gold", 0);
        p.SetInt("item", 2);
        throw std::runtime_error("operation failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(p.GetInt("gold"), 20);
    EXPECT_EQ(p.GetInt("item"), 1);
    // A rollback that left the transaction open would leave later writes uncommitted.
    EXPECT_FALSE(p.InTransaction());
    Prefs reopened(file_);
    EXPECT_EQ(reopened.GetInt("gold"), 20);
}

TEST_F(PrefsTest, UncommittedInnerTransactionUndoesOnlyItsOwnWrites) {
    Prefs p(file_);
    {
        Prefs::Transaction outer(p);
        p.SetInt("a", 1);
        {
            Prefs::Transaction inner(p);
            // This inner transaction ends without Commit, so b disappears while a, written by the
            // outer one, stays pending.
            p.SetInt("b", 2);
        }
        {
            Prefs::Transaction inner(p);
            p.SetInt("c", 3);
            // An inner Commit only hands c over to the outer transaction; it reaches other
            // connections when the outer one commits.
            inner.Commit();
        }
        EXPECT_FALSE(p.HasKey("b"));
        // Nothing is visible to another connection before the outer commit.
        Prefs other(file_);
        EXPECT_FALSE(other.HasKey("a"));
        outer.Commit();
    }
    Prefs other(file_);
    EXPECT_EQ(other.GetInt("a"), 1);
    EXPECT_FALSE(other.HasKey("b"));
    EXPECT_EQ(other.GetInt("c"), 3);
}

// --- unusable files -----------------------------------------------------------------

std::string ValidProfileBytes(const std::string& file) {
    {
        // The scope closes the store before its file is read back as raw bytes.
        Prefs p(file);
        // The values alone make 3000 * 40 = 120000 bytes, so halving the file or overwriting bytes
        // 4096 to 12287 hits stored content.
        for (int i = 0; i < 3000; ++i) p.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct CorruptCase {
    const char* name;
    // Returns the bytes to test. It gets the path because some cases first build a real profile
    // there; the lambdas capture nothing, so a plain function pointer can hold them.
    std::string (*make)(const std::string& file);
};

class PrefsCorrupt : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

// Opening a damaged file must move it aside unchanged, log one error and go on with an empty,
// working store at the same path.
TEST_P(PrefsCorrupt, FileIsKeptAsideAndAFreshProfileStarts) {
    const std::string original = GetParam().make(file_);
    // Replaces whatever make left at the path, which for some cases is a complete valid profile.
    WriteBytes(file_, original);
    eng::Log::Capture log;
    // Only the open is expected to log, so stderr is silenced just around it while the capture
    // still counts the message.
    eng::Log::MuteStderr(true);
    std::string aside;
    {
        Prefs p(file_);
        eng::Log::MuteStderr(false);
        aside = p.QuarantinedAs();
        ASSERT_FALSE(aside.empty());
        // The suffix is the fake clock's time, 2026-01-01 00:00:00.
        EXPECT_EQ(aside, file_ + ".corrupt-20260101-000000");
        EXPECT_EQ(p.Count(), 0u);
        p.SetInt("fresh", 1);
        EXPECT_TRUE(p.Check().empty());
    }
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(file_)) << "the error names the file";
    EXPECT_TRUE(log.Contains(aside));
    EXPECT_EQ(ReadBytes(aside), original) << "the unusable file is kept unchanged";
    // The replacement must itself be a valid profile, otherwise the next start would move it aside
    // again and lose "fresh".
    Prefs again(file_);
    EXPECT_TRUE(again.QuarantinedAs().empty());
    EXPECT_EQ(again.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorrupt,
    ::testing::Values(
        CorruptCase{"PlainText", [](const std::string&) { return std::string("DB_GOLD=100\nDB_GB=5\n"); }},
        CorruptCase{"RandomBytes",
                    [](const std::string&) {
                        // A fixed seed gives the same 8192 bytes on each run, so a failure can be
                        // repeated.
                        eng::Rng r(99);
                        std::string s(8192, '\0');
                        for (char& c : s) c = static_cast<char>(r.Below(256));
                        return s;
                    }},
        CorruptCase{"HeaderOnly", [](const std::string& f) { return ValidProfileBytes(f).substr(0, 100); }},
        CorruptCase{"TruncatedTable",
                    [](const std::string& f) {
                        std::string s = ValidProfileBytes(f);
                        return s.substr(0, s.size() / 2);
                    }},
        CorruptCase{"PagesOverwritten",
                    [](const std::string& f) {
                        std::string s = ValidProfileBytes(f);
                        // The first 4096 bytes stay intact, so the start of the file still looks
                        // valid and the damage has to be found further in.
                        for (size_t i = 4096; i < 4096 * 3 && i < s.size(); ++i)
                            s[i] = static_cast<char>(0xA5);
                        return s;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, SecondUnusableFileInTheSameSecondGetsItsOwnName) {
    eng::Log::MuteStderr(true);
    WriteBytes(file_, "garbage one");
    // The temporary Prefs is destroyed at the end of the statement, so the store is closed before
    // its file is removed.
    const std::string first = Prefs(file_).QuarantinedAs();
    fs::remove(file_);
    WriteBytes(file_, "garbage two");
    // The fake clock has not moved, so the time alone would give the first name again and the
    // earlier copy could be overwritten.
    const std::string second = Prefs(file_).QuarantinedAs();
    eng::Log::MuteStderr(false);
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(first), "garbage one");
    EXPECT_EQ(ReadBytes(second), "garbage two");
}

TEST_F(PrefsTest, UnopenablePathIsAnErrorNamingItAndNothingIsMoved) {
    fs::create_directories(file_);  // a folder where the file should be
    try {
        Prefs p(file_);
        FAIL() << "opened a folder";
    } catch (const eng::PrefsError& e) {
        EXPECT_NE(std::string(e.what()).find(file_), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(file_));
    // Exactly one entry, the folder itself: no copy moved aside and no new file next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(PrefsTest, InspectionNeverCreatesOrMovesAFile) {
    // ExistingOnly turns both a missing file and an unreadable one into an exception, where the
    // normal constructor would create or replace it.
    EXPECT_THROW(Prefs(file_, Prefs::ExistingOnly{}), eng::PrefsError);
    EXPECT_FALSE(fs::exists(file_));
    WriteBytes(file_, "not a database");
    try {
        Prefs p(file_, Prefs::ExistingOnly{});
        FAIL() << "opened a text file";
    } catch (const eng::PrefsError& e) {
        EXPECT_NE(std::string(e.what()).find(file_), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(file_), "not a database");
    fs::remove(file_);
    // A normal open creates the profile, which ExistingOnly then accepts.
    Prefs(file_).SetInt("a", 1);
    EXPECT_EQ(Prefs(file_, Prefs::ExistingOnly{}).GetInt("a"), 1);
}

TEST_F(PrefsTest, MissingFoldersAreCreated) {
    const std::string deep = (dir_ / "a" / "b" / "profile.db").string();
    Prefs p(deep);
    p.SetInt("x", 1);
    EXPECT_TRUE(fs::exists(deep));
}

TEST(PrefsPath, DefaultProfileFollowsXdgThenHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // setenv and unsetenv may invalidate the pointers from getenv, so the values are copied first.
    // Afterwards the pointers only tell whether a variable was set at all.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    struct Case {
        const char* xdg;
        const char* home;
        const char* want;
    } cases[] = {
        {"/data", "/home/p", "/data/hexpop/profile.db"},
        {nullptr, "/home/p", "/home/p/.local/share/hexpop/profile.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/hexpop/profile.db"},  // XDG wants absolute paths
        {"", "/home/p", "/home/p/.local/share/hexpop/profile.db"},
        {nullptr, nullptr, "hexpop-profile.db"},
    };
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(Prefs::DefaultProfilePath(), c.want) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment belongs to the whole process. A variable that was unset must be unset again,
    // not left as an empty string.
    savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

// --- a writer killed at random moments -------------------------------------------------

// Operation n writes key "k<n>" with a value of type n % 3, or (every fourth n) a transaction of
// three keys, and always the counter "last" = n. Returns after the write has returned.
void WriteOp(Prefs& p, int n) {
    const std::string k = "k" + std::to_string(n);
    // Tested before n % 3, so operation 3 is a transaction although 3 % 3 is 0. Operation 7 writes
    // k7a, k7b, last and k7c together, while 4, 5 and 6 write 4.5f, "s5" and 6.
    if (n % 4 == 3) {
        Prefs::Transaction t(p);
        p.SetInt(k + "a", n);
        p.SetInt(k + "b", n);
        p.SetInt("last", n);
        p.SetInt(k + "c", n);
        t.Commit();
        return;
    }
    switch (n % 3) {
        case 0:
            p.SetInt(k, n);
            break;
        case 1:
            p.SetFloat(k, static_cast<float>(n) + 0.5f);
            break;
        default:
            p.SetString(k, "s" + std::to_string(n));
            break;
    }
    // A separate write after the value, so a kill between the two leaves the value present and
    // "last" one operation behind.
    p.SetInt("last", n);
}

// Which of operation n's writes are present: 0 none, 1 all, -1 some.
int OpPresence(const Prefs& p, int n) {
    const std::string k = "k" + std::to_string(n);
    if (n % 4 == 3) {
        // The three results add up to 0 to 3; a sum of 1 or 2 means that the transaction was torn.
        const int have = p.HasKey(k + "a") + p.HasKey(k + "b") + p.HasKey(k + "c");
        return have == 0 ? 0 : have == 3 ? 1 : -1;
    }
    // "last" is not consulted, since a kill may leave it behind. A key that holds a wrong value or
    // type counts as a partial write.
    const auto v = p.Get(k);
    if (!v) return 0;
    switch (n % 3) {
        case 0:
            return *v == PrefValue(int32_t{n}) ? 1 : -1;
        case 1:
            return *v == PrefValue(static_cast<float>(n) + 0.5f) ? 1 : -1;
        default:
            return *v == PrefValue("s" + std::to_string(n)) ? 1 : -1;
    }
}

TEST_F(PrefsTest, WriterKilledAtRandomMomentsLosesNoReturnedWrite) {
    constexpr int kRounds = 60;
    eng::Rng rng(2024);
    // Operations below this number are known to be on disk; numbering continues across rounds in
    // the same file.
    int next = 0;  // first operation of the coming round
    for (int round = 0; round < kRounds; ++round) {
        // Kill during open, between writes or in the middle of one, in WAL checkpoints...
        const uint32_t delayUs = round % 10 == 0 ? rng.Below(2000) : rng.Below(40000);
        // next - 1 is the last operation settled in earlier rounds. If it comes back, nothing
        // returned in this round, the loop over returned operations is empty and inFlight equals
        // next.
        const auto killed = testsupport::KillChildAfter(delayUs, next - 1, [&](auto report) {
            Prefs p(file_);
            for (int n = next;; ++n) {
                WriteOp(p, n);
                // Reported only after WriteOp has returned. A kill between the two leaves a
                // finished operation unreported, which the in-flight check below allows for.
                report(n);
            }
        });
        ASSERT_TRUE(killed.has_value()) << "the writer ended by itself";
        const int lastReturned = *killed;

        Prefs p(file_);
        ASSERT_TRUE(p.QuarantinedAs().empty()) << "round " << round;
        ASSERT_TRUE(p.Check().empty()) << "round " << round;
        for (int op = next; op <= lastReturned; ++op)
            ASSERT_EQ(OpPresence(p, op), 1) << "round " << round << ": returned operation " << op << " lost";
        // The operation in flight at the kill landed wholly or not at all.
        const int inFlight = lastReturned + 1;
        ASSERT_NE(OpPresence(p, inFlight), -1)
            << "round " << round << ": operation " << inFlight << " half applied";
        // With no operation returned this round, "last" may lag: an earlier in-flight operation
        // can have stored its value but not its counter. Otherwise it is at least lastReturned,
        // and one more if the in-flight write got that far.
        if (lastReturned >= next) {
            ASSERT_GE(p.GetInt("last", -1), lastReturned);
        }
        // If 41 was the last returned operation and 42 landed too, the next round starts at 43; if
        // 42 is absent, it is run again.
        next = OpPresence(p, inFlight) == 1 ? inFlight + 1 : inFlight;
    }
    Prefs p(file_);
    // Checks all rounds again, since a later kill or recovery could damage operations that were
    // present earlier.
    for (int op = 0; op < next; ++op) ASSERT_EQ(OpPresence(p, op), 1) << "operation " << op << " lost later";
    EXPECT_GT(next, kRounds * 10) << "the writer made too little progress to test anything";
}

}  // namespace
