#pragma once
#include <string>

namespace hexpop {

class GameUI;

// The windows a level may open, their pictures loaded while it starts (eng::Prewarm): the pause
// window, the out-of-shots notice and offer, the result banners, panels and windows.
class LevelPrewarm {
public:
    static void Request(GameUI& hud);
    // The offer panel as it will open with `key` once the result panel has closed (its poster
    // is only known when the offer is chosen).
    static void Offer(const std::string& key);
};

}  // namespace hexpop
