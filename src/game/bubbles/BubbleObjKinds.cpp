#include "game/bubbles/BubbleObjKinds.h"

#include "game/data/DataManager.h"

namespace hexpop {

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
            k.error = e.what();
        }
        kinds_.emplace(key, std::move(k));
    }
    for (const auto& [key, kind] : kinds_) {
        if (key.size() == 1 && static_cast<unsigned char>(key[0]) < single_.size())
            single_[static_cast<unsigned char>(key[0])] = &kind;
    }
}

void BubbleObjKinds::Refresh() {
    if (!read_ || DataManager::Instance().dBubble.Serial() != serial_) Reload();
}

const BubbleObjKinds::Kind* BubbleObjKinds::Find(std::string_view key) const {
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < single_.size())
        return single_[static_cast<unsigned char>(key[0])];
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
