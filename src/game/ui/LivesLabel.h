#pragma once

namespace eng {
class Text;
}

namespace hexpop {

// The lives counter of the map and the garden's header: the lives (brought up to the clock)
// and below them the time to the next life, the infinite-lives time left, or the full label.
class LivesLabel {
public:
    // Either label may be null.
    static void Show(eng::Text* count, eng::Text* time);
};

}  // namespace hexpop
