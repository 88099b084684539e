#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/data/ConfigTable.h"

namespace hexpop {

// The columns of the "Bubble" table that the game reads, parsed once per table load: board
// construction places up to 1,650 bubbles and reads each key's row several times.
class BubbleObjKinds : public eng::Singleton<BubbleObjKinds> {
public:
    static const char* TypeName() { return "BubbleObjKinds"; }

    struct Kind {
        int32_t type = 0;        // kind number; 1..5 are the colours
        int32_t img = 0;         // 1-based index into the board's sprite list
        int32_t attributes = 0;  // effect attribute
        int32_t shape = 0;       // 2: covers its cell and the six around it
        int32_t down = 0;        // 1: removed in place when cut off
        std::string error;       // why the row cannot be used (empty when it can)
    };

    // Colour kinds are the types 1..5.
    static constexpr bool IsColourType(int type) { return type >= 1 && type <= 5; }
    // Attributes of the launcher's special shots, which keep their key when colours refresh.
    static constexpr bool IsSkillAttribute(int a) { return (a >= 10 && a <= 15) || a == 20; }

    // Re-reads DataManager's "Bubble" table.
    void Reload();
    // Reloads when the table has changed since the last read.
    void Refresh();
    // The kind of a key; throws TableError naming the key (and the column) when the table has
    // no usable row for it.
    const Kind& Get(std::string_view key) const;
    // Null when the table has no row for the key (a row with a bad number still counts).
    const Kind* Find(std::string_view key) const;
    size_t Size() const { return kinds_.size(); }

private:
    friend class eng::Singleton<BubbleObjKinds>;
    BubbleObjKinds() { Reload(); }

    std::unordered_map<std::string, Kind, StringHash, std::equal_to<>> kinds_;
    // The kinds of one-character keys (the colours among them), found without hashing.
    std::array<const Kind*, 128> single_{};
    // Keys of two to four characters (nearly all the others) packed into an integer, in an
    // open-addressed table that fits the cache; longer keys use kinds_.
    struct Short {
        uint32_t key = 0;  // 0: empty slot
        const Kind* kind = nullptr;
    };
    static uint32_t Pack(std::string_view key);
    std::vector<Short> short_;  // a power of two in size, at most a quarter full
    uint32_t shortShift_ = 32;
    uint64_t serial_ = 0;  // of the table read
    bool read_ = false;
};

}  // namespace hexpop
