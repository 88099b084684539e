#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The sliding part of a corner menu (Leftdown, rightdown): its buttons' template places are
// their unfolded places; folded, they sit at the menu's origin. A release anywhere but on the
// toggle folds an unfolded menu.
class SlideMenu {
public:
    // Takes the named children of `menu` and folds them into the corner.
    void Collect(eng::Node* menu, const std::vector<std::string_view>& names);
    // Unfolds or folds in `seconds` (ease-in sine).
    void Slide(bool open, float seconds);
    // Folds the menu when this frame's release is not on the toggle; true when it folded.
    bool FoldOnReleaseElsewhere(const eng::Node* toggle, float seconds);
    bool open() const { return open_; }

private:
    struct Item {
        eng::Ref<eng::Node> node;
        eng::Vec3 out;
    };
    std::vector<Item> items_;
    bool open_ = false;
};

}  // namespace hexpop
