/*
 * Turns the rows of the Bubble table into parsed kinds and answers lookups by key. Reload fills
 * the map that owns the kinds, then builds two indexes of pointers into it: an array for one-byte
 * keys and a probed hash table for keys of two to four bytes. Find tries these before the map, and
 * Get turns a missing or bad row into an exception. Refresh has to run after a table change, since
 * lookups never check the serial.
 */
#include "game/bubbles/BubbleObjKinds.h"

#include "game/data/DataManager.h"

namespace hexpop {

namespace {
// The top bits of a multiplicative hash: 0 .. 2^(32 - shift) - 1.
size_t SlotOf(uint32_t packed, uint32_t shift) {
    // Shifting a 32-bit value by 32 is undefined in C++, so that case gets slot 0.
    return shift >= 32 ? 0 : (packed * 2654435761u) >> shift;
}
}  // namespace

void BubbleObjKinds::Reload() {
    single_.fill(nullptr);
    kinds_.clear();
    const ConfigTable& table = DataManager::Instance().dBubble;
    serial_ = table.Serial();
    read_ = true;
    kinds_.reserve(table.Size());
    for (const std::string& key : table.Keys()) {
        Kind k;
        try {
            k.type = table.Int(key, "type");
            k.img = table.Int(key, "img");
            k.attributes = table.Int(key, "attributes");
            k.shape = table.Int(key, "shape");
            k.down = table.Int(key, "down");
        } catch (const TableError& e) {
            // A bad row stays in the map with its message, so a Get of that key throws while the
            // rest of the table loads.
            k.error = e.what();
        }
        kinds_.emplace(key, std::move(k));
    }
    size_t shortKeys = 0;
    for (const auto& [key, kind] : kinds_) {
        if (key.size() == 1 && static_cast<unsigned char>(key[0]) < single_.size())
            single_[static_cast<unsigned char>(key[0])] = &kind;
        if (Pack(key)) ++shortKeys;
    }
    // Five short keys need 20 slots, so the shift drops to 27 and gives 32; the spare slots
    // guarantee that a probe ends.
    shortShift_ = 28;  // 16 slots
    while ((size_t{1} << (32 - shortShift_)) < 4 * shortKeys) --shortShift_;
    short_.assign(size_t{1} << (32 - shortShift_), Short{});
    const size_t mask = short_.size() - 1;
    for (const auto& [key, kind] : kinds_) {
        if (const uint32_t packed = Pack(key)) {
            size_t i = SlotOf(packed, shortShift_);
            while (short_[i].key != 0) i = (i + 1) & mask;
            short_[i] = Short{packed, &kind};
        }
    }
}

// Two to four bytes, none of them zero; 0 for any other key.
uint32_t BubbleObjKinds::Pack(std::string_view key) {
    if (key.size() < 2 || key.size() > 4) return 0;
    uint32_t v = 0;
    for (char c : key) {
        if (c == 0) return 0;
        // "RS" becomes 0x5253; without zero bytes, keys of different lengths cannot pack alike.
        v = (v << 8) | static_cast<unsigned char>(c);
    }
    return v;
}

void BubbleObjKinds::Refresh() {
    if (!read_ || DataManager::Instance().dBubble.Serial() != serial_) Reload();
}

const BubbleObjKinds::Kind* BubbleObjKinds::Find(std::string_view key) const {
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < single_.size())
        return single_[static_cast<unsigned char>(key[0])];
    if (const uint32_t packed = Pack(key); packed && !short_.empty()) {
        const size_t mask = short_.size() - 1;
        for (size_t i = SlotOf(packed, shortShift_);; i = (i + 1) & mask) {
            if (short_[i].key == packed) return short_[i].kind;
            if (short_[i].key == 0) return nullptr;
        }
    }
    auto it = kinds_.find(key);
    return it == kinds_.end() ? nullptr : &it->second;
}

const BubbleObjKinds::Kind& BubbleObjKinds::Get(std::string_view key) const {
    const Kind* k = Find(key);
    if (!k) throw TableError("table Bubble: no row \"" + std::string(key) + "\"");
    if (!k->error.empty()) throw TableError(k->error);
    return *k;
}

}  // namespace hexpop
