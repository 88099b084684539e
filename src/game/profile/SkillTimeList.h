#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop {

// The time-limited boosters of one booster type, as the profile stores them
// ("DB_Skill_Count_Time_" + type): expiry times in seconds since 1970-01-01 UTC, in decimal,
// separated by ",". Each entry is one booster usable until its expiry. Entries of 3 characters
// or fewer are empty slots and are ignored.
class SkillTimeList {
public:
    // A booster with this many seconds left, or fewer, no longer counts and cannot be used.
    static constexpr int64_t kLastSeconds = 60;

    struct Entry {
        size_t pos = 0, len = 0;  // the entry's text in the list
        int64_t expiry = 0;
        bool valid = false;  // false: longer than 3 characters but not a decimal number
    };
    // The entries longer than 3 characters, in list order.
    static std::vector<Entry> Entries(std::string_view list);

    // Usable boosters: entries with more than kLastSeconds left.
    static int Usable(std::string_view list, int64_t now);
    // Removes the first usable entry; false (list unchanged) when there is none.
    static bool TakeOne(std::string& list, int64_t now);
    // Removes the first entry with less than 1 second left, with one neighbouring ",", so the
    // remaining entries stay separated by single commas; false when none has expired.
    static bool DropExpired(std::string& list, int64_t now);
    // Adds one booster that expires at `expiry`.
    static void Append(std::string& list, int64_t expiry);
    // The first entry that is not a decimal number, or empty when there is none.
    static std::string FirstInvalid(std::string_view list);

private:
    static void Remove(std::string& list, const Entry& e);
};

}  // namespace hexpop
