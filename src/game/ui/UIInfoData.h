#pragma once
#include <any>
#include <string>
#include <vector>

#include "game/core/EnumUIType.h"

namespace hexpop {

// A window requested from the window manager and not created yet.
struct UIInfoData {
    EnumUIType UIType = EnumUIType::None;
    std::string Path;
    std::vector<std::any> UIParams;
};

}  // namespace hexpop
