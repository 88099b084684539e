/*
 * Loads small tables through DataManager::LoadData and checks the ConfigTable that comes back:
 * keys in file order, the cells of each row, and the error raised or logged for bad input. The
 * table tests first make a TempContent, then write files into it, then load, so the content must
 * exist before the load that reads it. The parameterised cases share one test body and differ only
 * in text and expected rows. The later tests look at repeated keys, tables that cannot be read,
 * text passed in place of a file, and cell lookups. The last one checks ParseDecimalInt by itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

using test::DataTest;
using test::TempContent;

// One table file and what the reader must make of it.
struct ReadCase {
    const char* name;
    const char* table;  // table name (decides the separator)
    std::string text;
    // Expected rows in file order: key -> "col=value;col=value" (columns sorted), or empty.
    std::vector<std::pair<std::string, std::string>> rows;
};

// Sorting makes the text independent of the order in which the row yields its cells, so type=1 and
// img=2 give "img=2;type=1" either way. Each cell holds at least the "=", so out is empty only
// before the first one and no separator leads the text. A row without cells gives "".
std::string RowText(const ConfigTable::Row& row) {
    std::vector<std::string> cells;
    for (const auto& [c, v] : row) cells.push_back(c + "=" + v);
    std::sort(cells.begin(), cells.end());
    std::string out;
    for (const auto& c : cells) out += (out.empty() ? "" : ";") + c;
    return out;
}

class TableRead : public DataTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TableRead, RowsAsTheFormatDefines) {
    const ReadCase& c = GetParam();
    TempContent content;
    content.Write(std::string("Data/") + c.table + ".txt", c.text);
    const ConfigTable t = DataManager::Instance().LoadData(DataManager::path, c.table);
    // This has to stop the test on a mismatch, because the loop indexes t.Keys() up to the
    // expected number of rows.
    ASSERT_EQ(t.Keys().size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
        EXPECT_EQ(t.Keys()[k], c.rows[k].first) << "row " << k;
        EXPECT_EQ(RowText(t.GetRow(c.rows[k].first)), c.rows[k].second) << "row " << c.rows[k].first;
    }
}

// The first line is a heading and is skipped, the second names the columns, and the first field of
// a later line is its key. Text after the last newline is still a line, which is why most cases
// end with a row whose key and cells are empty. In "B,2" the 2 is the last field and so ignored,
// leaving B with no cells.
INSTANTIATE_TEST_SUITE_P(
    Format, TableRead,
    ::testing::Values(
        // The last field of every line is ignored: x is never a column, nor its value a cell.
        ReadCase{
            "LastFieldIgnored", "T", "heading\nid,type,img,x\nA,1,1,x\n", {{"A", "img=1;type=1"}, {"", ""}}},
        ReadCase{"TwoFieldsGiveAnEmptyRow", "T", "h\nid,type,img,\nB,2\n", {{"B", ""}, {"", ""}}},
        ReadCase{"NoTrailingNewlineNoEmptyRow", "T", "h\nid,type,\nA,1,", {{"A", "type=1"}}},
        ReadCase{"CarriageReturnStaysInTheIgnoredField",
                 "T",
                 "h\r\nid,type,img,\r\nA,1,2,\r\nB,3,4,\r\n",
                 {{"A", "img=2;type=1"}, {"B", "img=4;type=3"}, {"", ""}}},
        ReadCase{"CarriageReturnOfAShortRowIsKeptInItsKey",
                 "T",
                 "h\nid,type,\n\r\nA,1,\n",
                 {{"\r", ""}, {"A", "type=1"}, {"", ""}}},
        ReadCase{"SecondColumnOfOneNameKeepsTheFirst", "T", "h\nid,v,v,\nA,1,2,\n", {{"A", "v=1"}, {"", ""}}},
        ReadCase{"FieldsBeyondTheNamesAreDropped", "T", "h\nid,v,\nA,1,2,3,4,\n", {{"A", "v=1"}, {"", ""}}},
        ReadCase{"AnEmptyNameIsAName", "T", "h\nid,,v,\nA,1,2,\n", {{"A", "=1;v=2"}, {"", ""}}},
        ReadCase{"BarTablesSplitAtTheBar",
                 "Language",
                 "h\nkey|English|\nHi|Hello, world|\n",
                 {{"Hi", "English=Hello, world"}, {"", ""}}},
        ReadCase{"HeadingOnlyAndEmptyColumnLine", "T", "heading\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataTest, RepeatedKeyAbortsACommaTableNamingFileAndLine) {
    TempContent content;
    content.Write("Data/T.txt", "h\nid,v,\nA,1,\n\n\n");
    try {
        DataManager::Instance().LoadData(DataManager::path, "T");
        FAIL() << "a second empty key must fail";
    } catch (const TableError& e) {
        EXPECT_STREQ(e.what(), "Data/T line 5: duplicate row key \"\"");
    }
}

TEST_F(DataTest, RepeatedKeyInABarTableIsDroppedAndLogged) {
    TempContent content;
    content.Write("Data/LanguageLogin.txt", "h\nkey|English|\nA|first|\nA|second|\nB|b|\n");
    // The capture has to exist before the load, or the error logged there would not be collected.
    eng::Log::Capture log;
    const ConfigTable t = DataManager::Instance().LoadData(DataManager::path, "LanguageLogin");
    EXPECT_EQ(t.Cell("A", "English"), "first");
    EXPECT_EQ(t.Cell("B", "English"), "b");
    ASSERT_EQ(log.Errors(), 1);
    EXPECT_EQ(log.lines()[0].text, "Data/LanguageLogin line 4: duplicate row key \"A\"    A|second|");
}

TEST_F(DataTest, UnreadableTablesNameTheFile) {
    TempContent content;
    EXPECT_THROW(
        {
            try {
                DataManager::Instance().LoadData(DataManager::path, "Nope");
            } catch (const eng::ResourceError& e) {
                EXPECT_NE(std::string(e.what()).find("Data/Nope"), std::string::npos) << e.what();
                // Thrown again so that EXPECT_THROW still sees the exception after its text was
                // checked.
                throw;
            }
        },
        eng::ResourceError);
    // Without a newline there is no second line to name the columns, which is an error. The
    // "heading\n" case above has an empty second line and loads as a table without rows.
    content.Write("Data/OneLine.txt", "only a heading");
    EXPECT_THROW(DataManager::Instance().LoadData(DataManager::path, "OneLine"), TableError);
}

TEST_F(DataTest, DownloadedTextIsParsedInsteadOfTheResource) {
    TempContent content;
    const ConfigTable t =
        DataManager::Instance().LoadData(DataManager::path, "Bubble", true, "h\nid,type,\nZ,9,\n");
    EXPECT_EQ(t.Int("Z", "type"), 9);
}

TEST_F(DataTest, CellLookupsNameTableRowAndColumn) {
    TempContent content;
    content.Write("Data/T.txt", "h\nid,n,t,\nA,12,x,\n");
    const ConfigTable t = DataManager::Instance().LoadData(DataManager::path, "T");
    EXPECT_EQ(t.Int("A", "n"), 12);
    // Turns the outcome of a lookup into text, so a lookup that throws nothing shows up as "no
    // error" in the comparison. Exceptions other than TableError pass through and fail the test.
    auto message = [&](auto fn) {
        try {
            fn();
        } catch (const TableError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { t.Cell("Q", "n"); }), "table T: no row \"Q\"");
    EXPECT_EQ(message([&] { t.Cell("A", "q"); }), "table T, row \"A\": no column \"q\"");
    EXPECT_EQ(message([&] { t.Int("A", "t"); }),
              "table T, row \"A\", column \"t\": not a decimal integer: \"x\"");
}

TEST(ParseDecimalInt, AcceptsWhatTheContentWrites) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Both ends of the int32_t range are accepted and 2147483648, one past the top, is refused.
    // Spaces around the number are allowed, but a carriage return is not. For refused texts the
    // value column is not compared.
    const Case cases[] = {{"0", true, 0},
                          {"42", true, 42},
                          {"-7", true, -7},
                          {"+3", true, 3},
                          {" 5 ", true, 5},
                          {"2147483647", true, 2147483647},
                          {"-2147483648", true, INT32_MIN},
                          {"2147483648", false, 0},
                          {"", false, 0},
                          {"-", false, 0},
                          {"3.0", false, 0},
                          {"1e3", false, 0},
                          {"12a", false, 0},
                          {"1\r", false, 0},
                          {"99999999999999999999", false, 0}};
    for (const Case& c : cases) {
        // No accepted case expects -1, so a parse that reports success without writing its result
        // is caught.
        int32_t v = -1;
        EXPECT_EQ(ParseDecimalInt(c.text, v), c.ok) << "\"" << c.text << "\"";
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace hexpop
