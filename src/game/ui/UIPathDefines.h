#pragma once
#include <string>

#include "game/core/EnumUIType.h"

namespace hexpop {

// Where each window's template lives.
class UIPathDefines {
public:
    static constexpr const char* UI_PREFAB = "Prefabs/UI/";

    // "Prefabs/UI/" + the type name, except for the types whose templates were moved or
    // renamed; "" for a type outside 0..79.
    static std::string GetPrefabPathByType(EnumUIType type);
};

}  // namespace hexpop
