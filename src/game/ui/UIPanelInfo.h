#pragma once
#include <string>

#include "game/ui/UIPanelType.h"

namespace hexpop {

// One entry of the panel catalogue: a panel type and the template it is built from.
struct UIPanelInfo {
    UIPanelType panelType = UIPanelType::NONE;
    std::string panelTypeString;
    std::string path;
};

}  // namespace hexpop
