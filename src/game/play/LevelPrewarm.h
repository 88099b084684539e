#pragma once

namespace hexpop {

class GameUI;

// The windows a level may open, their pictures loaded while it starts (eng::Prewarm): the pause
// window, the out-of-shots notice and offer, the result banners, panels and windows.
class LevelPrewarm {
public:
    static void Request(GameUI& hud);
};

}  // namespace hexpop
