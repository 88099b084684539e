/*
 * Checks the comma-separated list of expiry times in which time-limited boosters are kept, using
 * plain strings and a fixed time, with no profile or clock. An entry counts as usable with more
 * than 60 seconds left and as expired once its time is reached, so between the two it is neither.
 * Taking and dropping each edit the string in place, remove at most one entry and report whether
 * they did.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/profile/SkillTimeList.h"

using hexpop::SkillTimeList;

namespace {

constexpr int64_t T = 1767225600;

struct ListCase {
    const char* name;
    std::string list;
    int usable;
    // nullopt differs from "": the empty string means that the last entry was removed and nothing
    // is left.
    std::optional<std::string> afterTake;  // nullopt: nothing taken
    std::optional<std::string> afterDrop;  // nullopt: nothing dropped
};

class SkillTimeListCases : public ::testing::TestWithParam<ListCase> {};

TEST_P(SkillTimeListCases, CountTakeAndDrop) {
    const ListCase& c = GetParam();
    EXPECT_EQ(SkillTimeList::Usable(c.list, T), c.usable);
    // Each operation gets its own copy, so the drop is checked on the original list and not on
    // what the take left.
    std::string taken = c.list;
    EXPECT_EQ(SkillTimeList::TakeOne(taken, T), c.afterTake.has_value());
    EXPECT_EQ(taken, c.afterTake.value_or(c.list));
    std::string dropped = c.list;
    EXPECT_EQ(SkillTimeList::DropExpired(dropped, T), c.afterDrop.has_value());
    EXPECT_EQ(dropped, c.afterDrop.value_or(c.list));
}

// Values around both limits: k61 and k60 lie on either side of usable, k1 and k0 on either side of
// expired.
const std::string k61 = std::to_string(T + 61), k60 = std::to_string(T + 60), k1 = std::to_string(T + 1),
                  k0 = std::to_string(T), kPast = std::to_string(T - 500), kDay = std::to_string(T + 86400);

// In "EmptySlotsAreIgnored" the list splits into four slots; removing the third leaves three empty
// ones, which join to ",,".
INSTANTIATE_TEST_SUITE_P(
    Lists, SkillTimeListCases,
    ::testing::Values(ListCase{"Empty", "", 0, std::nullopt, std::nullopt},
                      ListCase{"OneMinuteOneSecondLeft", k61, 1, "", std::nullopt},
                      ListCase{"ExactlyOneMinuteLeftNoLongerCounts", k60, 0, std::nullopt, std::nullopt},
                      ListCase{"OneSecondLeftIsNotYetExpired", k1, 0, std::nullopt, std::nullopt},
                      ListCase{"ExpiresNow", k0, 0, std::nullopt, ""},
                      ListCase{"MiddleExpiredKeepsFirstAndThird", kDay + "," + kPast + "," + k61, 2,
                               (kPast + "," + k61), (kDay + "," + k61)},
                      ListCase{"LastExpired", kDay + "," + kPast, 1, kPast, kDay},
                      ListCase{"TakesTheFirstUsableSkippingTheLastMinute", k60 + "," + kDay + "," + kDay, 2,
                               (k60 + "," + kDay), std::nullopt},
                      ListCase{"EmptySlotsAreIgnored", ",," + kDay + ",", 1, ",,", std::nullopt},
                      ListCase{"OnlyOneExpiredEntryGoesPerCall", kPast + "," + kPast, 0, std::nullopt, kPast},
                      ListCase{"NotADecimalNumberIsSkipped", "12ab34," + kDay, 1, "12ab34", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkillTimeList, AppendAndFirstInvalid) {
    std::string list;
    SkillTimeList::Append(list, T + 86400);
    EXPECT_EQ(list, kDay);
    SkillTimeList::Append(list, T + 7200);
    EXPECT_EQ(list, kDay + "," + std::to_string(T + 7200));
    EXPECT_EQ(SkillTimeList::FirstInvalid(list), "");
    // Only an entry longer than three characters can be reported, so the "abc" in the last check
    // passes unnoticed.
    EXPECT_EQ(SkillTimeList::FirstInvalid(list + ",17x67225600"), "17x67225600");
    EXPECT_EQ(SkillTimeList::FirstInvalid("1,22,abc"), "") << "entries of 3 characters or fewer are slots";
}

}  // namespace
