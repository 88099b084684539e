#pragma once
#include <span>
#include <string>

namespace hexpop {

// The key families of the boss's rebuild: what an emptied layout cell is refilled with and what
// a layout bubble is shuffled into. Every draw comes from the gameplay stream.
class BossFamily {
public:
    static constexpr const char* kColours[] = {"A", "B", "C", "D", "E"};
    static constexpr const char* kGems[] = {"F", "G", "H", "I", "J", "K"};
    static constexpr const char* kBoosterShots[] = {"O", "L", "M", "N"};
    // Trapped elves keep being elves when their colour is shuffled.
    static constexpr const char* kElves[] = {"AJ", "BJ", "CJ", "DJ", "EJ"};
    static constexpr const char* kBigElves[] = {"AA", "AB", "AC", "AD", "AE"};

    // The key a layout record's emptied cell gets: a colour kind (type 1-5) becomes a plain
    // colour, a gem or booster-shot key any key of its family (possibly the same); any other key
    // stays.
    static std::string RefillKey(const std::string& layoutKey);
    // The key a colour bubble (type 1-5) is shuffled into: a trapped elf another elf of its
    // size, any other colour kind a plain colour (possibly the same).
    static std::string ShuffleColour(const std::string& key);
    // The gem or booster-shot family holding key; empty when it is in neither.
    static std::span<const char* const> ChangeFamily(const std::string& key);
    // A key of family other than key (the family has at least two).
    static std::string OtherThan(std::span<const char* const> family, const std::string& key);

private:
    static std::string Any(std::span<const char* const> family);
};

}  // namespace hexpop
