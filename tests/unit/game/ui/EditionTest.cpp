/*
 * Checks that an edition name leads to the right set of game flags. Edition::Parse turns the name
 * into a kind, Edition::Apply writes that kind's flags, and Edition::Current reads them back for
 * comparison as one Flags value. The flags are shared state that outlasts a call, so the order of
 * Apply calls matters, and the main test applies a kind on top of the others to show that nothing
 * is left over.
 */
#include "game/ui/Edition.h"

#include <gtest/gtest.h>

#include <string>

namespace hexpop::test {
namespace {

using Flags = Edition::Flags;

// The values the rules start the flags at: a run without an edition keeps them.
TEST(Edition, WithoutAChoiceTheFlagsKeepTheirStartValues) {
    // This holds only while nothing has applied an edition earlier in the same process. The start
    // values match none of the three editions below: bEnios and bGooglePay are both true here,
    // which no edition has.
    EXPECT_EQ(Edition::Current(), (Flags{.bChinaVersion = true,
                                         .bEnios = true,
                                         .bCloseLBForEnIos = true,
                                         .bHideSign7Task = false,
                                         .bGooglePay = true,
                                         .bChinaIos = false}));
}

struct EditionCase {
    const char* name;
    Edition::Kind kind;
    Flags flags;
};

// Named apart from the plain Edition tests, because GoogleTest does not allow one suite name to
// mix plain tests and a fixture class.
class Editions : public ::testing::TestWithParam<EditionCase> {};

TEST_P(Editions, EachEditionSetsEveryFlagOfIt) {
    const EditionCase& c = GetParam();
    // An assertion that stops the test, since a name that parses to nothing or to another kind
    // would make the flag checks below meaningless.
    ASSERT_EQ(Edition::Parse(c.name), c.kind);
    EXPECT_EQ(std::string(Edition::Name(c.kind)), c.name);
    // From the other editions' flags too, so no flag is left as the last edition had it.
    for (Edition::Kind before : Edition::kKinds) {
        SCOPED_TRACE(Edition::Name(before));
        Edition::Apply(before);
        // Going from ios-en to global, for example, this call has to clear bEnios,
        // bCloseLBForEnIos and bChinaIos and set bGooglePay; a flag it forgot would keep the
        // ios-en value and fail the comparison.
        Edition::Apply(c.kind);
        EXPECT_EQ(Edition::Current(), c.flags);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Editions,
                         ::testing::Values(EditionCase{"domestic",
                                                       Edition::Kind::Domestic,
                                                       {.bChinaVersion = true,
                                                        .bEnios = false,
                                                        .bCloseLBForEnIos = false,
                                                        .bHideSign7Task = false,
                                                        .bGooglePay = false,
                                                        .bChinaIos = false}},
                                           EditionCase{"global",
                                                       Edition::Kind::Global,
                                                       {.bChinaVersion = false,
                                                        .bEnios = false,
                                                        .bCloseLBForEnIos = false,
                                                        .bHideSign7Task = false,
                                                        .bGooglePay = true,
                                                        .bChinaIos = false}},
                                           EditionCase{"ios-en",
                                                       Edition::Kind::IosEn,
                                                       {.bChinaVersion = true,
                                                        .bEnios = true,
                                                        .bCloseLBForEnIos = true,
                                                        .bHideSign7Task = false,
                                                        .bGooglePay = false,
                                                        .bChinaIos = true}}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "ios-en" becomes "ios_en".
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

TEST(Edition, OtherNamesAreNoEdition) {
    // Parsing is exact: case counts, a trailing space is not trimmed, and the beginning of a valid
    // name is not enough.
    for (const char* name : {"", "china", "Domestic", "ios", "ios-en "})
        EXPECT_FALSE(Edition::Parse(name)) << name;
}

}  // namespace
}  // namespace hexpop::test
