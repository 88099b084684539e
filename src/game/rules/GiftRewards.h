#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

class ConfigTable;

// The gifts the game's own screens grant (no store product): rows of "SystemConfig" whose "V"
// lists the rewards the way the packs' contents do, entries code "|" amount separated by "F".
class GiftRewards {
public:
    static constexpr const char* kTable = "Data/SystemConfig";
    static constexpr const char* kReward24 = "Reward24";      // the 24-hour gift
    static constexpr const char* kFirstPacks = "FirstPacks";  // the first-purchase gift

    // Entries separated by "F", each code "|" amount; false with the first entry that is not.
    static bool Parse(std::string_view text, RewardList& out, std::string& badEntry);
    // The gift of `row` from the loaded tables; throws TableError naming the table, row and
    // entry when it is missing or is not a list of reward codes 1-17 with amounts of 1 or more.
    static RewardList Of(const char* row);
    // Credits the gift of `row` and stores `takenKey` = 1 in one profile operation when `may`
    // (asked inside it) allows, then shows the gift; false when nothing was given.
    static bool Give(const char* row, const char* takenKey, bool (*may)());
    // The same faults for both gift rows of a "SystemConfig" table (the levels check).
    static std::vector<std::string> Check(const ConfigTable& table);

private:
    static RewardList Read(const ConfigTable& table, const char* row);
};

}  // namespace hexpop
