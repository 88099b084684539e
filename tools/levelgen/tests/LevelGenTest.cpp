/*
 * Checks the level generator against the shipped content and against small broken inputs. The
 * tests on shipped content build a generator through Shipped, make the documents and compare them
 * with a second run, with the committed files or with edited copies in a temporary directory.
 * Others change the plan's text or hand faulty text to the parsers, then look for the expected
 * words in the PlanError. The letter test goes straight to ShapeMaker and follows the filled cells
 * on the drawn board.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Calibration.h"
#include "LevelBuilder.h"
#include "LevelGen.h"
#include "PictureBook.h"
#include "PlanReader.h"
#include "ShapeMaker.h"
#include "engine/core/Log.h"
#include "game/data/LevelDocument.h"
#include "game/data/TableReader.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// Without the variable the paths are relative to the working directory, so the tests must then be
// run from the root of the source tree.
fs::path Source() {
    const char* env = std::getenv("HEXPOP_SOURCE_DIR");
    return env ? env : ".";
}

// A file that cannot be opened gives an empty string, with no error raised here.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The capture ends when this function returns, so it covers the table's parsing and nothing of the
// tests.
hexpop::ConfigTable Bubble() {
    eng::Log::Capture quiet;
    return hexpop::TableReader::Parse("Bubble", ReadText(Source() / "content/Data/Bubble.txt"),
                                      "Data/Bubble");
}

const fs::path kPlan = "content/levels/plan.txt";
// A slack (a count of shots) that gives the first planned level another budget than its own.
constexpr int kOtherSlack = 60;

// An empty planText stands for the shipped plan. Other text is parsed under the shipped plan's
// path but still paired with the shipped calibration; the test for changed levels depends on that
// mismatch.
LevelGen Shipped(const std::string& planText = "") {
    Plan plan = planText.empty() ? PlanReader::Read((Source() / kPlan).string())
                                 : PlanReader::Parse(planText, (Source() / kPlan).string());
    return LevelGen(std::move(plan), PictureBook::Read((Source() / "content/levels/pictures.txt").string()),
                    Calibration::Read((Source() / "content/levels/calibration.txt").string()), Bubble());
}

// The same plan gives the same documents, level by level, and a level draws only from its own
// stream: re-rolling one level leaves every other board as it was.
TEST(LevelGen, TheSamePlanMakesTheSameDocuments) {
    // Two generators are built from scratch, so state kept inside one of them cannot hide a
    // difference between the runs.
    const std::vector<Document> a = Shipped().Make({}), b = Shipped().Make({});
    ASSERT_FALSE(a.empty());
    // The sizes must agree before the loop, which indexes b by the positions of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].text, b[k].text) << a[k].file;

    Plan plan = PlanReader::Read((Source() / kPlan).string());
    const PictureBook book = PictureBook::Read((Source() / "content/levels/pictures.txt").string());
    const LevelPlan& first = plan.levels.front();
    LevelPlan reroll = first;
    // Only the level's own seed moves, so a different board can come from nothing but the level's
    // random stream.
    reroll.seed += 1;
    EXPECT_NE(LevelBuilder::Build(plan, first, book).board, LevelBuilder::Build(plan, reroll, book).board);
    // Starts at 1 because level 0 is the one re-rolled. The comparison relies on Make returning
    // its documents in plan order, so that a[k] belongs to plan.levels[k].
    for (size_t k = 1; k < plan.levels.size(); ++k)
        EXPECT_EQ(LevelBuilder::Build(plan, plan.levels[k], book).board, a[k].board.board) << a[k].file;
}

// Every shipped document of a planned level is what the plan makes: a hand edit is found.
TEST(LevelGen, TheCommittedDocumentsAreWhatThePlanMakes) {
    const LevelGen gen = Shipped();
    const std::vector<std::string> faults =
        gen.Verify(gen.Make({}), (Source() / "content/Data/level").string());
    // Each fault becomes a failure of its own, so one run lists all the documents that differ.
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The first document is written as made, the second with one x changed, and the third is not
// written at all. Verify must stay silent on the first and report the other two in that order.
TEST(LevelGen, AHandEditedDocumentIsFoundWithItsLine) {
    const LevelGen gen = Shipped();
    const std::vector<Document> docs = gen.Make({});
    ASSERT_GE(docs.size(), 2u);
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("levelgen-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string edited = docs[1].text;
    // The search starts at the name of the "bubble" list, so the edit falls on a cell and not on
    // an earlier object of the document.
    const size_t cell = edited.find("{\"key\":\"", edited.find("\"bubble\""));
    // Lines count from 1, hence the newlines before the cell plus one. The test counts on the
    // cell's x standing on the same line as its key.
    const size_t line = std::count(edited.begin(), edited.begin() + static_cast<long>(cell), '\n') + 1;
    // The five characters are "x": and the first digit of the value, so "x":3 becomes "x":9. The
    // length and the line breaks stay the same. The value must not begin with 9 already, or
    // nothing would change.
    edited.replace(edited.find("\"x\":", cell), 5, "\"x\":9");
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Verify reads it.
    for (const auto& [doc, text] : {std::pair{&docs[0], docs[0].text}, std::pair{&docs[1], edited}})
        std::ofstream(dir / doc->file, std::ios::binary) << text;
    const std::vector<std::string> faults = gen.Verify({docs[0], docs[1], docs[2]}, dir.string());
    // Removed before the checks, because a failed ASSERT returns at once and would leave the
    // directory behind.
    fs::remove_all(dir);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(
        faults[0].find(docs[1].file + ":" + std::to_string(line) + ": differs from what the plan makes"),
        std::string::npos)
        << faults[0];
    EXPECT_NE(faults[1].find(docs[2].file + ": missing"), std::string::npos) << faults[1];
}

// A board or a slack that changed after the bot measured the level needs a new calibration.
TEST(LevelGen, AChangedLevelAsksForANewCalibration) {
    const std::string plan = ReadText(Source() / kPlan);
    const Plan parsed = PlanReader::Parse(plan, "plan.txt");
    const LevelPlan& first = parsed.levels.front();
    std::istringstream in(plan);
    std::string text, line;
    int lineNo = 0;
    std::string reseeded, slacker;
    // Copies the plan line by line into two variants, adding one key to the first level's line in
    // each. A later key replaces an earlier one, and no line is added, so first.line still holds
    // for the messages. The target line must not end in a # comment, which would swallow the added
    // key.
    while (std::getline(in, line)) {
        ++lineNo;
        const bool target = lineNo == first.line;
        reseeded += line + (target ? " seed=" + std::to_string(first.seed + 1) : "") + "\n";
        // The new slack must differ from the planned one. A plain count of 60 gets 59; a share, or
        // any other count, gets 60.
        const int otherSlack = first.slackShare || first.slack != kOtherSlack ? kOtherSlack : kOtherSlack - 1;
        slacker += line + (target ? " slack=" + std::to_string(otherSlack) : "") + "\n";
    }
    // Each changed plan is paired with the cause its message must give, so a fault raised for
    // another reason does not pass.
    for (const auto& [changed, why] : {std::pair{reseeded, std::string("the board has changed")},
                                       std::pair{slacker, std::string("its stars were measured at")}}) {
        try {
            Shipped(changed).Make({});
            ADD_FAILURE() << "no fault for " << why;
        } catch (const PlanError& e) {
            const std::string m = e.what();
            // The message has to be enough to act on: the plan line and level, the cause, and the
            // calibrate command for just that level.
            EXPECT_NE(m.find(":" + std::to_string(first.line) + ": level " + std::to_string(first.level)),
                      std::string::npos)
                << m;
            EXPECT_NE(m.find(why), std::string::npos) << m;
            EXPECT_NE(m.find("tools/levelgen/calibrate --levels " + std::to_string(first.level)),
                      std::string::npos)
                << m;
        }
    }
}

// No two shipped levels, hand-made or generated, are the same board.
TEST(LevelGen, NoTwoShippedLevelsShareABoard) {
    // Maps a board, written out as one string, to the file that first had it.
    std::map<std::string, std::string> boards;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(Source() / "content/Data/level")) {
        const std::string name = entry.path().filename().string();
        const std::string text = ReadText(entry.path());
        const hexpop::JsonDocument json = hexpop::LevelDocument::Parse(text, name);
        const hexpop::LevelDocument doc(json, name);
        std::vector<std::string> cells;
        // The four lists make up the board together. Each entry carries its list's name, so the
        // same cell in "bubble" and in "sub" does not count as equal.
        for (const char* list : {"bubble", "sub", "jysub", "down"}) {
            std::vector<hexpop::BUBBLEDATA> read;
            doc.ReadCells(list, read);
            for (const auto& d : read)
                cells.push_back(std::string(list) + " " + d.key + " " + std::to_string(d.row) + " " +
                                std::to_string(d.col));
        }
        // Sorting makes the key independent of the order of the cells in the file; two files
        // listing one board in different orders still collide.
        std::sort(cells.begin(), cells.end());
        std::string key;
        for (const std::string& c : cells) key += c + ";";
        // try_emplace leaves an existing entry alone, so it->second names the earlier file when
        // the board is a repeat.
        auto [it, fresh] = boards.try_emplace(key, name);
        EXPECT_TRUE(fresh) << name << " has the board of " << it->second;
        ++files;
    }
    // An almost empty directory would pass the loop with hardly anything compared; this count
    // makes that a failure.
    EXPECT_GT(files, 30);
}

// Strokes of a letter that touch in its glyph, side by side or corner to corner, touch on the
// board too: the cells of the two glyph pixels are joined within two steps through filled cells
// (the rounded corners of an O used to join on one side of the letter only).
TEST(LevelGen, ALettersStrokesStayJoinedOnTheBoard) {
    const PictureBook book = PictureBook::Read((Source() / "content/levels/pictures.txt").string());
    // These repeat constants of the letter drawing. If the letter's place changes there, they must
    // change too, or cells are matched to the wrong glyph pixels.
    constexpr int kTop = 2, kLeft = 1, kWidth = 19;  // the letter's place on the board (ShapeMaker)
    int letters = 0;
    for (char name = 'A'; name <= 'Z'; ++name) {
        const std::vector<std::string>* glyph = book.Letter(std::string(1, name));
        // A letter that the book lacks is passed over; the count after the loops makes sure that
        // enough were tested.
        if (!glyph) continue;
        ++letters;
        // The glyph is stretched over rows - 2 board rows, here 9 to 17, and the rounding differs
        // with each height, so strokes that meet at one height could part at another.
        for (int rows = 11; rows <= 19; ++rows) {
            LevelPlan plan;
            plan.shape = "letter";
            plan.shapeArg = std::string(1, name);
            plan.rows = rows;
            // Drawing a letter takes nothing from the generator, so the seed has no effect on the
            // board.
            eng::Rng rng(1);
            const Layout l = ShapeMaker::Make(plan, book, rng);
            // The same integer scaling as the drawing uses: it gives the glyph's row and column
            // for a board cell. Row 2 falls on glyph row 0, and the last board row still stays
            // below kLetterHeight.
            const auto pixel = [&](Cell c) {
                return std::pair{(c.row - kTop) * PictureBook::kLetterHeight / (rows - kTop),
                                 (HexGrid::X2(c) - kLeft) * PictureBook::kLetterWidth / kWidth};
            };
            std::map<std::pair<int, int>, std::vector<Cell>> cells;
            for (const Cell c : l.All()) {
                const auto [v, u] = pixel(c);
                // The row test must come first: it keeps ceiling cells out and stops a negative v
                // from indexing the glyph. A cell filled only to join a corner lies on an unset
                // pixel, so it gets no entry here but can still be stepped through.
                if (c.row >= kTop && l.Filled(c) && u >= 0 && u < PictureBook::kLetterWidth &&
                    (*glyph)[v][u] == '#')
                    cells[{v, u}].push_back(c);
            }
            // The filled cells within two steps of a pixel's cells.
            const auto near = [&](const std::vector<Cell>& from) {
                // A breadth-first walk: edge holds the cells found in the last step, and seen all
                // cells so far, the starting ones included. Filled ceiling cells count as steps
                // too.
                std::vector<Cell> seen = from, edge = from;
                for (int step = 0; step < 2; ++step) {
                    std::vector<Cell> next;
                    for (const Cell c : edge) {
                        std::array<Cell, 6> around;
                        for (int k = 0, n = HexGrid::Around(c, around); k < n; ++k)
                            if (l.Filled(around[k]) &&
                                std::find(seen.begin(), seen.end(), around[k]) == seen.end()) {
                                // Recorded as soon as it is found, so a cell next to two cells of
                                // the edge is added once.
                                seen.push_back(around[k]);
                                next.push_back(around[k]);
                            }
                    }
                    edge = next;
                }
                return seen;
            };
            // A glyph pixel that no filled cell falls on has no entry, so it takes no part in the
            // check.
            for (const auto& [p, from] : cells) {
                const std::vector<Cell> reach = near(from);
                for (const auto& [q, to] : cells) {
                    // Taking only q > p tests each pair once: (1,2) with (1,3), but not the
                    // reverse. The pairs left differ by at most 1 in row and in column, so they
                    // touch by a side or a corner.
                    if (q <= p || std::abs(q.first - p.first) > 1 || std::abs(q.second - p.second) > 1)
                        continue;
                    // One shared or reached cell is enough. Two steps allow for a single filled
                    // cell between the strokes, such as the one the drawing adds at a corner.
                    const bool joined = std::any_of(to.begin(), to.end(), [&](Cell c) {
                        return std::find(reach.begin(), reach.end(), c) != reach.end();
                    });
                    EXPECT_TRUE(joined) << "letter " << name << " at " << rows << " rows: pixels " << p.first
                                        << "," << p.second << " and " << q.first << "," << q.second;
                }
            }
        }
    }
    // Guards against a picture book with few or no letters, for which the loops would pass without
    // testing much.
    EXPECT_GT(letters, 10);
}

// One row of the table below. expected is searched for inside the message, so it may stop short of
// the message's end, as the "BadBarrels" row does.
struct FaultCase {
    const char* name;
    const char* file;  // "plan", "calibration" or "pictures"
    const char* text;
    const char* expected;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class Faults : public ::testing::TestWithParam<FaultCase> {};

// A broken plan, calibration or picture book names its file and line (a level's fault also the
// level).
TEST_P(Faults, NameTheirFileAndLine) {
    const FaultCase& c = GetParam();
    // Made a std::string so that the comparisons below look at the characters and not at the
    // pointers.
    const std::string file = c.file;
    try {
        if (file == "calibration") {
            Calibration::Parse(c.text, "calibration.txt");
        } else if (file == "pictures") {
            PictureBook::Parse(c.text, "pictures.txt");
        } else {
            const Plan plan = PlanReader::Parse(c.text, "plan.txt");
            const PictureBook book = PictureBook::Read((Source() / "content/levels/pictures.txt").string());
            // Some faults pass the parser and show only when the level is built: the name of an
            // unknown picture is looked up when its shape is drawn.
            for (const LevelPlan& p : plan.levels) LevelBuilder::Build(plan, p, book);
        }
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test as well.
        ADD_FAILURE() << "no fault";
    } catch (const PlanError& e) {
        EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
}

#define LEVEL "36 shape=blocks colours=4 rows=10 goal=elves:2 gang=11010 slack=5"
INSTANTIATE_TEST_SUITE_P(
    LevelGen, Faults,
    ::testing::Values(FaultCase{"UnknownKey", "plan", "seed 1\nmap 4 36-50\n" LEVEL " colour=4\n",
                                "plan.txt:3: unknown key \"colour\""},
                      FaultCase{"BadNumber", "plan", "seed 1\nmap 4 36-50\n" LEVEL " rows=ten\n",
                                "plan.txt:3: rows: \"ten\" is not a number"},
                      FaultCase{"ADefaultsFaultNamesItsOwnLine", "plan",
                                "seed 1\nmap 4 36-50\ndefaults colours=9\n36 shape=blocks rows=10 "
                                "goal=elves:2 gang=11010 slack=5\n",
                                "plan.txt:3: colours: \"9\" is not a number 3..5"},
                      FaultCase{"MissingValue", "plan",
                                "seed 1\nmap 4 36-50\n36 shape=blocks colours=4 rows=10 gang=11010 slack=5\n",
                                "plan.txt:3: level 36 has no goal"},
                      FaultCase{"OutsideItsMap", "plan", "seed 1\nmap 4 36-50\n" LEVEL "\n51 shape=blocks\n",
                                "plan.txt:4: level 51 is outside map 4 (36-50)"},
                      FaultCase{"PlannedTwice", "plan", "seed 1\nmap 4 36-50\n" LEVEL "\n\n" LEVEL "\n",
                                "plan.txt:5: level 36 is planned twice (first at line 3)"},
                      FaultCase{"BadAmount", "plan", "seed 1\nmap 4 36-50\n" LEVEL " kinds=Stone\n",
                                "plan.txt:3: kinds: \"Stone\" is not KIND:COUNT or KIND:PERCENT%"},
                      FaultCase{"UnknownKind", "plan", "seed 1\nmap 4 36-50\n" LEVEL " over=Cloud:3\n",
                                "plan.txt:3: over: unknown kind \"Cloud\""},
                      FaultCase{"BadBarrels", "plan", "seed 1\nmap 4 36-50\n" LEVEL " gang=11110\n",
                                "plan.txt:3: gang: \"11110\""},
                      FaultCase{"NoSeed", "plan", "map 4 36-50\n" LEVEL "\n", "plan.txt: no seed statement"},
                      FaultCase{"AFlyingElfChallenge", "plan",
                                "seed 1\nchallenge 10001-10014\n10001 shape=blocks colours=4 rows=9 "
                                "gang=11011 slack=5 goal=fly\n",
                                "plan.txt:3: a challenge level cannot be a flying-elf level"},
                      FaultCase{"ChainsWithoutALock", "plan", "seed 1\nmap 4 36-50\n" LEVEL " over=L:5\n",
                                "plan.txt:3: level 36: chains need a lock"},
                      FaultCase{"UnknownPicture", "plan",
                                "seed 1\nmap 4 36-50\n" LEVEL " shape=picture:dragon\n",
                                "plan.txt:3: level 36: the picture book has no picture \"dragon\""},
                      FaultCase{"CalibrationUnknownKey", "calibration",
                                "# measured\n31 board=0123456789abcdef need=5 speed=3\n",
                                "calibration.txt:2: unknown key \"speed\""},
                      FaultCase{"CalibrationStarsOutOfOrder", "calibration",
                                "31 board=0123456789abcdef need=5 shots=8 stars=500/400/900\n",
                                "calibration.txt:1: stars: bad value"},
                      FaultCase{"PictureRowOfTheWrongWidth", "pictures",
                                "picture dot\n. . . a . . . . . . .\n . . a a . . . . .\nend\n",
                                "pictures.txt:3: row 1 of \"dot\" has 9 cells, not 10"},
                      FaultCase{"PictureWithNoEnd", "pictures", "\npicture dot\n. . . a . . . . . . .\n",
                                "pictures.txt:2: \"dot\" has no end"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef LEVEL

}  // namespace
}  // namespace levelgen
